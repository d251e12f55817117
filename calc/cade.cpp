// Key "Del": deletes the character at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void cade(WSCbase*) { PrintC('D'); }

namespace {
const WSCfunctionRegister op("cade", cade);
}

// Key "/": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void cad(WSCbase*) { PrintC('/'); }

namespace {
const WSCfunctionRegister op("cad", cad);
}

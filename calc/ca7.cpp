// Key "7": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca7(WSCbase*) { PrintC('7'); }

namespace {
const WSCfunctionRegister op("ca7", ca7);
}

// Key "5": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca5(WSCbase*) { PrintC('5'); }

namespace {
const WSCfunctionRegister op("ca5", ca5);
}

// Key "4": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca4(WSCbase*) { PrintC('4'); }

namespace {
const WSCfunctionRegister op("ca4", ca4);
}

// Key "6": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca6(WSCbase*) { PrintC('6'); }

namespace {
const WSCfunctionRegister op("ca6", ca6);
}

// Key "3": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca3(WSCbase*) { PrintC('3'); }

namespace {
const WSCfunctionRegister op("ca3", ca3);
}

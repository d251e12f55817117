// Key "0": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca0(WSCbase*) { PrintC('0'); }

namespace {
const WSCfunctionRegister op("ca0", ca0);
}

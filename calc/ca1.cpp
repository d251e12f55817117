// Key "1": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca1(WSCbase*) { PrintC('1'); }

namespace {
const WSCfunctionRegister op("ca1", ca1);
}

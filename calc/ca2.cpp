// Key "2": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca2(WSCbase*) { PrintC('2'); }

namespace {
const WSCfunctionRegister op("ca2", ca2);
}

// Key "8": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca8(WSCbase*) { PrintC('8'); }

namespace {
const WSCfunctionRegister op("ca8", ca8);
}

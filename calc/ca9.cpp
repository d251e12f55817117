// Key "9": its character into the expression at the cursor.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void ca9(WSCbase*) { PrintC('9'); }

namespace {
const WSCfunctionRegister op("ca9", ca9);
}

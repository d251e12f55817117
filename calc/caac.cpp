// Key "AC": clears the expression.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void caac(WSCbase*) { PrintC('A'); }

namespace {
const WSCfunctionRegister op("caac", caac);
}

// Key "X": multiplication, written as "*".
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "platform/wsbase.h"

void cab(WSCbase*) { PrintC('*'); }

namespace {
const WSCfunctionRegister op("cab", cab);
}

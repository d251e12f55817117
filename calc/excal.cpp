// Menu "終了(E)": hides the calculator; its texts stay for the next showing.
#include "calc/calcprocs.h"
#include "calc/newwin001.h"

void excal(WSCbase*) { newwin001->setProperty("vis", WSCvariant(0)); }

namespace {
const WSCfunctionRegister op("excal", excal);
}

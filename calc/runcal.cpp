// Menu "起動(P)": shows the calculator; an open one is hidden and shown again,
// which brings it to the front.
#include "calc/calcprocs.h"
#include "calc/newwin001.h"

void runcal(WSCbase*) {
    newwin001->setProperty("vis", WSCvariant(0));
    newwin001->setProperty("vis", WSCvariant(1));
}

namespace {
const WSCfunctionRegister op("runcal", runcal);
}

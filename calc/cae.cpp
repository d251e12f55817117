// Key "=": evaluates the expression field into the result field. The messages
// of the run come first, in the order they arose; the result field changes
// only when the run reaches its end.
#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "calc/newwin001.h"

void cae(WSCbase*) {
    const WSCvariant expression = newvifi_047->getProperty("labelString");
    const CalcRun run = Calculate(expression.toString());
    for (const char* message : run.messages) CalcMessage(message);
    if (run.hasResult) newvifi_064->setProperty("labelString", WSCvariant(run.result));
}

namespace {
const WSCfunctionRegister op("cae", cae);
}

// "移動" on the page 回転: one work file turned by one angle step.
#include "core/qv.h"
#include "ui/move.h"
#include "ui/procs.h"

void revo_m(WSCbase*) {
    RunMove([] { return RevoCpy(0, 0); }, 19);
}

namespace {
const WSCfunctionRegister op("revo_m", revo_m);
}  // namespace

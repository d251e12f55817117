// "移動" on the page 平行: one work file shifted by one pitch.
#include "core/qv.h"
#include "ui/move.h"
#include "ui/procs.h"

void para_m(WSCbase*) {
    RunMove([] { return ParaCpy(0, 0); }, 3);
}

namespace {
const WSCfunctionRegister op("para_m", para_m);
}  // namespace

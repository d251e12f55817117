// "移動" on the page 対称: one mirrored work file.
#include "core/qv.h"
#include "ui/move.h"
#include "ui/procs.h"

void symm_m(WSCbase*) {
    RunMove([] { return SymmCpy(0, 0); }, 33);
}

namespace {
const WSCfunctionRegister op("symm_m", symm_m);
}  // namespace

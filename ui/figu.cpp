// "変更" on the sub-page 倍率: one work file scaled by the three typed factors.
#include "core/qv.h"
#include "ui/move.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

namespace {

// The three factors must be numbers other than 0 before any file is opened;
// a refusal closes the run like a failed scale change.
int Scale() {
    WSCbase* const fields[3] = {newvifi_012, newvifi_024, newvifi_025};
    double f[3];
    if (!AxisFieldNumbers(fields, kTitleFactors, FieldRule::NonZero, f)) return -1;
    return Figure(0, point{f[0], f[1], f[2]}, "fig");
}

const WSCfunctionRegister op("figu", figu);

}  // namespace

void figu(WSCbase*) { RunMove(Scale, 45); }

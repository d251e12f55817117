// "変更" on the sub-page 倍率: one work file scaled by the three typed factors.
#include <cstdlib>

#include "core/qv.h"
#include "ui/move.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

namespace {

// A factor that is not a number is 0, as atof reads it; the core judges the result.
double Factor(WSCvifield* field) { return std::atof(field->getProperty("labelString").toString()); }

int Scale() {
    return Figure(0, point{Factor(newvifi_012), Factor(newvifi_024), Factor(newvifi_025)}, "fig");
}

const WSCfunctionRegister op("figu", figu);

}  // namespace

void figu(WSCbase*) { RunMove(Scale, 45); }

// Right-button press on the rotation origin Y field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in17(WSCbase*) { PasteReplace(newvifi_017); }

namespace {
const WSCfunctionRegister op("in17", in17);
}  // namespace

// Right-button press on the Z scale factor field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in25(WSCbase*) { PasteReplace(newvifi_025); }

namespace {
const WSCfunctionRegister op("in25", in25);
}  // namespace

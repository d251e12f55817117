// Right-button press on the Y scale factor field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in24(WSCbase*) { PasteReplace(newvifi_024); }

namespace {
const WSCfunctionRegister op("in24", in24);
}  // namespace

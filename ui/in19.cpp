// Right-button press on the mirror offset field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in19(WSCbase*) { PasteReplace(newvifi_019); }

namespace {
const WSCfunctionRegister op("in19", in19);
}  // namespace

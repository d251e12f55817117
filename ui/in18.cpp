// Right-button press on the rotation origin Z field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in18(WSCbase*) { PasteReplace(newvifi_018); }

namespace {
const WSCfunctionRegister op("in18", in18);
}  // namespace

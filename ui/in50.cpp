// Right-button press on the rotation angle field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in50(WSCbase*) { PasteReplace(newvifi_050); }

namespace {
const WSCfunctionRegister op("in50", in50);
}  // namespace

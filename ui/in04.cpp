// Right-button press on the Z pitch field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in04(WSCbase*) { PasteReplace(newvifi_004); }

namespace {
const WSCfunctionRegister op("in04", in04);
}  // namespace

// Right-button press on the rotation origin X field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in16(WSCbase*) { PasteReplace(newvifi_016); }

namespace {
const WSCfunctionRegister op("in16", in16);
}  // namespace

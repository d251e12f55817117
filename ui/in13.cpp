// Right-button press on the retract height field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in13(WSCbase*) { PasteReplace(newvifi_013); }

namespace {
const WSCfunctionRegister op("in13", in13);
}  // namespace

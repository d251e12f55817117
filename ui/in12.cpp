// Right-button press on the X scale factor field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in12(WSCbase*) { PasteReplace(newvifi_012); }

namespace {
const WSCfunctionRegister op("in12", in12);
}  // namespace

// Right-button press on the X pitch field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in00(WSCbase*) { PasteReplace(newvifi_000); }

namespace {
const WSCfunctionRegister op("in00", in00);
}  // namespace

// Right-button press on the Y pitch field: the clipboard text replaces the field text.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in03(WSCbase*) { PasteReplace(newvifi_003); }

namespace {
const WSCfunctionRegister op("in03", in03);
}  // namespace

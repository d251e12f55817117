// Right-button press on the rotation copy count field: the clipboard read as a whole number of at most three characters.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in35(WSCbase*) { PasteNumber(newvifi_035); }

namespace {
const WSCfunctionRegister op("in35", in35);
}  // namespace

// Release on the rotation copy count field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out35(WSCbase*) { CopySelection(newvifi_035); }

namespace {
const WSCfunctionRegister op("out35", out35);
}  // namespace

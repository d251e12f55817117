// Release on the Z pitch field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out04(WSCbase*) { CopySelection(newvifi_004); }

namespace {
const WSCfunctionRegister op("out04", out04);
}  // namespace

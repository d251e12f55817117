// Release on the rotation angle field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out50(WSCbase*) { CopySelection(newvifi_050); }

namespace {
const WSCfunctionRegister op("out50", out50);
}  // namespace

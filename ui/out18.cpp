// Release on the rotation origin Z field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out18(WSCbase*) { CopySelection(newvifi_018); }

namespace {
const WSCfunctionRegister op("out18", out18);
}  // namespace

// Release on the mirror offset field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out19(WSCbase*) { CopySelection(newvifi_019); }

namespace {
const WSCfunctionRegister op("out19", out19);
}  // namespace

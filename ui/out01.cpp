// Release on the NC file path field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out01(WSCbase*) { CopySelection(newvifi_001); }

namespace {
const WSCfunctionRegister op("out01", out01);
}  // namespace

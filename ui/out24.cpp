// Release on the Y scale factor field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out24(WSCbase*) { CopySelection(newvifi_024); }

namespace {
const WSCfunctionRegister op("out24", out24);
}  // namespace

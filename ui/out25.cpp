// Release on the Z scale factor field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out25(WSCbase*) { CopySelection(newvifi_025); }

namespace {
const WSCfunctionRegister op("out25", out25);
}  // namespace

// Release on the retract height field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out13(WSCbase*) { CopySelection(newvifi_013); }

namespace {
const WSCfunctionRegister op("out13", out13);
}  // namespace

// Release on the parallel copy count field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out07(WSCbase*) { CopySelection(newvifi_007); }

namespace {
const WSCfunctionRegister op("out07", out07);
}  // namespace

// Release on the rotation origin Y field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out17(WSCbase*) { CopySelection(newvifi_017); }

namespace {
const WSCfunctionRegister op("out17", out17);
}  // namespace

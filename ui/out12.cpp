// Release on the X scale factor field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out12(WSCbase*) { CopySelection(newvifi_012); }

namespace {
const WSCfunctionRegister op("out12", out12);
}  // namespace

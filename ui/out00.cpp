// Release on the X pitch field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out00(WSCbase*) { CopySelection(newvifi_000); }

namespace {
const WSCfunctionRegister op("out00", out00);
}  // namespace

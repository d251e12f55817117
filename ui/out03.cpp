// Release on the Y pitch field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out03(WSCbase*) { CopySelection(newvifi_003); }

namespace {
const WSCfunctionRegister op("out03", out03);
}  // namespace

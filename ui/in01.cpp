// Right-button press on the NC file path field: the clipboard text inserted at the cursor.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in01(WSCbase*) { PasteInsert(newvifi_001); }

namespace {
const WSCfunctionRegister op("in01", in01);
}  // namespace

// Right-button press on the parallel copy count field: the clipboard read as a whole number of at most three characters.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void in07(WSCbase*) { PasteNumber(newvifi_007); }

namespace {
const WSCfunctionRegister op("in07", in07);
}  // namespace

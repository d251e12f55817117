// Release on the expression field: the highlighted text onto the clipboard.
#include "calc/calcprocs.h"
#include "calc/newwin001.h"
#include "ui/clipboard.h"

void out47(WSCbase*) { CopySelection(newvifi_047); }

namespace {
const WSCfunctionRegister op("out47", out47);
}

// Right-button press on the expression field: the clipboard text inserted at the cursor.
#include "calc/calcprocs.h"
#include "calc/newwin001.h"
#include "ui/clipboard.h"

void in47(WSCbase*) { PasteInsert(newvifi_047); }

namespace {
const WSCfunctionRegister op("in47", in47);
}

// Release on the rotation origin X field: its highlighted text onto the clipboard.
#include "ui/clipboard.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

void out16(WSCbase*) { CopySelection(newvifi_016); }

namespace {
const WSCfunctionRegister op("out16", out16);
}  // namespace

// "コピー" on the page 対称: one mirrored copy, linked (every further mirror would be the same).
#include "core/qv.h"
#include "ui/copy.h"
#include "ui/procs.h"

namespace {

const CopyRow kRow{nullptr, [](int index) { return SymmCpy(index, 1); }, "sc", 0, 0, 36, 37};

const WSCfunctionRegister op("symm_c", symm_c);

}  // namespace

void symm_c(WSCbase*) { RunCopy(kRow); }

// "コピー" on the page 平行: copies shifted by 1 to N pitches, linked.
#include "core/qv.h"
#include "ui/copy.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

namespace {

const CopyRow kRow{&newvifi_007, [](int index) { return ParaCpy(index, 1); }, "pc", 4, 5, 6, 7};

const WSCfunctionRegister op("para_c", para_c);

}  // namespace

void para_c(WSCbase*) { RunCopy(kRow); }

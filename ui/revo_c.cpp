// "コピー" on the page 回転: copies turned by 1 to N angle steps, linked.
#include "core/qv.h"
#include "ui/copy.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

namespace {

const CopyRow kRow{&newvifi_035, [](int index) { return RevoCpy(index, 1); }, "rc", 29, 30, 31, 32};

const WSCfunctionRegister op("revo_c", revo_c);

}  // namespace

void revo_c(WSCbase*) { RunCopy(kRow); }

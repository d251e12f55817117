// Start-up: loads user.ini, else the template. With neither, the window
// keeps its built values and its main controls stay locked by the box.
#include "core/qv.h"
#include "ui/procs.h"
#include "ui/settings.h"

void readini(WSCbase*) {
    if (ReadIni(kUserIni) == 1) return;
    if (ReadIni(kDefaultIni) == 1) return;
    MBoxError(16, "設定ファイルが見つかりません。");
}

namespace {
const WSCfunctionRegister op("readini", readini);
}  // namespace

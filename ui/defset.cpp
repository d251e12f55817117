// "一旦リセット(I)": loads the template; user.ini stays as it is, so the next
// start loads it again unless the user saves first.
#include "core/qv.h"
#include "ui/procs.h"
#include "ui/settings.h"

void defset(WSCbase*) {
    NgOpe();
    if (!MBoxYN("デフォルト設定ファイルを読み込みますか？"))
        MBox(kTextNotLoaded);
    else if (ReadIni(kDefaultIni) == -1)
        MBoxError(26, kBodyNoTemplate);
    OkOpe();
}

namespace {
const WSCfunctionRegister op("defset", defset);
}  // namespace

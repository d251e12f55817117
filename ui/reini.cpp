// "最後に保存した状態へ戻す(R)": loads user.ini again.
#include "core/qv.h"
#include "ui/procs.h"
#include "ui/settings.h"

// Asks before loading user.ini again; a No, or a load that returns -1, ends in a notice.
void reini(WSCbase*) {
    NgOpe();
    if (!AskDirect("ユーザー設定ファイルを読み込みますか？"))
        NoticeDirect(kTextNotLoaded);
    else if (ReadIni(kUserIni) == -1)
        NoticeDirect("ユーザー設定ファイルが見つかりません。\n設定メニューから保存を実行してください。");
    // Reached on every path, undoing the NgOpe above.
    OkOpe();
}

namespace {
const WSCfunctionRegister op("reini", reini);
}  // namespace

// "完全リセット(A)": loads the template and deletes user.ini, so that later
// starts load the template until the next save.
#include "core/qv.h"
#include "platform/textfile.h"
#include "ui/procs.h"
#include "ui/settings.h"

void reinst(WSCbase*) {
    NgOpe();
    if (!AskDirect("完全にインストール時へ戻します。")) {
        NoticeDirect("中止しました。");
    } else if (ReadIni(kDefaultIni) == -1) {
        // user.ini is kept when the template cannot be loaded.
        MBoxError(24, kBodyNoTemplate);
    } else if (RemoveFile(kUserIni) != 0) {
        NoticeDirect(
            "ERROR=25\nQuolvane以外の原因でファイルを編集できません。\n"
            "　・すでに初期化していませんか？\n"
            "　・他のソフトで設定ファイルを開いていませんか？\n"
            "　・ファイル作成権限はありますか？");
    } else {
        MBox("完了しました。");
    }
    OkOpe();
}

namespace {
const WSCfunctionRegister op("reinst", reinst);
}  // namespace

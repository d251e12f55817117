// "(?)" of the delete choice: what happens to the copy files.
#include "ui/help.h"
#include "ui/procs.h"
#include "platform/wsbase.h"

void combh(WSCbase*) {
    ShowHelp(HelpBox::Help,
             "Quolvaneはピッチ分ずつ動いたNCデータを回数分作成しています。\n"
             "削除するにチェックを入れると各NCデータを連結後に削除します。\n"
             "コピー回数分のNCデータが単独でも必要な場合はチェックを外してください。\n"
             "削除しなかった場合でも、チェックを入れて前回と同じコピー回数で実行し直すと\n"
             "削除することができます。");
}

namespace {
const WSCfunctionRegister op("combh", combh);
}  // namespace

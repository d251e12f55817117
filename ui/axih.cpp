// "(?)" of the rotation origin frame.
#include "ui/help.h"
#include "ui/procs.h"
#include "platform/wsbase.h"

void axih(WSCbase*) {
    ShowHelp(HelpBox::Help,
             "G91で原点を有効にしたい場合、\n"
             "最初にG90で位置決めをして下さい。\n"
             "なお、回転軸上の値は無効です。");
}

namespace {
const WSCfunctionRegister op("axih", axih);
}  // namespace

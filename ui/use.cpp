// "使い方(U)": points the user to the readme.
#include "ui/help.h"
#include "ui/procs.h"
#include "platform/wsbase.h"

void use(WSCbase*) {
    ShowHelp(HelpBox::Main,
             "申し訳ありません。\n"
             "readme.txtを参考にして下さい。\n"
             "なお、(?)と付いた項目はクリックするとヘルプがでます。");
}

namespace {
const WSCfunctionRegister op("use", use);
}  // namespace

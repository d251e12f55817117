// "(?)" of the mirror offset frame.
#include "ui/help.h"
#include "ui/procs.h"
#include "platform/wsbase.h"

void offh(WSCbase*) {
    ShowHelp(HelpBox::Help,
             "G91でオフセットを有効にしたい場合、\n"
             "最初にG90で位置決めをして下さい。");
}

namespace {
const WSCfunctionRegister op("offh", offh);
}  // namespace

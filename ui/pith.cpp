// "(?)" of the pitch frame.
#include "ui/help.h"
#include "ui/procs.h"
#include "platform/wsbase.h"

// Shows a help box: under G91 the pitch takes effect only after a first positioning in G90.
void pith(WSCbase*) {
    ShowHelp(HelpBox::Help,
             "G91でピッチを有効にしたい場合、\n"
             "最初にG90で位置決めをして下さい。");
}

namespace {
const WSCfunctionRegister op("pith", pith);
}  // namespace

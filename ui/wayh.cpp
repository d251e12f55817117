// "(?)" of the unit methods: how values are read and written.
#include "ui/help.h"
#include "ui/procs.h"
#include "platform/wsbase.h"

void wayh(WSCbase*) {
    ShowHelp(HelpBox::Help,
             "デフォルトでQuolvane自体が小数点を含む値をミリメートル、\n"
             "含まない値をマイクロメートルと判断しています。\n"
             "また、出力はマイクロメートルです。");
}

namespace {
const WSCfunctionRegister op("wayh", wayh);
}  // namespace

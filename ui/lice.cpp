// "ライセンス(L)": the terms of use of this program.
#include "ui/help.h"
#include "ui/procs.h"
#include "platform/wsbase.h"

// Uses the captioned box, so the terms appear without an icon, under the second string as the box
// caption; ShowHelp then unlocks the main controls once the box is closed.
void lice(WSCbase*) {
    ShowHelp(HelpBox::Captioned,
             "\n"
             "+----------------------------------------+\n"
             "\t・Quolvane（以下、本ソフト）は、個人でも会社でも、どなたでも無料でお使いになれます。\n"
             "\t・本ソフトが書き出したNCデータは、加工機にかける前に必ずご自身で中身を確かめ、\n"
             "\t　工具を材料から離した試し運転などで動きを確認して下さい。\n"
             "\t・本ソフトを使ったことで起きた損害（工具・材料・機械の破損を含みます）について、\n"
             "\t　作者は一切の責任を負いません。\n"
             "\t・本ソフトは、配布されたファイルを一つも欠かさず、手を加えない形のままであれば、\n"
             "\t　自由に他の人へ渡して構いません。ただし代金を受け取ることはできません。\n"
             "\t・本ソフトは元のNCファイルを書き換えませんが、書き出す先に同じ名前の\n"
             "\t　ファイルがあると、確かめずに上書きします。\n"
             "\t・ご意見や不具合のお知らせは歓迎しますが、お返事や修正のお約束はできません。\n",
             "Quolvaneライセンス by Tepo");
}

namespace {
// Registered as "lice", the same name that the help menu's item string "ライセンス(L):lice:L:3" and its
// onMenu binding use.
const WSCfunctionRegister op("lice", lice);
}  // namespace

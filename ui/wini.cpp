// "保存(W)": rewrites user.ini from the template, line by line, with the
// current values in place of the template's item lines.
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/qv.h"
#include "platform/textfile.h"
#include "ui/procs.h"
#include "ui/settings.h"

namespace {
const char kTextCannotEdit[] =
    "ERROR=22\nQuolvane以外の原因でファイルを編集できません。\n"
    "・他のソフトで設定ファイルを開いていませんか？\n・ファイル作成権限はありますか？";
}  // namespace

void wini(WSCbase*) {
    NgOpe();
    TextFile tmpl;
    if (!tmpl.open(kDefaultIni, TextFile::Read)) {
        NoticeDirect((std::string("ERROR=23\n") + kBodyNoTemplate).c_str());
        OkOpe();
        return;
    }
    if (!AskDirect("ユーザー(起動時)設定ファイルを書き換えてよろしいですか？")) {
        NoticeDirect("書き換えませんでした。");
        tmpl.close();
        OkOpe();
        return;
    }
    // The new user.ini takes the name only when written to its end: a save
    // that fails leaves the settings saved before.
    TextFile user;
    if (!user.open(kUserIni, TextFile::Replace)) {
        NoticeDirect(kTextCannotEdit);
        tmpl.close();
        OkOpe();
        return;
    }

    std::string values[kSettingCount];
    for (int i = 0; i < kSettingCount; ++i) values[i] = SettingValue(SettingItems()[i]);

    // The template decides which lines user.ini gets: a section ends at the
    // first line that is neither an item line nor a section line, and from
    // there on its item lines are copied as they stand.
    int section = 0;
    char line[256];
    while (tmpl.gets(line, kReadLimit)) {
        if (line[0] == '$') {
            section = std::atoi(line + 1);
            user.write(line, std::strlen(line));
        } else if (line[0] == '#' && section >= 1 && section <= 6) {
            // An item character not listed for the section is left out.
            if (const SettingItem* item = FindSetting(section, line[1]))
                user.printf("#%c=%s\n", item->item, values[item - SettingItems()].c_str());
        } else {
            if (line[0] != '#') section = 0;
            user.write(line, std::strlen(line));
        }
    }
    tmpl.close();
    // A user.ini that could not be written to its end (a full disk) is no
    // save: say so rather than end as if it had worked.
    if (!user.close()) NoticeDirect(kTextCannotEdit);
    OkOpe();
}

namespace {
const WSCfunctionRegister op("wini", wini);
}  // namespace

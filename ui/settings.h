// The settings files: the reader, its length test, and what the settings
// procedures (readini, wini, reini, defset, reinst) share.
//
// A settings file is lines of "$" and a section number, and item lines of
// "#", an item character, a separator ("=") and a value. 26 items in six
// sections hold the inputs of the main window and whether the calculator
// window is shown; the table in ReadIni.cpp maps each to its widget.
#pragma once

#include <string>

class WSCbase;

// Both files are opened by bare name in the current folder.
inline constexpr char kUserIni[] = "user.ini";
inline constexpr char kDefaultIni[] = "default.ini";

// One read brings at most kReadLimit - 1 bytes of a line; the rest of a
// longer line arrives with the next read, as a line of its own.
inline constexpr int kReadLimit = 255;

// Texts shared by several settings procedures.
inline constexpr char kBodyNoTemplate[] =
    "デフォルト設定ファイルが見つかりません。\nインストールしなおしてください。";
inline constexpr char kTextNotLoaded[] = "読み込みませんでした。";

enum class SettingKind { Text, Number, Vis };

struct SettingItem {
    int section;          // 1 to 6
    char item;            // item character, "1" to "7"
    WSCbase* (*widget)();
    SettingKind kind;     // text: "labelString"; number: "value"; the calculator window: "vis"
};

inline constexpr int kSettingCount = 26;

// The item listed under this section and item character, or null.
const SettingItem* FindSetting(int section, char item);
// The item's current value as saved: the text as typed, or the integer in decimal.
std::string SettingValue(const SettingItem& item);
// Every item in table order (section, then item character).
const SettingItem* SettingItems();

// Loads the named settings file into the widgets, item by item as its lines
// are read. 1: read to the end; -1: cannot be opened (nothing shown), or a
// value refused by Bcheck (after its box). Items applied before stay applied.
int ReadIni(const char* name);
// The value's length in bytes when at most 255; otherwise shows ERROR=14 and returns -1.
int Bcheck(const char* value);

// The boxes that wini, reini and reinst show themselves, with the main
// caption and no owner, after locking the controls on their own.
bool AskDirect(const char* text);       // Yes/No; true only for Yes
void NoticeDirect(const char* text);    // information, OK

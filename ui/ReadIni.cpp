// The settings items and the reader of the settings files.
#include "ui/settings.h"

#include <cstdlib>
#include <cstring>

#include "calc/newwin001.h"
#include "core/qv.h"
#include "platform/msgbox.h"
#include "ui/newwin000.h"

namespace {

// The widget pointers are set by the builders at start-up, so the table holds
// a getter per widget rather than the pointer's value.
template <auto& W>
WSCbase* widget() {
    return W;
}

using K = SettingKind;

// The reader applies and the writer saves exactly these items; an item
// character not listed for its section is ignored by both.
constexpr SettingItem kItems[kSettingCount] = {
    {1, '1', widget<newvifi_001>, K::Text},    // NC file path
    {1, '2', widget<newvifi_013>, K::Text},    // retract height
    {1, '3', widget<newradi_014>, K::Number},  // link speed
    {1, '4', widget<newchec_026>, K::Number},  // delete the copy files
    {1, '5', widget<newinde_001>, K::Number},  // main tab page
    {2, '1', widget<newvifi_000>, K::Text},    // X pitch
    {2, '2', widget<newvifi_003>, K::Text},    // Y pitch
    {2, '3', widget<newvifi_004>, K::Text},    // Z pitch
    {2, '4', widget<newvifi_007>, K::Text},    // parallel copy count
    {2, '5', widget<newinde_002>, K::Number},  // 平行 sub-page
    {3, '1', widget<newvifi_016>, K::Text},    // rotation origin X
    {3, '2', widget<newvifi_017>, K::Text},    // rotation origin Y
    {3, '3', widget<newvifi_018>, K::Text},    // rotation origin Z
    {3, '4', widget<newradi_022>, K::Number},  // axis
    {3, '5', widget<newvifi_050>, K::Text},    // angle
    {3, '6', widget<newvifi_035>, K::Text},    // rotation copy count
    {3, '7', widget<newinde_026>, K::Number},  // 回転 sub-page
    {4, '1', widget<newradi_004>, K::Number},  // plane
    {4, '2', widget<newvifi_019>, K::Text},    // mirror offset
    {4, '3', widget<newinde_023>, K::Number},  // 対称 sub-page
    {5, '1', widget<newradi_001>, K::Number},  // unit method
    {5, '2', widget<newvifi_012>, K::Text},    // X factor
    {5, '3', widget<newvifi_024>, K::Text},    // Y factor
    {5, '4', widget<newvifi_025>, K::Text},    // Z factor
    {5, '5', widget<newinde_000>, K::Number},  // 単位・倍率変更 sub-page
    {6, '1', widget<newwin001>, K::Vis},       // calculator window shown
};

constexpr const char* propertyOf(SettingKind kind) {
    switch (kind) {
    case K::Text: return "labelString";
    case K::Number: return "value";
    case K::Vis: return "vis";
    }
    return "";
}

// A text item takes the value as it stands; a number item, and the
// calculator window's "vis", take atoi of it (0 for an empty or non-numeric
// value), unchecked: the widget decides what an out-of-range number shows.
void apply(const SettingItem& item, const char* value) {
    WSCbase* w = item.widget();
    if (item.kind == K::Text)
        w->setProperty(propertyOf(item.kind), WSCvariant(value));
    else
        w->setProperty(propertyOf(item.kind), WSCvariant(std::atoi(value)));
}

}  // namespace

const SettingItem* SettingItems() { return kItems; }

const SettingItem* FindSetting(int section, char item) {
    for (const SettingItem& s : kItems)
        if (s.section == section && s.item == item) return &s;
    return nullptr;
}

std::string SettingValue(const SettingItem& item) {
    WSCvariant v = item.widget()->getProperty(propertyOf(item.kind));
    return item.kind == K::Text ? std::string(v.toString()) : std::to_string(v.toInt());
}

int Bcheck(const char* value) {
    std::size_t len = std::strlen(value);
    if (len > 255) {
        MBoxError(14, "設定ファイルの中に256文字以上の行があります。");
        return -1;
    }
    return static_cast<int>(len);
}

// Each read is taken as one line, so a line longer than the read limit comes
// in pieces; a piece that starts with "$", "#" or "%" acts like such a line.
int ReadIni(const char* name) {
    TextFile file;
    if (!file.open(name, TextFile::Read)) return -1;
    int section = 0;
    char line[256];
    while (file.gets(line, kReadLimit)) {
        switch (line[0]) {
        case '$':
            section = std::atoi(line + 1);
            break;
        case '#': {
            // Without a third byte there is no separator and no value: the
            // line is skipped rather than read past its end.
            std::size_t len = std::strlen(line);
            if (len < 3) break;
            char* value = line + 3;
            if (Bcheck(value) == -1) {
                file.close();
                return -1;
            }
            // The last byte goes, whatever it is: the line break of a whole
            // line, or the last value byte of a piece or of a last line
            // without a line break.
            if (len > 3) line[len - 1] = '\0';
            if (const SettingItem* item = FindSetting(section, line[1])) apply(*item, value);
            break;
        }
        case '%':
            section = 0;
            break;
        default:
            break;
        }
    }
    file.close();
    return 1;
}

bool AskDirect(const char* text) {
    return MessageBoxA(nullptr, text, kMainCaption, MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

void NoticeDirect(const char* text) { MessageBoxA(nullptr, text, kMainCaption, MB_ICONINFORMATION); }

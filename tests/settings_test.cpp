// The settings files: the reader, the writer and the five settings procedures,
// run in the test program's working folder, which holds the shipped default.ini.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/newwin001.h"
#include "core/qv.h"
#include "support/fixture.h"
#include "ui/newwin000.h"
#include "ui/procs.h"
#include "ui/settings.h"

namespace {

// The 26 items as a user sees them: widget, property, the builders' value,
// and another value for each that differs from it.
struct Item {
    // The number written after "$" on the item's section line. kItems keeps each section's items
    // together and in rising order, which settingsFile needs to write each "$" line only once.
    int section;
    // The character written after "#" on the item's line.
    char item;
    const char* widget;
    const char* property;
    // The value set in the widget builder, which the shipped default.ini must hold line for line.
    const char* built;
    // A value other than built, so that loading or saving shows whether the item was really taken;
    // "abc" for newvifi_004 shows text fields keep what they are given.
    const char* changed;
};
// Section 6 holds only the calculator window's "vis", which is why loading a file can show or hide
// that window.
const Item kItems[] = {
    {1, '1', "newvifi_001", "labelString", "", "/home/user/nc/part 1.nc"},
    {1, '2', "newvifi_013", "labelString", "50", "12.5"},
    {1, '3', "newradi_014", "value", "1", "2"},
    {1, '4', "newchec_026", "value", "1", "0"},
    {1, '5', "newinde_001", "value", "0", "3"},
    {2, '1', "newvifi_000", "labelString", "0", "1.50"},
    {2, '2', "newvifi_003", "labelString", "0", "-2"},
    {2, '3', "newvifi_004", "labelString", "0", "abc"},
    {2, '4', "newvifi_007", "labelString", "1", "4"},
    {2, '5', "newinde_002", "value", "0", "1"},
    {3, '1', "newvifi_016", "labelString", "0", "10"},
    {3, '2', "newvifi_017", "labelString", "0", "20"},
    {3, '3', "newvifi_018", "labelString", "0", "30"},
    {3, '4', "newradi_022", "value", "3", "1"},
    {3, '5', "newvifi_050", "labelString", "90", "45"},
    {3, '6', "newvifi_035", "labelString", "1", "6"},
    {3, '7', "newinde_026", "value", "0", "1"},
    {4, '1', "newradi_004", "value", "3", "2"},
    {4, '2', "newvifi_019", "labelString", "0", "7.25"},
    {4, '3', "newinde_023", "value", "0", "1"},
    {5, '1', "newradi_001", "value", "1", "4"},
    {5, '2', "newvifi_012", "labelString", "1", "2"},
    {5, '3', "newvifi_024", "labelString", "1", "3"},
    {5, '4', "newvifi_025", "labelString", "1", "0.5"},
    {5, '5', "newinde_000", "value", "0", "1"},
    {6, '1', "newwin001", "vis", "0", "1"},
};

// Only "labelString" is handled as text; every other property in kItems is an integer.
bool isText(const char* property) { return std::strcmp(property, "labelString") == 0; }

// Both kinds come back as strings so they compare straight with the table: a radio "value" of 3
// gives "3", a text field gives its text as it stands.
std::string get(const char* widget, const char* property) {
    WSCvariant v = WSCbase::findInstance(widget)->getProperty(property);
    return isText(property) ? std::string(v.toString()) : std::to_string(v.toInt());
}

// Non-text values go through std::stoi, so each non-text built and changed entry must be a decimal
// integer, or stoi throws.
void set(const Item& it, const std::string& value) {
    WSCbase* w = WSCbase::findInstance(it.widget);
    if (isText(it.property))
        w->setProperty(it.property, WSCvariant(value));
    else
        w->setProperty(it.property, WSCvariant(std::stoi(value)));
}

// A settings file with every section and item line, in table order.
std::string settingsFile(const char* Item::*value) {
    // Built with "\n" only; crlf turns it into the file's line endings.
    std::string out;
    // No item has section 0, so the first item always starts with its "$" line; with built values
    // the file begins "$1\n#1=\n#2=50\n".
    int section = 0;
    for (const Item& it : kItems) {
        // The assignment inside to_string records the new section, so the next item of the same
        // section writes no "$" line.
        if (it.section != section) out += "$" + std::to_string(section = it.section) + "\n";
        // value picks the column, built or changed, through a pointer to member.
        out += std::string("#") + it.item + "=" + (it.*value) + "\n";
    }
    return out;
}

// Every "\n" becomes "\r\n" and every other byte is copied: "a\nb" gives "a\r\nb".
std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// Test files get the same CRLF endings as the shipped file, so the reader sees them as it sees
// real files.
void writeIni(const char* name, const std::string& text) { qtest::writeFile(name, crlf(text)); }

// The style of the yes/no questions the procedures ask, matched against each box's style below.
const unsigned kQuestion = MB_YESNO | MB_ICONINFORMATION;
// The style of the notices that report a result or an error.
const unsigned kNotice = MB_ICONINFORMATION;

// Every test starts from the built values with no user.ini and leaves the
// shipped default.ini, the built values and the unlocked controls behind.
class Settings : public ::testing::Test {
protected:
    // The shipped default.ini is kept because several tests overwrite or delete it; remove_all
    // also clears a folder left under the user.ini name.
    void SetUp() override {
        shipped_ = qtest::readFile("default.ini");
        std::filesystem::remove_all(kUserIni);
        // ASSERT stops the test if the built values cannot be loaded, since every test compares
        // against them.
        ASSERT_EQ(ReadIni(kDefaultIni), 1);
    }
    // default.ini is restored before ReadIni so the built values come back from the shipped file;
    // OkOpe comes last so the controls are unlocked whatever the test left.
    void TearDown() override {
        qtest::writeFile("default.ini", shipped_);
        std::filesystem::remove_all(kUserIni);
        ReadIni(kDefaultIni);
        OkOpe();
    }
    std::string shipped_;
};

// The source tree's data/default.ini must equal, byte for byte, the table of built values written
// with CRLF.
TEST_F(Settings, ShippedTemplateHoldsEveryItemWithItsBuiltValue) {
    EXPECT_EQ(qtest::readFile(QUOLVANE_SOURCE_DIR "/data/default.ini"), crlf(settingsFile(&Item::built)));

    // Every item is first changed, so every item must be set by the load for the checks below to
    // pass.
    for (const Item& it : kItems) set(it, it.changed);
    qtest::Boxes boxes;
    ASSERT_EQ(ReadIni(kDefaultIni), 1);
    for (const Item& it : kItems) EXPECT_EQ(get(it.widget, it.property), it.built) << it.widget;
    // A successful load shows no box.
    EXPECT_TRUE(boxes.calls().empty());
}

// A save that cannot be written to its end, as on a full disk, says so and
// leaves the settings saved before as they were.
TEST_F(Settings, AFailedSaveKeepsTheSavedSettings) {
    // A short user.ini under 64 bytes stands for the settings saved before.
    writeIni(kUserIni, "$1\n#2=11\n");
    const std::string before = qtest::readFile(kUserIni);
    for (const Item& it : kItems) set(it, it.changed);
    // Writes past the first 64 bytes of any file fail (EFBIG).
    struct FileSizeLimit {
        // The limit in force before, given back in the destructor.
        rlimit old{};
        explicit FileSizeLimit(rlim_t bytes) {
            getrlimit(RLIMIT_FSIZE, &old);
            // Without ignoring SIGXFSZ, a write past the limit would end the test program instead
            // of failing with EFBIG.
            std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit is lowered; the hard limit stays so the old soft limit can be
            // restored.
            const rlimit limit{bytes, old.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ~FileSizeLimit() {
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, SIG_DFL);
        }
    };
    qtest::Boxes boxes;
    boxes.answer(IDYES);
    {
        // The limit holds only for the save: it is lifted when the block ends, before user.ini is
        // read back.
        const FileSizeLimit limit(64);
        wini(nullptr);
    }
    // The last box, after the save question, reports error 22.
    EXPECT_EQ(boxes.texts().back(),
              "ERROR=22\nQuolvane以外の原因でファイルを編集できません。\n・他のソフトで設定ファイルを開いていませんか？\n"
              "・ファイル作成権限はありますか？");
    // user.ini must still hold its bytes from before, not a part of the new file.
    EXPECT_EQ(qtest::readFile(kUserIni), before);
    // No file ending in ".tmp" may be left in the working folder by the failed save.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    EXPECT_TRUE(qtest::controlsSensitive());
}

// With the shipped template every item is saved, so user.ini must equal the whole table of changed
// values.
TEST_F(Settings, SavedValuesComeBackOnReload) {
    for (const Item& it : kItems) set(it, it.changed);
    qtest::Boxes boxes;
    boxes.answer(IDYES);
    wini(nullptr);
    EXPECT_EQ(qtest::readFile(kUserIni), crlf(settingsFile(&Item::changed)));

    // The built values are loaded first, so only the reload from user.ini can bring the changed
    // values back.
    ASSERT_EQ(ReadIni(kDefaultIni), 1);
    boxes.answer(IDYES);
    reini(nullptr);
    for (const Item& it : kItems) EXPECT_EQ(get(it.widget, it.property), it.changed) << it.widget;
    // One question for the save and one for the reload, both answered Yes, and no other box.
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(qtest::controlsSensitive());
}

TEST_F(Settings, StartUpLoadsUserIniElseTemplateElseLocksWithError16) {
    struct Case {
        const char* name;
        bool user, tmpl;
        const char* retract;
        std::vector<std::string> boxes;
    };
    // The retract field holds "33" before each run: "11" means user.ini was read, "22" the
    // template, "33" neither.
    const Case cases[] = {
        {"user.ini first", true, true, "11", {}},
        {"template without user.ini, silently", false, true, "22", {}},
        {"neither", false, false, "33", {"ERROR=16\n設定ファイルが見つかりません。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(kUserIni);
        std::filesystem::remove_all(kDefaultIni);
        if (c.user) writeIni(kUserIni, "$1\n#2=11\n");
        if (c.tmpl) writeIni(kDefaultIni, "$1\n#2=22\n");
        qtest::setText(newvifi_013, "33");
        // The controls are unlocked first, so a lock left by a failed start-up shows in
        // controlDet.
        OkOpe();
        qtest::Boxes boxes;
        readini(nullptr);
        EXPECT_EQ(qtest::text(newvifi_013), c.retract);
        EXPECT_EQ(boxes.texts(), c.boxes);
        // Only the start-up failure leaves the controls locked.
        EXPECT_EQ(qtest::controlDet(), std::vector<int>(5, c.boxes.empty() ? 1 : 0));
    }
}

// Each file is loaded over the built values.
TEST_F(Settings, ReaderTakesEachReadAsALine) {
    // One byte more than the 250 the reader keeps of a value.
    const std::string a251(251, 'a');
    struct Expect {
        const char* widget;
        const char* property;
        std::string value;
    };
    struct Case {
        const char* name;
        std::string file;
        std::vector<Expect> expect;
    };
    // For the long line, "#1=" and 251 a's give a value of 250 a's, and "#2=77" is then read as a
    // line of its own, setting item 2 to "77".
    const Case cases[] = {
        {"last line without line break loses its last byte", "$1\n#2=50", {{"newvifi_013", "labelString", "5"}}},
        {"unlisted item characters are ignored", "$1\n#6=x\n#0=x\n#9=x\n",
         {{"newvifi_001", "labelString", ""}, {"newvifi_013", "labelString", "50"}}},
        {"empty line inside a section keeps the section", "$2\n\n#1=7\n", {{"newvifi_000", "labelString", "7"}}},
        {"other line inside a section keeps the section", "$2\nnote\n#1=7\n", {{"newvifi_000", "labelString", "7"}}},
        {"% line ends the section", "$2\n%\n#1=7\n", {{"newvifi_000", "labelString", "0"}}},
        {"item line before any section is ignored", "#1=7\n$9\n#1=8\n", {{"newvifi_001", "labelString", ""}}},
        {"non-numeric number item gives 0", "$1\n#4=abc\n", {{"newchec_026", "value", "0"}}},
        {"text item taken as it stands", "$2\n#1=abc\n", {{"newvifi_000", "labelString", "abc"}}},
        {"the later of two lines wins", "$2\n#1=1\n#1=2\n", {{"newvifi_000", "labelString", "2"}}},
        {"separator is not checked", "$3\n#5:30\n", {{"newvifi_050", "labelString", "30"}}},
        {"three-byte item line gives an empty value", "$1\n#2\n", {{"newvifi_013", "labelString", ""}}},
        {"item line without separator at the end is skipped", "$1   \n#2", {{"newvifi_013", "labelString", "50"}}},
        {"lone # at the end is skipped", "$1\n#", {{"newvifi_013", "labelString", "50"}}},
        {"rest of a long line is a line of its own", "$1\n#1=" + a251 + "#2=77\n",
         {{"newvifi_001", "labelString", std::string(250, 'a')}, {"newvifi_013", "labelString", "77"}}},
        {"section 6 item 1 shows the calculator window", "$6\n#1=1\n", {{"newwin001", "vis", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is loaded over the built values, so widgets the file does not name must keep
        // them.
        ASSERT_EQ(ReadIni(kDefaultIni), 1);
        writeIni("case.ini", c.file);
        qtest::Boxes boxes;
        // ReadIni gives 1 for a file it opened, whatever the lines hold.
        EXPECT_EQ(ReadIni("case.ini"), 1);
        for (const Expect& e : c.expect) EXPECT_EQ(get(e.widget, e.property), e.value) << e.widget;
        EXPECT_TRUE(boxes.calls().empty());
    }
    // A file that does not exist gives -1.
    EXPECT_EQ(ReadIni("missing.ini"), -1);
}

// Numbers go to the widgets unchecked; the widgets must live with them.
TEST_F(Settings, OutOfRangeNumbersReachTheWidgets) {
    // Out-of-range numbers: 7 for a radio, -1 for a check box, 9 and 2 for tab pages, -5 for the
    // axis radio, 2 for the calculator's "vis".
    writeIni("case.ini", "$1\n#3=7\n#4=-1\n#5=9\n$3\n#4=-5\n$5\n#5=2\n$6\n#1=2\n");
    EXPECT_EQ(ReadIni("case.ini"), 1);
    // The radio given 7 reads back as 0.
    EXPECT_EQ(qtest::value(newradi_014), 0);
    // A page the form does not have: the first page is shown, its tabs work.
    EXPECT_EQ(qtest::value(newinde_001), 0);
    EXPECT_TRUE(newtfor_000->isShownEffectively());
    wstest::clickTab(newinde_001, 2);
    EXPECT_TRUE(newradi_004->isShownEffectively());
    wstest::clickTab(newinde_001, 0);
    EXPECT_TRUE(newtfor_000->isShownEffectively());
    EXPECT_FALSE(newradi_004->isShownEffectively());
    // A later load of the template must put every widget back to its built value.
    ASSERT_EQ(ReadIni(kDefaultIni), 1);
    for (const Item& it : kItems) EXPECT_EQ(get(it.widget, it.property), it.built) << it.widget;
}

// The path field's long-path message holds a line break: it is saved as it
// stands, and loaded up to the line break, the rest being a line of no kind.
TEST_F(Settings, PathWithLineBreakLoadsUpToIt) {
    // The path field holds a two-line message, as the long-path error leaves it.
    qtest::setText(newvifi_001, "ERROR=25\nファイルパスが長すぎます");
    qtest::Boxes boxes;
    boxes.answer(IDYES);
    wini(nullptr);
    // The text is saved as it stands, its line break written as CRLF, followed by item 2's line.
    EXPECT_NE(qtest::readFile(kUserIni).find(crlf("$1\n#1=ERROR=25\nファイルパスが長すぎます\n#2=50\n")),
              std::string::npos);
    // On loading, the text after the line break is neither a section nor an item line, so section
    // 1 goes on and item 2 still loads "50".
    ASSERT_EQ(ReadIni(kUserIni), 1);
    EXPECT_EQ(qtest::text(newvifi_001), "ERROR=25");
    EXPECT_EQ(qtest::text(newvifi_013), "50");
}

TEST_F(Settings, CalculatorWindowAppearsWhenLoaded) {
    writeIni("case.ini", "$6\n#1=1\n");
    ReadIni("case.ini");
    // Loading "vis" 1 for newwin001 shows the calculator window; the template's 0 hides it again.
    EXPECT_TRUE(newwin001->isShownEffectively());
    ReadIni(kDefaultIni);
    EXPECT_FALSE(newwin001->isShownEffectively());
}

// A path of more than 250 bytes is saved whole and loaded cut to 250 bytes.
TEST_F(Settings, LongPathSavedWholeLoadedTo250Bytes) {
    // Lengths at the 250-byte load limit, just past it, and at the 255 bytes Bcheck still accepts.
    for (std::size_t len : {250u, 251u, 255u}) {
        SCOPED_TRACE(len);
        const std::string path(len, 'p');
        qtest::setText(newvifi_001, path);
        qtest::Boxes boxes;
        boxes.answer(IDYES);
        wini(nullptr);
        // The saved line holds the whole path, even when longer than what loads.
        EXPECT_NE(qtest::readFile(kUserIni).find("#1=" + path + "\r\n"), std::string::npos);
        // The template is loaded first, so the path and item 2 below come from user.ini alone.
        ASSERT_EQ(ReadIni(kDefaultIni), 1);
        ASSERT_EQ(ReadIni(kUserIni), 1);
        EXPECT_EQ(qtest::text(newvifi_001), path.substr(0, 250));
        EXPECT_EQ(qtest::text(newvifi_013), "50");
    }
}

// Bcheck returns the length of a value of up to 255 bytes, and -1 with an error 14 box for 256
// bytes.
TEST_F(Settings, BcheckRefusesValuesOver255Bytes) {
    qtest::Boxes boxes;
    EXPECT_EQ(Bcheck(""), 0);
    EXPECT_EQ(Bcheck(std::string(255, 'v').c_str()), 255);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(Bcheck(std::string(256, 'v').c_str()), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=14\n設定ファイルの中に256文字以上の行があります。"});
}

// The template decides the lines of user.ini; the current values replace its
// listed item lines only while a section runs unbroken from its "$" line.
TEST_F(Settings, WriterFollowsTheTemplate) {
    struct Case {
        const char* name;
        const char* tmpl;
        const char* user;
    };
    // The expected user.ini follows from the values set below: in the first case the template's
    // "#4=3" becomes "#4=1" from the axis radio, and "#8" is dropped.
    const Case cases[] = {
        {"unlisted item character left out", "$3\n#4=3\n#8=5\n", "$3\n#4=1\n"},
        {"missing item line is not saved", "$1\n#1=\n", "$1\n#1=/p\n"},
        {"empty line ends the section", "$2\n\n#1=0\n", "$2\n\n#1=0\n"},
        {"% line ends the section", "$2\n%\n#1=0\n", "$2\n%\n#1=0\n"},
        {"other lines copied", "; head\n$1\n#2=50\n%\ntail\n", "; head\n$1\n#2=9\n%\ntail\n"},
        {"item lines of other sections copied", "#2=0\n$7\n#1=0\n", "#2=0\n$7\n#1=0\n"},
        {"last line without line break", "$2\n#1=0", "$2\n#1=7\n"},
    };
    // Four values unlike their template values, so a replaced line can be told from a copied one.
    qtest::setText(newvifi_001, "/p");
    qtest::setText(newvifi_013, "9");
    qtest::setText(newvifi_000, "7");
    newradi_022->setProperty("value", WSCvariant(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the template; TearDown puts back the shipped one.
        writeIni(kDefaultIni, c.tmpl);
        qtest::Boxes boxes;
        boxes.answer(IDYES);
        wini(nullptr);
        EXPECT_EQ(qtest::readFile(kUserIni), crlf(c.user));
    }
}

// "det" of the menu bar when each box came up, followed through property changes.
class LockAtBoxes {
public:
    // Each change of the menu bar's "det" is kept with the number of boxes shown before it.
    explicit LockAtBoxes(const qtest::Boxes& boxes) : boxes_(boxes) {
        wstest::setPropertyObserver([this](WSCbase* w, const char* name, const WSCvariant& v) {
            if (w == newmenu_000 && std::strcmp(name, "det") == 0) changes_.push_back({boxes_.calls().size(), v.toInt()});
        });
    }
    ~LockAtBoxes() { wstest::setPropertyObserver(nullptr); }
    // For box k, the last change made while at most k boxes had come is the one in force when box
    // k appeared: a lock at 0 boxes and an unlock at 2 give 0 and 0 for two boxes.
    std::vector<int> detAtBoxes() const {
        std::vector<int> out;
        for (std::size_t k = 0; k < boxes_.calls().size(); ++k) {
            // Before any recorded change the menu bar counts as unlocked.
            int det = 1;
            for (auto [seen, d] : changes_)
                if (seen <= k) det = d;
            out.push_back(det);
        }
        return out;
    }

private:
    const qtest::Boxes& boxes_;
    std::vector<std::pair<std::size_t, int>> changes_;
};

TEST_F(Settings, ProceduresAskTellAndUnlock) {
    enum UserIni { Absent, Present, Directory };
    struct Box {
        const char* text;
        unsigned style;
    };
    struct Case {
        const char* name;
        void (*proc)(WSCbase*);
        UserIni user;
        bool tmpl;
        int answer;
        std::vector<Box> boxes;
        // The retract field is set to "33" before the run; "11" means user.ini was loaded, "50"
        // the shipped template.
        const char* retract;  // after the procedure, from "33"
        // Whether user.ini exists after the procedure.
        bool userAfter;
    };
    const char* save = "ユーザー(起動時)設定ファイルを書き換えてよろしいですか？";
    const char* reload = "ユーザー設定ファイルを読み込みますか？";
    const char* load = "デフォルト設定ファイルを読み込みますか？";
    const char* reset = "完全にインストール時へ戻します。";
    const Case cases[] = {
        {"wini without template", wini, Absent, false, IDYES,
         {{"ERROR=23\nデフォルト設定ファイルが見つかりません。\nインストールしなおしてください。", kNotice}}, "33", false},
        {"wini No", wini, Present, true, IDNO, {{save, kQuestion}, {"書き換えませんでした。", kNotice}}, "33", true},
        {"wini Yes, user.ini cannot be created", wini, Directory, true, IDYES,
         {{save, kQuestion},
          {"ERROR=22\nQuolvane以外の原因でファイルを編集できません。\n・他のソフトで設定ファイルを開いていませんか？\n"
           "・ファイル作成権限はありますか？",
           kNotice}},
         "33", true},
        {"wini Yes", wini, Absent, true, IDYES, {{save, kQuestion}}, "33", true},
        {"reini No", reini, Present, true, IDNO, {{reload, kQuestion}, {"読み込みませんでした。", kNotice}}, "33", true},
        {"reini Yes without user.ini", reini, Absent, true, IDYES,
         {{reload, kQuestion},
          {"ユーザー設定ファイルが見つかりません。\n設定メニューから保存を実行してください。", kNotice}},
         "33", false},
        {"reini Yes", reini, Present, true, IDYES, {{reload, kQuestion}}, "11", true},
        {"defset No", defset, Present, true, IDNO, {{load, kQuestion}, {"読み込みませんでした。", kNotice}}, "33", true},
        {"defset Yes without template", defset, Present, false, IDYES,
         {{load, kQuestion},
          {"ERROR=26\nデフォルト設定ファイルが見つかりません。\nインストールしなおしてください。", kNotice}},
         "33", true},
        {"defset Yes keeps user.ini", defset, Present, true, IDYES, {{load, kQuestion}}, "50", true},
        {"reinst No", reinst, Present, true, IDNO, {{reset, kQuestion}, {"中止しました。", kNotice}}, "33", true},
        {"reinst Yes without template keeps user.ini", reinst, Present, false, IDYES,
         {{reset, kQuestion},
          {"ERROR=24\nデフォルト設定ファイルが見つかりません。\nインストールしなおしてください。", kNotice}},
         "33", true},
        {"reinst Yes", reinst, Present, true, IDYES, {{reset, kQuestion}, {"完了しました。", kNotice}}, "50", false},
    };
    // Each case sets its own user.ini and template.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(kUserIni);
        if (c.user == Present) writeIni(kUserIni, "$1\n#2=11\n");
        // A folder under the user.ini name cannot be opened as a file, so the save fails with
        // error 22.
        if (c.user == Directory) std::filesystem::create_directory(kUserIni);
        const std::string userBefore = qtest::readFile(kUserIni);
        // The template is either the shipped file or removed, so each procedure meets a template
        // it can or cannot find.
        if (c.tmpl)
            qtest::writeFile(kDefaultIni, shipped_);
        else
            std::filesystem::remove(kDefaultIni);
        qtest::setText(newvifi_013, "33");

        qtest::Boxes boxes;
        // Created after boxes and destroyed before it, so its observer never outlives the Boxes it
        // reads.
        LockAtBoxes lock(boxes);
        boxes.answer(c.answer);
        c.proc(nullptr);

        // ASSERT so the loop below only indexes boxes that exist.
        ASSERT_EQ(boxes.calls().size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(boxes.calls()[i].text, c.boxes[i].text);
            EXPECT_EQ(boxes.calls()[i].style, c.boxes[i].style);
            EXPECT_EQ(boxes.calls()[i].caption, "Quolvane by Tepo");
        }
        // The menu bar was locked at every box the procedure showed.
        EXPECT_EQ(lock.detAtBoxes(), std::vector<int>(c.boxes.size(), 0));
        EXPECT_TRUE(qtest::controlsSensitive());
        EXPECT_EQ(qtest::text(newvifi_013), c.retract);
        EXPECT_EQ(qtest::fileExists(kUserIni), c.userAfter);
        // Only a save that went through changes user.ini.
        const bool saved = c.proc == wini && c.answer == IDYES && c.tmpl && c.user != Directory;
        // Wherever user.ini is kept but no save went through, its bytes must be unchanged.
        if (c.userAfter && !saved) {
            EXPECT_EQ(qtest::readFile(kUserIni), userBefore);
        }
    }
}

// /dev/full opens for writing, but every write to it fails with ENOSPC.
TEST_F(Settings, SaveThatCannotBeWrittenToItsEndSaysSo) {
    // user.ini on a full device: it opens, but no write reaches the disk.
    std::filesystem::create_symlink("/dev/full", kUserIni);
    qtest::Boxes boxes;
    boxes.answer(IDYES);
    wini(nullptr);
    // The save question, then the error 22 notice.
    ASSERT_EQ(boxes.texts().size(), 2u);
    EXPECT_EQ(boxes.texts()[1],
              "ERROR=22\nQuolvane以外の原因でファイルを編集できません。\n・他のソフトで設定ファイルを開いていませんか？\n"
              "・ファイル作成権限はありますか？");
    EXPECT_TRUE(qtest::controlsSensitive());
}

// A folder of the name is no settings file: start-up falls back to the
// template, and the full reset reports that it could not delete user.ini
// and leaves the folder.
TEST_F(Settings, AFolderNamedUserIniIsNoSettingsFile) {
    std::filesystem::create_directory(kUserIni);
    writeIni(kDefaultIni, "$1\n#2=22\n");
    qtest::setText(newvifi_013, "33");
    qtest::Boxes boxes;
    // At start-up the folder is passed over for the template without any box.
    readini(nullptr);
    EXPECT_EQ(qtest::text(newvifi_013), "22");
    EXPECT_TRUE(boxes.texts().empty());

    boxes.answer(IDYES);
    reinst(nullptr);
    ASSERT_EQ(boxes.texts().size(), 2u);
    // The second box, after the question, is an error 25 text, and the folder stays.
    EXPECT_EQ(boxes.texts()[1].substr(0, 9), "ERROR=25\n");
    EXPECT_TRUE(std::filesystem::is_directory(kUserIni));
    EXPECT_TRUE(qtest::controlsSensitive());
}

// The first full reset deletes user.ini, so the second finds none and reports error 25.
TEST_F(Settings, SecondFullResetFindsNoUserIni) {
    writeIni(kUserIni, "$1\n#2=11\n");
    qtest::Boxes boxes;
    boxes.answer(IDYES);
    reinst(nullptr);
    boxes.answer(IDYES);
    reinst(nullptr);
    const std::vector<std::string> expected = {
        "完全にインストール時へ戻します。", "完了しました。", "完全にインストール時へ戻します。",
        "ERROR=25\nQuolvane以外の原因でファイルを編集できません。\n　・すでに初期化していませんか？\n"
        "　・他のソフトで設定ファイルを開いていませんか？\n　・ファイル作成権限はありますか？"};
    EXPECT_EQ(boxes.texts(), expected);
    EXPECT_TRUE(qtest::controlsSensitive());
}

TEST_F(Settings, SettingsMenuItemsRunTheirProcedures) {
    const std::pair<const char*, const char*> items[] = {
        {"保存(W)", "ユーザー(起動時)設定ファイルを書き換えてよろしいですか？"},
        {"最後に保存した状態へ戻す(R)", "ユーザー設定ファイルを読み込みますか？"},
        {"一旦リセット(I)", "デフォルト設定ファイルを読み込みますか？"},
        {"完全リセット(A)", "完全にインストール時へ戻します。"},
    };
    for (const auto& [label, question] : items) {
        SCOPED_TRACE(label);
        qtest::Boxes boxes;
        // chooseMenuItem is true only when newpull_002 holds an item with this label.
        ASSERT_TRUE(wstest::chooseMenuItem(newpull_002, label));
        ASSERT_FALSE(boxes.calls().empty());
        // Each menu item opens with its procedure's own question.
        EXPECT_EQ(boxes.calls()[0].text, question);
        EXPECT_TRUE(qtest::controlsSensitive());
    }
}

}  // namespace

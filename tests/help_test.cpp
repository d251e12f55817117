// The help menu and the "(?)" labels: each shows its text in its box, and the
// controls are sensitive again once the box is closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/qv.h"
#include "run_fixture.h"

namespace {

using qtest::Boxes;
using qtest::RunWatch;

// ASSERT_TRUE inside this helper returns only from the helper, not from the test, so a menu item
// that cannot be chosen is recorded as a failure while the calling row still goes on to its box
// checks.
void menu(const char* item) { ASSERT_TRUE(wstest::chooseMenuItem(newpull_003, item)); }

// Press and release of a button on a "(?)" label, its page shown first.
std::function<void()> label(WSCvlabel* const* l, int page, WSCindexForm* const* subForm, wstest::Button b) {
    // The widget pointers are captured through pointer-to-pointer and dereferenced only when the
    // row runs. A negative page skips the paging, as the combh row's -1 does, and a null subForm
    // is passed on as nullptr.
    return [=] {
        if (page >= 0) qtest::showPage(page, subForm ? *subForm : nullptr, 0);
        wstest::click(*l, b);
    };
}

// The version box is compared exactly, with its full-width spaces and its blank line included.
const std::string kVer =
    "　　　　　　　　　　Quolvane　　\n\n　　　　　　　　　　　　　　ver.1.02　　　　　　　　　　";

// Each row runs one help procedure under a fresh Boxes and RunWatch. It must show exactly one box
// with the row's caption and MB_ style flags. The row's text is compared only when it is
// non-empty, which is why the license row leaves it empty. The watch must record the lock before
// any box and the unlock after one box.
TEST(Help, EachProcedureShowsItsTextAndUnlocks) {
    struct Row {
        const char* name;
        std::function<void()> run;
        const char* caption;
        unsigned style;
        std::string text;  // empty: checked by its own test
    } rows[] = {
        {"use", [] { menu("使い方(U)"); }, "Quolvane by Tepo", MB_OK | MB_ICONINFORMATION,
         "申し訳ありません。\nreadme.txtを参考にして下さい。\nなお、(?)と付いた項目はクリックするとヘルプがでます。"},
        {"ver", [] { menu("バージョン(V)"); }, "バージョン情報", MB_OK, kVer},
        {"lice", [] { menu("ライセンス(L)"); }, "Quolvaneライセンス by Tepo", MB_OK, ""},
        {"pith", label(&newvlab_030, 0, nullptr, wstest::Left), "Quolvane Help!", MB_OK | MB_ICONQUESTION,
         "G91でピッチを有効にしたい場合、\n最初にG90で位置決めをして下さい。"},
        {"pith right", label(&newvlab_030, 0, nullptr, wstest::Right), "Quolvane Help!", MB_OK | MB_ICONQUESTION,
         "G91でピッチを有効にしたい場合、\n最初にG90で位置決めをして下さい。"},
        {"axih", label(&newvlab_034, 1, nullptr, wstest::Left), "Quolvane Help!", MB_OK | MB_ICONQUESTION,
         "G91で原点を有効にしたい場合、\n最初にG90で位置決めをして下さい。\nなお、回転軸上の値は無効です。"},
        {"offh", label(&newvlab_000, 2, nullptr, wstest::Middle), "Quolvane Help!", MB_OK | MB_ICONQUESTION,
         "G91でオフセットを有効にしたい場合、\n最初にG90で位置決めをして下さい。"},
        {"wayh", label(&newvlab_043, 3, &newinde_000, wstest::Left), "Quolvane Help!", MB_OK | MB_ICONQUESTION,
         "デフォルトでQuolvane自体が小数点を含む値をミリメートル、\n含まない値をマイクロメートルと判断しています。\n"
         "また、出力はマイクロメートルです。"},
        {"combh", label(&newvlab_028, -1, nullptr, wstest::Right), "Quolvane Help!", MB_OK | MB_ICONQUESTION,
         "Quolvaneはピッチ分ずつ動いたNCデータを回数分作成しています。\n"
         "削除するにチェックを入れると各NCデータを連結後に削除します。\n"
         "コピー回数分のNCデータが単独でも必要な場合はチェックを外してください。\n"
         "削除しなかった場合でも、チェックを入れて前回と同じコピー回数で実行し直すと\n"
         "削除することができます。"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Boxes boxes;
        RunWatch watch(boxes);
        row.run();
        // This ASSERT stops the whole test at the first row whose box count is wrong, because a
        // wrong count would make the index 0 checks below meaningless.
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].caption, row.caption);
        EXPECT_EQ(boxes.calls()[0].style, row.style);
        if (!row.text.empty()) {
            EXPECT_EQ(boxes.calls()[0].text, row.text);
        }
        // Locked before the box opened, unlocked after it was closed.
        ASSERT_EQ(watch.events.size(), 2u);
        EXPECT_EQ(watch.events[0].what, "locked");
        EXPECT_EQ(watch.events[0].boxesBefore, 0u);
        EXPECT_EQ(watch.events[1].what, "unlocked");
        // boxesBefore counts the boxes already shown when each event fired, so 0 then 1 puts the
        // box between the lock and the unlock.
        EXPECT_EQ(watch.events[1].boxesBefore, 1u);
        EXPECT_TRUE(qtest::controlsSensitive());
    }
}

// combh answers the release and pith the press. The box count is checked between the two events,
// and after the release both rows must have exactly one box, so pith's release adds none.
TEST(Help, CombhAnswersTheReleaseTheOtherLabelsThePress) {
    const struct {
        const char* name;
        WSCvlabel* const* label;
        int page;
        bool onRelease;
    } rows[] = {{"combh", &newvlab_028, 0, true}, {"pith", &newvlab_030, 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        qtest::showPage(row.page);
        Boxes boxes;
        wstest::press(*row.label, wstest::Left);
        EXPECT_EQ(boxes.calls().size(), row.onRelease ? 0u : 1u);
        wstest::release(*row.label, wstest::Left);
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
}

// The license text is 600 to 800 bytes. After an empty first line, its second line is a "+" frame
// of dashes and its third starts with a tab and "・". Every later non-empty line starts with a tab.
TEST(Help, TermsOfUseAreFramedTabIndentedParagraphs) {
    Boxes boxes;
    menu("ライセンス(L)");
    ASSERT_EQ(boxes.calls().size(), 1u);
    const std::string& text = boxes.calls()[0].text;
    EXPECT_GT(text.size(), 600u);
    EXPECT_LT(text.size(), 800u);

    std::vector<std::string> lines;
    // Each '\n' ends a line, and consecutive breaks give empty lines. A trailing '\n' adds no
    // final empty line, since the loop stops when at reaches the size: "\nabc\n" gives "" and
    // "abc".
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
    }
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");  // opens with a line break
    EXPECT_EQ(lines[1].front(), '+');
    EXPECT_EQ(lines[1].back(), '+');
    // The first non-dash after the opening '+' must be the last character, so everything between
    // the two '+' is '-'. For example, "+--+" gives 3, which is its size minus one.
    EXPECT_EQ(lines[1].find_first_not_of('-', 1), lines[1].size() - 1);
    // rfind with position 0 can only match at the start, so this is a starts-with test.
    EXPECT_EQ(lines[2].rfind("\t・", 0), 0u);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            EXPECT_EQ(lines[i][0], '\t') << i;
        }
    }
}

// "使い方(U)" sends the user to readme.txt: it stands beside the program in
// the build folder, in Shift-JIS with CR LF line ends, and speaks of what
// the window offers and what it refuses.
TEST(Help, TheReadmeTheUseBoxNamesIsShippedBesideTheProgram) {
    std::string buildDir = qtest::testProgramFolder();
    // Dropping everything from the last '/' keeps the parent folder of what testProgramFolder
    // gives. With no '/', rfind gives npos and the whole string is kept.
    buildDir = buildDir.substr(0, buildDir.rfind('/'));
    const std::string readme = qtest::readFile(QUOLVANE_SOURCE_DIR "/data/readme.txt");
    ASSERT_FALSE(readme.empty());
    EXPECT_EQ(qtest::readFile(buildDir + "/readme.txt"), readme);
    // Each '\n' must follow a '\r'. The at > 0 check keeps a break at byte 0 from reading before
    // the text.
    for (std::size_t at = readme.find('\n'); at != std::string::npos; at = readme.find('\n', at + 1))
        EXPECT_TRUE(at > 0 && readme[at - 1] == '\r') << "line break at byte " << at;
    EXPECT_EQ(readme.substr(readme.size() - 2), "\r\n");
    // Each topic is searched as a byte substring of the readme, and a failure names the missing
    // topic.
    for (const char* topic : {"平行", "回転", "対称", "単位・倍率変更", "移動", "コピー", "逃げZ高さ", "保存(W)",
                              "完全リセット(A)", "計算機", "読めない値", "90度刻み"})
        EXPECT_NE(readme.find(topic), std::string::npos) << topic;
}

}  // namespace

// The single-file procedures run from their buttons: one work file, the
// closing box, the progress dialog hidden, the controls unlocked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/qv.h"
#include "run_fixture.h"
#include "ui/procs.h"

namespace {

using qtest::Boxes;
using qtest::RunWatch;

// The form and button are held through pointers to the globals, so they are read at press time and
// not when these constants are initialized. tag is the suffix of the work file name.
struct Button {
    int page;
    WSCindexForm* const* subForm;
    int subPage;
    WSCvbtn* const* button;
    const char* tag;
};

const Button kParaM{0, &newinde_002, 0, &newvbtn_000, "pm"};
const Button kRevoM{1, &newinde_026, 0, &newvbtn_030, "rm"};
const Button kSymmM{2, &newinde_023, 0, &newvbtn_024, "sm"};
const Button kUnit{3, &newinde_000, 0, &newvbtn_003, "uni"};
const Button kFigu{3, &newinde_000, 1, &newvbtn_028, "fig"};

// The page and sub page are shown before the click, so the button is on the visible page.
void press(const Button& b) {
    qtest::showPage(b.page, *b.subForm, b.subPage);
    wstest::click(*b.button);
}

// dir must be declared before input, because input's initializer calls dir.file. The constructor
// writes the part, puts its path in newvifi_001 and sets the pages field to "1".
struct Case {
    qtest::TempDir dir;
    std::string input = dir.file("part.nc");
    explicit Case(const std::string& nc = qtest::kPart) {
        qtest::writeFile(input, nc);
        qtest::setText(newvifi_001, input);
        qtest::setPages("1");
    }
    // For example, tag "pm" gives part_pm.ncd next to part.nc.
    std::string workFile(const char* tag) const { return dir.file(std::string("part_") + tag + ".ncd"); }
};

// A run that ended as every run must: hidden after its last box, then unlocked.
void expectClosed(const RunWatch& watch) {
    EXPECT_TRUE(watch.closedAfterLastBox());
    EXPECT_FALSE(qtest::dialogShown());
    EXPECT_TRUE(qtest::controlsSensitive());
}

// set adjusts fields before each press. For figu, factors of 2 turn (10000, 5000) into (20000,
// 10000). For unit, method 2 writes millimetres with three decimals.
TEST(Move, EachButtonWritesItsWorkFileAndEndsWithOneBox) {
    struct Row {
        const char* name;
        const Button& button;
        std::function<void()> set;
        const char* line;  // a line of the work file
    } rows[] = {
        {"para_m", kParaM, [] {}, "G01X11000Y5000F100"},
        {"revo_m", kRevoM, [] {}, "Y-10000"},  // (10, 5) turned clockwise by 90 degrees: (5, -10)
        {"symm_m", kSymmM, [] {}, "X-10000"},  // mirrored at the YZ plane
        {"unit", kUnit, [] { newradi_001->setProperty("value", WSCvariant(2UL)); }, "G01X10.000Y5.000F100"},
        {"figu", kFigu,
         [] {
             qtest::setText(newvifi_012, "2");
             qtest::setText(newvifi_024, "2");
         },
         "G01X20000Y10000F100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Case c;
        row.set();
        Boxes boxes;
        RunWatch watch(boxes);
        press(row.button);

        // Exactly one box, kTextDone, shows that the run succeeded with no other message.
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{kTextDone});
        EXPECT_NE(qtest::readFile(c.workFile(row.button.tag)).find(row.line), std::string::npos)
            << qtest::readFile(c.workFile(row.button.tag));
        // Progress must be reported at least once, with the controls locked at each report, and
        // the dialog must stay shown until the closing box.
        EXPECT_GT(watch.updates, 0);
        EXPECT_TRUE(watch.lockedAtEveryUpdate);
        EXPECT_TRUE(watch.shownUntilClosingBox());
        expectClosed(watch);
    }
}

// Worked from X10000 Y5000: method 3 multiplies by 25.4 (254000, 127000), and method 4 divides by
// 25.4 and rounds (393.7 to 394, 196.85 to 197). Methods 0 and 7 give the same output as method 1.
TEST(Move, UnitMethodsChooseFormatAndFactor) {
    const struct {
        unsigned long method;
        const char* line;
    } rows[] = {
        {1, "G01X10000Y5000F100"},     {2, "G01X10.000Y5.000F100"}, {3, "G01X254000Y127000F100"},
        {4, "G01X394Y197F100"},        {0, "G01X10000Y5000F100"},   {7, "G01X10000Y5000F100"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        Case c;
        newradi_001->setProperty("value", WSCvariant(row.method));
        Boxes boxes;
        press(kUnit);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{kTextDone});
        EXPECT_NE(qtest::readFile(c.workFile("uni")).find(row.line), std::string::npos)
            << qtest::readFile(c.workFile("uni"));
    }
}

// Every failure shows two boxes: the core's error first, then the procedure's own interrupted text
// with its number (3, 19, 33, 46 or 45).
TEST(Move, FailureShowsTheCoreBoxThenTheProcedureText) {
    const std::string missing = "ERROR=11\nNCファイルが見つかりません。";
    struct Row {
        const char* name;
        const Button& button;
        std::function<void(Case&)> set;
        bool cancel;
        std::vector<std::string> boxes;
    } rows[] = {
        {"para_m missing", kParaM, [](Case& c) { qtest::setText(newvifi_001, c.dir.file("none.nc")); }, false,
         {missing, "ERROR=3\n処理が中断されました。"}},
        {"revo_m missing", kRevoM, [](Case& c) { qtest::setText(newvifi_001, c.dir.file("none.nc")); }, false,
         {missing, "ERROR=19\n処理が中断されました。"}},
        {"symm_m missing", kSymmM, [](Case& c) { qtest::setText(newvifi_001, c.dir.file("none.nc")); }, false,
         {missing, "ERROR=33\n処理が中断されました。"}},
        {"unit missing", kUnit, [](Case& c) { qtest::setText(newvifi_001, c.dir.file("none.nc")); }, false,
         {missing, "ERROR=46\n処理が中断されました。"}},
        {"figu missing", kFigu, [](Case& c) { qtest::setText(newvifi_001, c.dir.file("none.nc")); }, false,
         {missing, "ERROR=45\n処理が中断されました。"}},
        {"para_m path over 240 bytes", kParaM,
         [](Case&) { qtest::setText(newvifi_001, "/" + std::string(240, 'a')); }, false,
         {"ERROR=10\nファイルパスが長すぎます。", "ERROR=3\n処理が中断されました。"}},
        {"revo_m cancelled", kRevoM, [](Case&) {}, true,
         {"ERROR=21\n変換を中止しました。", "ERROR=19\n処理が中断されました。"}},
        {"figu unequal factors on an arc in G17", kFigu,
         [](Case& c) {
             qtest::writeFile(c.input, "%\nG17G02X20.Y0I10.J0\nM30\n%\n");
             qtest::setText(newvifi_024, "2");
         },
         false, {"ERROR=42\nG17場合はXとYの倍率を同じにしてください。", "ERROR=45\n処理が中断されました。"}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        Case c;
        row.set(c);
        Boxes boxes;
        RunWatch watch(boxes);
        // Cancel is pressed at the first nonzero progress value, which gives ERROR=21 from revo_m.
        if (row.cancel) watch.cancelWhen = [](unsigned short value) { return value != 0; };
        press(row.button);

        EXPECT_EQ(boxes.texts(), row.boxes);
        // Only the input remains in the folder, so a failed or cancelled run leaves no work file
        // behind.
        EXPECT_EQ(qtest::listDir(c.dir.path()), std::vector<std::string>{"part.nc"});
        expectClosed(watch);
    }
}

// Releasing the button over the path field must start nothing: no box, the earlier work file is
// unchanged and the controls stay sensitive.
TEST(Move, APressMovedOffTheButtonBeforeItsReleaseRunsNothing) {
    Case c;
    qtest::writeFile(c.workFile("pm"), "earlier work\n");
    Boxes boxes;
    qtest::showPage(kParaM.page, *kParaM.subForm, kParaM.subPage);
    wstest::press(newvbtn_000, wstest::Left);
    wstest::releaseOver(newvbtn_000, newvifi_001, wstest::Left);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(qtest::readFile(c.workFile("pm")), "earlier work\n");
    EXPECT_TRUE(qtest::controlsSensitive());
}

// A box of the calculator in the middle of a rotation neither unlocks the
// main controls nor lets another run start inside it.
TEST(Move, ARunKeepsTheControlsLockedUntilItsOwnEnd) {
    const struct {
        const char* name;
        void (*procedure)(WSCbase*);
    } rows[] = {{"revo_m again", revo_m}, {"para_c inside", para_c}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Case c;
        Boxes boxes;
        RunWatch watch(boxes);
        std::vector<int> detAfterBox;
        // On the first nonzero progress value, the calculator box and the second run are tried
        // once (detAfterBox is empty only then). Returning false means the run is never cancelled.
        watch.cancelWhen = [&](unsigned short value) {
            if (value != 0 && detAfterBox.empty())
                detAfterBox = qtest::calculatorBoxAndSecondRun(newvbtn_030, row.procedure);
            return false;
        };
        press(kRevoM);

        // The controls are still locked after the calculator's box, and only one run started. The
        // boxes are the calculator's text and then the closing box, and only part_rm.ncd is
        // written.
        EXPECT_EQ(detAfterBox, (std::vector<int>{0, 0, 0, 0, 0}));
        EXPECT_EQ(watch.runsStarted, 1);
        EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"()の数が合いません。", kTextDone}));
        EXPECT_EQ(qtest::listDir(c.dir.path()), (std::vector<std::string>{"part.nc", "part_rm.ncd"}));
        EXPECT_TRUE(watch.lockedAtEveryUpdate);
        expectClosed(watch);
    }
}

}  // namespace

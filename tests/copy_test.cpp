// The copy procedures run from their buttons: N copies, the linked file, the
// delete choice, the guards on the count, and the failures of a copy or the link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qv.h"
#include "run_fixture.h"
#include "ui/procs.h"

namespace {

using qtest::Boxes;
using qtest::RunWatch;
using Texts = std::vector<std::string>;

using Button = qtest::ProcButton;
using qtest::kParaC, qtest::kRevoC, qtest::kSymmC;

// The input is written from the given NC text and the main fields are set: input path, pitch 1,
// two zero fields and the delete choice. A delete choice of 1 removes the copy files after
// linking.
struct Case {
    qtest::TempDir dir;
    // This relies on dir being declared above, so it is built before its file() is called.
    std::string input = dir.file("part.nc");
    explicit Case(const std::string& nc = qtest::kPart, unsigned long deleteChoice = 1) {
        qtest::writeFile(input, nc);
        qtest::setText(newvifi_001, input);
        qtest::setText(newvifi_000, "1");
        qtest::setText(newvifi_003, "0");
        qtest::setText(newvifi_004, "0");
        newchec_026->setProperty("value", WSCvariant(deleteChoice));
    }
    // A tag names a file: file("pc") is part_pc.ncd, the linked file, and file("1pc") is
    // part_1pc.ncd, copy 1.
    std::string file(const std::string& tag) const { return dir.file("part_" + tag + ".ncd"); }
    std::vector<std::string> files() const { return qtest::listDir(dir.path()); }
};

// Only buttons with a count field get the count written, since the mirror has none. The button is
// then pressed.
void run(const Button& b, const char* count) {
    if (b.count) qtest::setText(*b.count, count);
    qtest::press(b);
}

void expectClosed(const RunWatch& watch) {
    EXPECT_TRUE(watch.closedAfterLastBox());
    EXPECT_FALSE(qtest::dialogShown());
    EXPECT_TRUE(qtest::controlsSensitive());
}

// A run stopped before any file: only the unlock, the dialog never shown.
void expectStoppedBeforeWork(const RunWatch& watch, const Case& c) {
    // Only the input may remain in the folder.
    EXPECT_EQ(c.files(), std::vector<std::string>{"part.nc"});
    EXPECT_FALSE(watch.dialogEverShown());
    EXPECT_TRUE(qtest::controlsSensitive());
}

// Each row gives a button, a count text, a delete choice and the expected number of copies. An
// empty count on the mirror still makes one copy, and " 1 " is read as 1.
TEST(Copy, LinksTheInputWithNCopies) {
    struct Row {
        const Button& button;
        const char* count;
        unsigned long deleteChoice;
        int copies;
    } rows[] = {
        {kParaC, "3", 1, 3}, {kParaC, "3", 0, 3}, {kRevoC, "2", 1, 2}, {kSymmC, "", 0, 1}, {kParaC, " 1 ", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button.name) + " count " + row.count + " delete " +
                     std::to_string(row.deleteChoice));
        Case c(qtest::kPart, row.deleteChoice);
        qtest::setText(newvifi_007, "5");  // the mirror reads no count
        Boxes boxes;
        RunWatch watch(boxes);
        run(row.button, row.count);

        EXPECT_EQ(boxes.texts(), Texts{kTextDone});
        const std::string linked = qtest::readFile(c.file(row.button.tag));
        // Each Start_Copy_k marker must come after the previous one, starting from the original's
        // marker.
        std::size_t at = linked.find("(Start_Copy_Original)");
        EXPECT_NE(at, std::string::npos) << linked;
        for (int k = 1; k <= row.copies; ++k) {
            const std::size_t next = linked.find("(Start_Copy_" + std::to_string(k) + ")");
            EXPECT_TRUE(next != std::string::npos && next > at) << "copy " << k << "\n" << linked;
            at = next;
            // Copy k of the shift lies k pitches away.
            if (&row.button == &kParaC) {
                // With pitch 1, copy k moves X10. by k. For k = 2 the line is
                // "G01X12000Y5000F100".
                EXPECT_NE(linked.find("G01X" + std::to_string(10 + k) + "000Y5000F100", at), std::string::npos);
            }
            // The copy file part_<k><tag>.ncd remains only when the delete choice is not 1.
            EXPECT_EQ(qtest::fileExists(c.file(std::to_string(k) + row.button.tag)), row.deleteChoice != 1);
        }
        // There must be no marker past the requested count.
        EXPECT_EQ(linked.find("(Start_Copy_" + std::to_string(row.copies + 1) + ")"), std::string::npos);
        EXPECT_EQ(watch.runsStarted, row.copies);
        EXPECT_TRUE(watch.lockedAtEveryUpdate);
        EXPECT_TRUE(watch.shownUntilClosingBox());
        expectClosed(watch);
    }
}

// A box of the calculator during the second copy neither unlocks the main
// controls nor lets another run start; the run goes on to its linked file.
TEST(Copy, ARunKeepsTheControlsLockedUntilItsOwnEnd) {
    Case c;
    Boxes boxes;
    RunWatch watch(boxes);
    std::vector<int> detAfterBox;
    // This runs at every progress update and never cancels. At the first nonzero update of the
    // second transformation it calls the helper once, because the empty check stops later calls.
    watch.cancelWhen = [&](unsigned short value) {
        if (watch.runsStarted == 2 && value != 0 && detAfterBox.empty())
            detAfterBox = qtest::calculatorBoxAndSecondRun(newvbtn_002, para_m);
        return false;
    };
    run(kParaC, "3");

    // All five of the helper's results must be 0.
    EXPECT_EQ(detAfterBox, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(watch.runsStarted, 3);
    EXPECT_EQ(boxes.texts(), (Texts{"()の数が合いません。", kTextDone}));
    // With the default delete choice 1, the copies are gone and only the input and the linked file
    // remain.
    EXPECT_EQ(c.files(), (Texts{"part.nc", "part_pc.ncd"}));
    EXPECT_TRUE(watch.lockedAtEveryUpdate);
    expectClosed(watch);
}

// 10000 and more is refused with ERROR 4 for the parallel copy and ERROR 29 for the rotation copy.
// A count beyond int's range must be refused in the same way.
TEST(Copy, RefusesMoreThan9999Copies) {
    const struct {
        const Button& button;
        const char* count;
        const char* text;
    } rows[] = {
        {kParaC, "10000", "ERROR=4\n10000回以上は危険です・・・"},
        {kRevoC, "10000", "ERROR=29\n10000回以上は危険です・・・"},
        // Beyond the range of int: still far too many, never a wrapped small count.
        {kParaC, "99999999999", "ERROR=4\n10000回以上は危険です・・・"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        Case c;
        Boxes boxes;
        RunWatch watch(boxes);
        run(row.button, row.count);
        EXPECT_EQ(boxes.texts(), Texts{row.text});
        expectStoppedBeforeWork(watch, c);
    }
}

// A count from 1000 to 9999 asks a yes/no question, and the answer no stops the run before any
// file is made.
TEST(Copy, AsksBeforeMoreThan999CopiesAndStopsOnNo) {
    const struct {
        const Button& button;
        const char* count;
        const char* question;
    } rows[] = {
        {kParaC, "1000", "ERROR=5\n本当に1000回もコピーしますか？"},
        {kRevoC, "9999", "ERROR=30\n本当に9999回もコピーしますか？"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        Case c;
        Boxes boxes;
        boxes.answer(IDNO);
        RunWatch watch(boxes);
        run(row.button, row.count);
        // The ASSERT ends the row before calls()[0] is read when no box or more than one box came.
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, row.question);
        EXPECT_EQ(boxes.calls()[0].style, unsigned{MB_YESNO | MB_ICONINFORMATION});
        expectStoppedBeforeWork(watch, c);
    }
}

// The answer yes runs all 1000 transformations. Copy 1000 lies at X10. + 1000 = 1010, which is
// written as X1010000.
TEST(Copy, MakesAThousandCopiesAfterYes) {
    Case c;
    Boxes boxes;
    boxes.answer(IDYES);
    RunWatch watch(boxes);
    run(kParaC, "1000");

    EXPECT_EQ(boxes.texts(), (Texts{"ERROR=5\n本当に1000回もコピーしますか？", kTextDone}));
    EXPECT_EQ(watch.runsStarted, 1000);
    const std::string linked = qtest::readFile(c.file("pc"));
    EXPECT_NE(linked.find("(Start_Copy_1000)"), std::string::npos);
    EXPECT_NE(linked.find("G01X1010000Y5000F100"), std::string::npos);
    EXPECT_EQ(c.files(), (std::vector<std::string>{"part.nc", "part_pc.ncd"}));
    expectClosed(watch);
}

TEST(Copy, AsksNothingFor999Copies) {
    Case c;
    Boxes boxes;
    RunWatch watch(boxes);
    // The run is cancelled at the first nonzero update, so the first box is the cancel text. No
    // question came before it, which shows 999 asks nothing.
    watch.cancelWhen = [](unsigned short value) { return value != 0; };
    run(kParaC, "999");
    EXPECT_EQ(boxes.texts(), (Texts{"ERROR=8\n変換を中止しました。", "ERROR=6\n処理が中断されました。"}));
}

// The cancel comes at the first nonzero update of transformation 3, when five files exist. Even
// with delete choice 0, copies 1 to 3 go, while the earlier copy 4 stays.
TEST(Copy, AFailedCopyRemovesTheCopiesMadeAndLinksNothing) {
    struct Row {
        const char* name;
        const Button& button;
        const char* count;
        bool missingInput;
        Texts boxes;
    } rows[] = {
        // Cancelled during copy 3 of 4, the copies kept otherwise.
        {"para_c cancelled", kParaC, "4", false, {"ERROR=8\n変換を中止しました。", "ERROR=6\n処理が中断されました。"}},
        {"revo_c cancelled", kRevoC, "4", false, {"ERROR=21\n変換を中止しました。", "ERROR=31\n処理が中断されました。"}},
        {"symm_c missing input", kSymmC, "", true,
         {"ERROR=11\nNCファイルが見つかりません。", "ERROR=36\n処理が中断されました。"}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        Case c(qtest::kPart, 0);
        // The input path points to a file that does not exist, so the first copy fails and
        // copy3Seen is not checked.
        if (row.missingInput) qtest::setText(newvifi_001, c.dir.file("none.nc"));
        // Copy 4 of an earlier run: this run failed before it, so it stays.
        const std::string earlier = "part_4" + std::string(row.button.tag) + ".ncd";
        qtest::writeFile(c.dir.file(earlier), "earlier");
        Boxes boxes;
        RunWatch watch(boxes);
        bool copy3Seen = false;
        watch.cancelWhen = [&](unsigned short value) {
            if (watch.runsStarted == 3 && value != 0) {
                copy3Seen = c.files().size() == 5;  // the input, copies 1 and 2, copy 3 under way, copy 4
                return true;
            }
            return false;
        };
        run(row.button, row.count);

        EXPECT_EQ(boxes.texts(), row.boxes);
        if (!row.missingInput) {
            EXPECT_TRUE(copy3Seen);
        }
        EXPECT_EQ(c.files(), (std::vector<std::string>{"part.nc", earlier}));
        expectClosed(watch);
    }
}

TEST(Copy, AFailedLinkDeletesTheCopiesOnlyWhenAsked) {
    // A second M30 in the input: the copies are made, the link refuses.
    const std::string twoEnds = "%\nG01X10.Y5.F100\nM30\nM30\n%\n";
    for (unsigned long deleteChoice : {1UL, 0UL}) {
        SCOPED_TRACE(deleteChoice);
        Case c(twoEnds, deleteChoice);
        // The copies are gone, if at all, before the closing box opens.
        Texts texts;
        std::vector<bool> copiesAtBox;
        // The responder records each box text and whether both copies exist when the box opens,
        // then answers OK.
        wstest::setMessageBoxResponder([&](const wstest::BoxCall& call) {
            texts.push_back(call.text);
            copiesAtBox.push_back(qtest::fileExists(c.file("1pc")) && qtest::fileExists(c.file("2pc")));
            return static_cast<int>(IDOK);
        });
        run(kParaC, "2");
        // The responder is cleared so that later tests see the default boxes.
        wstest::setMessageBoxResponder(nullptr);

        EXPECT_EQ(texts, (Texts{"ERROR=17\nM30が二回以上あります。\n結合できません。", "ERROR=7\n結合処理に失敗しました。"}));
        // At the link error box both copies still exist. At the closing box they exist only when
        // the delete choice is not 1, which shows the deletion happens before that box.
        EXPECT_EQ(copiesAtBox, (std::vector<bool>{true, deleteChoice != 1}));
        EXPECT_EQ(qtest::fileExists(c.file("1pc")), deleteChoice != 1);
        EXPECT_EQ(qtest::fileExists(c.file("2pc")), deleteChoice != 1);
        EXPECT_FALSE(qtest::fileExists(c.file("pc")));  // no part of a linked file is left
        EXPECT_FALSE(qtest::dialogShown());
        EXPECT_TRUE(qtest::controlsSensitive());
    }
}

}  // namespace

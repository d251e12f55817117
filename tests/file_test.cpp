// Opening an NC file into the path field, and ending the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qv.h"
#include "run_fixture.h"

namespace {

using qtest::Boxes;

const char kTooLong[] = "ERROR=25\nファイルパスが長すぎます";

// Answers the file dialog once: records the folder it starts in and whether the
// controls were locked meanwhile, then confirms `chosen` or cancels (empty).
struct Dialog {
    std::string folder;
    bool lockedWhileShown = false;
    int shown = 0;
    Dialog(const std::string& chosen, long result) {
        wstest::setFileDialogResponder([this, chosen, result](const std::string& dirName, std::string& path) {
            ++shown;
            folder = dirName;
            lockedWhileShown = qtest::controlDet() == std::vector<int>{0, 0, 0, 0, 0};
            path = chosen;
            return result;
        });
    }
    ~Dialog() { wstest::setFileDialogResponder(nullptr); }
};

void openByButton() { wstest::click(newvbtn_001); }
void openByMenu() { ASSERT_TRUE(wstest::chooseMenuItem(newpull_001, "NCファイルを開く(O)")); }

TEST(File, DialogStartsInTheFolderOfThePath) {
    const struct {
        const char* path;
        const char* folder;
    } rows[] = {
        {"C:/data/part1.nc", "C:/data"}, {"D:\\work\\part.ncd", "D:\\work"}, {"C:/", "C:"},
        {"/x.nc", "/x.nc"},              {"", ""},                           {"a.nc", "a.nc"},
        {"/home/u/nc/a.nc", "/home/u/nc"},
    };
    for (const auto& row : rows) {
        for (auto open : {openByButton, openByMenu}) {
            SCOPED_TRACE(row.path);
            qtest::setText(newvifi_001, row.path);
            Boxes boxes;
            Dialog dialog("/elsewhere/b.nc", 0);  // cancelled
            open();
            EXPECT_EQ(dialog.shown, 1);
            EXPECT_EQ(dialog.folder, row.folder);
            EXPECT_TRUE(dialog.lockedWhileShown);
            EXPECT_EQ(qtest::text(newvifi_001), row.path);  // neither the folder step nor a cancel changes it
            EXPECT_TRUE(qtest::controlsSensitive());
            EXPECT_TRUE(boxes.calls().empty());
        }
    }
}

TEST(File, ChosenPathFillsThePathFieldWithin255Bytes) {
    const std::string dir = "/" + std::string(200, 'd') + "/";
    const struct {
        std::string chosen;
        std::string field;
    } rows[] = {
        {"/work/part.nc", "/work/part.nc"},
        {dir + std::string(255 - dir.size(), 'a'), dir + std::string(255 - dir.size(), 'a')},
        {dir + std::string(256 - dir.size(), 'a'), kTooLong},
        // A double-byte character counts two bytes: 256 in all ("あ", as the
        // file system names it in UTF-8).
        {dir + std::string(254 - dir.size(), 'a') + "\xE3\x81\x82", kTooLong},
        {"/work/\xE3\x81\x82.nc", "/work/あ.nc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chosen.size());
        for (auto open : {openByButton, openByMenu}) {
            qtest::setText(newvifi_001, "C:/old/a.nc");
            Boxes boxes;
            Dialog dialog(row.chosen, 1);
            open();
            EXPECT_EQ(qtest::text(newvifi_001), row.field);
            EXPECT_TRUE(boxes.calls().empty());
            EXPECT_TRUE(qtest::controlsSensitive());
        }
    }
}

// A file whose path Shift-JIS cannot hold is refused with a box and the path
// field keeps its text; no "?" stands in for the character, which would name
// another file (here one that exists).
TEST(File, PathThatShiftJisCannotHoldIsRefused) {
    const char kNotSjis[] =
        "ERROR=52\nファイルパスに使えない文字があります。\n・Shift-JISにない文字がファイル名やフォルダ名に入っていませんか？";
    qtest::TempDir dir;
    qtest::writeFile(dir.file("a?.nc"), "G00X1.\n");
    const std::string rows[] = {
        dir.file("a\xF0\x9F\x98\x80.nc"),  // an emoji
        dir.file("a\xE2\x9C\x93.nc"),       // a check mark
        dir.file("a\xE3\x80\x9C.nc"),       // the wave dash, which Shift-JIS gives back as a full-width tilde
        dir.file("a\xFF.nc"),                 // a byte that is no UTF-8 text
        "/caf\xC3\xA9/a.nc",                 // in a folder's name
    };
    for (const std::string& chosen : rows) {
        SCOPED_TRACE(chosen);
        for (auto open : {openByButton, openByMenu}) {
            qtest::setText(newvifi_001, "C:/old/a.nc");
            Boxes boxes;
            Dialog dialog(chosen, 1);
            open();
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{kNotSjis});
            EXPECT_EQ(qtest::text(newvifi_001), "C:/old/a.nc");
            EXPECT_TRUE(qtest::controlsSensitive());
        }
    }
}

TEST(File, ExitEndsTheProgramAtOnceWithoutSaving) {
    qtest::setText(newvifi_000, "123");  // an unsaved change
    EXPECT_EXIT(wstest::chooseMenuItem(newpull_001, "Quolvaneを終わる(X)"), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(qtest::fileExists("user.ini"));
}

}  // namespace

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
        // A double-byte character counts two bytes: 256 in all.
        {dir + std::string(254 - dir.size(), 'a') + "あ", kTooLong},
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

TEST(File, ExitEndsTheProgramAtOnceWithoutSaving) {
    qtest::setText(newvifi_000, "123");  // an unsaved change
    EXPECT_EXIT(wstest::chooseMenuItem(newpull_001, "Quolvaneを終わる(X)"), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(qtest::fileExists("user.ini"));
}

}  // namespace

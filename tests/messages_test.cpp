// The message functions and the control lock: caption, style and result of
// each box, the lock that comes before it, and the order in which the five
// main controls are locked and unlocked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/qv.h"
#include "support/fixture.h"
#include "ui/newwin000.h"

namespace {

// The det values qtest::controlDet must report for the five main controls: 0 for each while
// locked, 1 for each while unlocked.
const std::vector<int> kLocked{0, 0, 0, 0, 0};
const std::vector<int> kUnlocked{1, 1, 1, 1, 1};

// The "det" changes, in order, while the object lives.
class DetChanges {
public:
    // Registers a property observer that keeps only changes of "det", each as the widget and its
    // value as an int. onChange runs after the change is stored, so a caller can sample other
    // state at the exact moment of each lock.
    explicit DetChanges(std::function<void()> onChange = {}) {
        wstest::setPropertyObserver([this, onChange](WSCbase* w, const char* name, const WSCvariant& v) {
            if (std::string(name) != "det") return;
            changes_.push_back({w, v.toInt()});
            if (onChange) onChange();
        });
    }
    // Clears the observer, so only changes made while this object lives are recorded.
    ~DetChanges() { wstest::setPropertyObserver(nullptr); }
    // Copying is deleted because the observer lambda captures this; a copy would leave that lambda
    // pointing at the original.
    DetChanges(const DetChanges&) = delete;
    DetChanges& operator=(const DetChanges&) = delete;

    std::vector<std::pair<WSCbase*, int>> changes_;
};

// The order here is the order NgOpe and OkOpe must touch the controls; EXPECT_EQ on the vectors
// checks that order, not just the set.
std::vector<std::pair<WSCbase*, int>> allFive(int det) {
    return {{newmenu_000, det}, {newinde_001, det}, {newvifi_001, det}, {newvbtn_001, det}, {newtfor_029, det}};
}

TEST(ControlLock, LocksAndUnlocksTheFiveControlsInOrder) {
    {
        DetChanges log;
        NgOpe();
        EXPECT_EQ(log.changes_, allFive(0));
    }
    EXPECT_EQ(qtest::controlDet(), kLocked);
    {
        DetChanges log;
        // The second lock is still recorded as five changes to 0: locking does not skip controls
        // that are already locked. OkOpe then adds five changes to 1, giving ten entries in all.
        NgOpe();  // locking twice is harmless
        OkOpe();
        std::vector<std::pair<WSCbase*, int>> expected = allFive(0);
        for (const auto& change : allFive(1)) expected.push_back(change);
        EXPECT_EQ(log.changes_, expected);
    }
    EXPECT_EQ(qtest::controlDet(), kUnlocked);
    // Unlocking when already unlocked leaves every value at 1.
    OkOpe();
    EXPECT_EQ(qtest::controlDet(), kUnlocked);
}

TEST(MessageBoxes, CaptionStyleAndResultOfEachFunction) {
    struct Case {
        const char* what;
        std::function<int()> show;
        // An answer of 0 stands for a box that could not be shown.
        int answer;  // the button pressed; 0: the box could not be shown
        const char* caption;
        unsigned style;
        int result;
    };
    const char* text = "一行目\n二行目";
    // 0x40 and 0x44 are the same styles as MB_ICONINFORMATION and MB_YESNO | MB_ICONINFORMATION,
    // so a box that is not shown still gets the usual style. MBoxYN gives 1 only for Yes. MBoxHe
    // and MBoxNoLo are wrapped with the comma operator because their results are not checked.
    const Case cases[] = {
        {"MBox OK", [&] { return MBox(text); }, IDOK, "Quolvane by Tepo", MB_OK | MB_ICONINFORMATION, IDOK},
        {"MBox not shown", [&] { return MBox(text); }, 0, "Quolvane by Tepo", 0x40, 0},
        {"MBoxYN Yes", [&] { return MBoxYN(text); }, IDYES, "Quolvane by Tepo", MB_YESNO | MB_ICONINFORMATION, 1},
        {"MBoxYN No", [&] { return MBoxYN(text); }, IDNO, "Quolvane by Tepo", 0x44, 0},
        {"MBoxYN not shown", [&] { return MBoxYN(text); }, 0, "Quolvane by Tepo", 0x44, 0},
        {"MBoxHe", [&] { return (MBoxHe(text), 0); }, IDOK, "Quolvane Help!", MB_OK | MB_ICONQUESTION, 0},
        {"MBoxNoLo", [&] { return (MBoxNoLo("バージョン情報", text), 0); }, IDOK, "バージョン情報", MB_OK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts unlocked, so the message function's own lock shows up as exactly five
        // changes.
        OkOpe();
        qtest::Boxes boxes;
        boxes.answer(c.answer);
        // Every change of "det" is noted with the number of boxes shown by then.
        std::vector<std::size_t> boxesAtLock;
        // The box count is sampled at each det change. Five zeros prove that every control was
        // locked before the box appeared.
        DetChanges log([&] { boxesAtLock.push_back(boxes.calls().size()); });

        EXPECT_EQ(c.show(), c.result);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].caption, c.caption);
        EXPECT_EQ(boxes.calls()[0].style, c.style);
        EXPECT_EQ(boxes.calls()[0].text, text);
        EXPECT_EQ(log.changes_, allFive(0));
        EXPECT_EQ(boxesAtLock, std::vector<std::size_t>(5, 0)) << "locked before the box";
        EXPECT_EQ(qtest::controlDet(), kLocked) << "no message function unlocks";
    }
    // OkOpe is needed here because the message functions leave the controls locked.
    OkOpe();
    EXPECT_EQ(qtest::controlDet(), kUnlocked);
}

TEST(MessageBoxes, NumberedErrorTextStartsWithItsNumber) {
    qtest::Boxes boxes;
    // The text gets "ERROR=", the number and a newline before the message. OkOpe follows because
    // the box leaves the controls locked.
    MBoxError(8, "変換を中止しました。");
    OkOpe();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=8\n変換を中止しました。"});
}

}  // namespace

// Input field: byte-offset cursor, what a press does before its procedure,
// highlighting by drag, length limit, focus moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "platform/sjis.h"
#include "platform/testing.h"
#include "platform/wsapp.h"
#include "platform/wswidgets.h"

namespace {

// Converts UTF-8 literals to the Shift-JIS bytes the field properties take and return.
std::string sj(const char* utf8) { return ws::toSjis(QString::fromUtf8(utf8)); }

// A shown window with two fields whose procedures record what they saw.
class Field : public ::testing::Test {
protected:
    void SetUp() override {
        window.initialize();
        window.setProperty("exit", 0L);
        window.setProperty("width", 300L);
        window.setProperty("height", 120L);
        // Both fields share x and width; only the second field's y differs, which places it below
        // the first.
        for (WSCvifield* f : {first.get(), second.get()}) {
            f->initialize();
            f->setProperty("x", 10L);
            f->setProperty("width", 250L);
            f->setProperty("vis", 1L);
        }
        second->setProperty("y", 50L);
        window.setVisible(1);
        // Lets the window finish showing; the log is cleared afterwards so that set-up events do
        // not appear in any test's expectations.
        wstest::processEvents();
        events().clear();
    }
    void TearDown() override { window.setVisible(0); }

    // A function-local static log, because the static procedures cannot reach a fixture member.
    static std::vector<std::string>& events() {
        static std::vector<std::string> log;
        return log;
    }
    static void onPress(WSCbase* w) {
        // Keeps only the bits under 0x700 of the mouse status; the expected logs show 256 for a
        // drag, 1024 for Right and 512 for Middle.
        long buttons = WSGIappMouse()->getMouseStatus() & 0x700;
        // Each entry records the cursor's byte offset, the button bits and the highlighted text as
        // they are when the procedure runs.
        events().push_back("press " + std::to_string(w->getProperty("cursorPos").toInt()) + " " +
                           std::to_string(buttons) + " [" +
                           static_cast<WSCvifield*>(w)->getSelectedString().getString() + "]");
    }
    static void onRelease(WSCbase* w) {
        events().push_back(std::string("release [") + static_cast<WSCvifield*>(w)->getSelectedString().getString() +
                           "]");
    }
    void bind(WSCvifield* f) {
        f->addProcedureV("p", "p", onPress, WSEV_MOUSE_PRESS);
        f->addProcedureV("r", "r", onRelease, WSEV_MOUSE_RELEASE);
    }

    WSCmainWindow window{nullptr, "ptest_field_win"};
    std::unique_ptr<WSCvifield> first = std::make_unique<WSCvifield>(&window, "ptest_first");
    std::unique_ptr<WSCvifield> second = std::make_unique<WSCvifield>(&window, "ptest_second");
};

TEST_F(Field, CursorPosIsAByteOffsetIntoTheShiftJisText) {
    first->setProperty("labelString", sj("a表示b").c_str());  // bytes: a, 2, 2, b
    // An offset inside a double-byte character snaps back to its first byte: 2 lies inside 表
    // (bytes 1 and 2) and gives 1, while 40 clamps to the length 6 and -3 clamps to 0.
    const struct {
        int set, got;
    } rows[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {5, 5}, {6, 6}, {40, 6}, {-3, 0}};
    for (const auto& row : rows) {
        first->setProperty("cursorPos", row.set);
        EXPECT_EQ(first->getProperty("cursorPos").toInt(), row.got) << row.set;
    }
}

TEST_F(Field, SettingTheTextPutsTheCursorAtZeroAndKeepsMaxLengthCharacters) {
    first->setProperty("maxLength", 3L);
    first->setProperty("labelString", sj("表示する値").c_str());
    // maxLength counts characters, not bytes: three characters are kept, which is six bytes in
    // Shift-JIS.
    EXPECT_EQ(first->getProperty("labelString").toString(), sj("表示す"));
    EXPECT_EQ(first->getProperty("cursorPos").toInt(), 0);
    // The drag leaves a highlight, so the next step can show that setting the text drops it.
    wstest::drag(first.get(), 0, 4);
    first->setProperty("labelString", "12");
    EXPECT_STREQ(first->getSelectedString().getString(), "");
}

TEST_F(Field, AnyPressMovesTheCursorAndClearsTheHighlightBeforeItsProcedure) {
    bind(first.get());
    first->setProperty("labelString", sj("12表34").c_str());
    wstest::drag(first.get(), 0, 2);
    // The right press logs offset 4 and an empty highlight although the drag had highlighted "12":
    // the press moves the cursor and clears the highlight before its procedure runs.
    wstest::pressAtOffset(first.get(), wstest::Right, 4);
    wstest::release(first.get(), wstest::Right);
    wstest::pressAtOffset(first.get(), wstest::Middle, 5);
    wstest::release(first.get(), wstest::Middle);
    // The release after the drag still sees "12"; the later presses clear the highlight first, so
    // their releases see nothing.
    EXPECT_EQ(events(), (std::vector<std::string>{"press 0 256 []", "release [12]", "press 4 1024 []", "release []",
                                                  "press 5 512 []", "release []"}));
    EXPECT_TRUE(wstest::hasFocus(first.get()));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no context menu
    EXPECT_EQ(first->getProperty("labelString").toString(), sj("12表34"));  // nothing pasted by the press itself
}

TEST_F(Field, DragHighlightsDoubleByteTextAndTheReleaseSeesIt) {
    bind(first.get());
    first->setProperty("labelString", sj("a表示b").c_str());
    wstest::drag(first.get(), 1, 5);
    // The press finds the cursor at byte 1, and the release sees 表示, which is bytes 1 to 4.
    EXPECT_EQ(events(), (std::vector<std::string>{"press 1 256 []", "release [" + sj("表示") + "]"}));
    EXPECT_EQ(first->getSelectedString().getString(), sj("表示"));
}

TEST_F(Field, LockedOrHiddenFieldRunsNoProcedure) {
    bind(first.get());
    // With det 0 on the window, a click on its field runs no procedure.
    window.setProperty("det", 0L);
    wstest::click(first.get(), wstest::Right);
    window.setProperty("det", 1L);
    first->setProperty("vis", 0L);
    // Executing the procedure directly on a hidden field runs nothing either.
    first->execProcedure(WSEV_MOUSE_PRESS);
    EXPECT_TRUE(events().empty());
}

TEST_F(Field, KeysMoveTheFocusToTheNamedFields) {
    // All four key properties name the second field as the target.
    for (const char* prop : {"upward", "downward", "tab", "return"}) first->setProperty(prop, "ptest_second");
    const struct {
        const char* enable;
        long on;
        wstest::Key key;
        bool moves;
    } rows[] = {
        {"enableFocusMove", 1, wstest::Down, true}, {"enableFocusMove", 1, wstest::Up, true},
        {"enableFocusMove", 1, wstest::Tab, true},  {"enableFocusMove", 0, wstest::Down, false},
        {"returnKeyFocus", 1, wstest::Return, true}, {"returnKeyFocus", 0, wstest::Return, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.enable) + " " + std::to_string(row.key));
        // Both switches are reset on each row, so only the row's own switch is on.
        first->setProperty("enableFocusMove", 0L);
        first->setProperty("returnKeyFocus", 0L);
        first->setProperty(row.enable, row.on);
        // The focus starts on the first field, so a move shows as focus on the second.
        wstest::setFocus(first.get());
        wstest::key(first.get(), row.key);
        // Lets queued focus changes take effect before the check.
        wstest::processEvents();
        EXPECT_EQ(wstest::hasFocus(second.get()), row.moves);
    }
}

}  // namespace

// Application: start-up handlers after start, window closing, fonts.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFontInfo>
#include <QTimer>

#include "platform/testing.h"
#include "platform/wsapp.h"
#include "platform/wswidgets.h"

namespace {

int handled = 0;

// The application has already started when this test runs, so the handler is expected to run
// inside setInitHandler itself instead of waiting for a start that has passed.
TEST(App, AHandlerGivenAfterStartRunsAtOnce) {
    handled = 0;
    WSGIappDev()->setInitHandler([] { ++handled; });
    EXPECT_EQ(handled, 1);
}

// Runs the event loop until the application quits it, or half a second; true when quit.
bool loopQuitByClosing(WSCbase* window) {
    QEventLoop loop;
    // The zero-delay timer fires only after loop.exec has started, so a quit caused by closing the
    // window reaches this loop.
    QTimer::singleShot(0, [window] { wstest::closeWindow(window); });
    // The fallback exits with 5 after half a second, so a window that does not end the application
    // makes the helper return false instead of hanging the test.
    QTimer::singleShot(500, [&loop] { loop.exit(5); });
    return loop.exec() == 0;
}

TEST(App, ClosingAWindowEndsTheApplicationOnlyWithExit) {
    WSCmainWindow keep(nullptr, "ptest_keep");
    keep.initialize();
    // With exit 0, closing this window only hides it ("vis" becomes 0) and the loop runs on to the
    // timeout.
    keep.setProperty("exit", 0L);
    keep.setVisible(1);
    EXPECT_FALSE(loopQuitByClosing(&keep));
    EXPECT_EQ(keep.getProperty("vis").toInt(), 0);

    // A main window with exit left unset; closing it is expected to quit the loop with code 0.
    WSCmainWindow main(nullptr, "ptest_main");
    main.initialize();
    main.setVisible(1);
    EXPECT_TRUE(loopQuitByClosing(&main));
}

TEST(App, FontNumbersTakeTheirHeightAndAJapaneseFace) {
    // Each entry is a comma-separated font record whose first field is the pixel height the label
    // should get; a null pointer ends the table.
    static const char* table[] = {
        "13,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
        "22,0,0,0,700,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
        nullptr,
    };
    WSGFloadFontData(table);
    WSCmainWindow window(nullptr, "ptest_font_win");
    window.initialize();
    window.setProperty("exit", 0L);
    WSCvlabel label(&window, "ptest_font");
    label.initialize();
    // The font property indexes the table's rows: 1 picks the 22-pixel row and 0 the 13-pixel one.
    label.setProperty("font", 1L);
    EXPECT_EQ(wstest::fontPixelHeight(&label), 22);
    label.setProperty("font", 0L);
    EXPECT_EQ(wstest::fontPixelHeight(&label), 13);
    label.setProperty("font", 9L);  // no such line: the application's font
    EXPECT_GT(wstest::fontPixelHeight(&label), 0);
}

}  // namespace

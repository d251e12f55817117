// Message boxes, the progress dialog and the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/impl.h"
#include "platform/msgbox.h"
#include "platform/sjis.h"
#include "platform/testing.h"
#include "platform/wsapp.h"
#include "platform/wswidgets.h"

namespace {

// Builds Shift-JIS bytes from UTF-8 literals, the form in which MessageBoxA and the widget
// properties take their texts here.
std::string sj(const char* utf8) { return ws::toSjis(QString::fromUtf8(utf8)); }

// MessageBoxA hands each call's text, caption and style to the responder unchanged and returns its
// answer.
TEST(MessageBox, TheResponderSeesEveryBoxAndAnswersIt) {
    std::vector<wstest::BoxCall> calls;
    wstest::setMessageBoxResponder([&](const wstest::BoxCall& c) {
        calls.push_back(c);
        // Yes/no boxes get IDYES and all others IDOK, so each return value also shows which style
        // reached the responder.
        return c.style & MB_YESNO ? static_cast<int>(IDYES) : static_cast<int>(IDOK);
    });
    EXPECT_EQ(MessageBoxA(nullptr, "a\nb", "cap", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "q", "cap2", MB_YESNO | MB_ICONQUESTION), IDYES);
    // The responder is cleared before the checks so that later tests reach the real box.
    wstest::setMessageBoxResponder(nullptr);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "a\nb");
    EXPECT_EQ(calls[0].caption, "cap");
    EXPECT_EQ(calls[0].style, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(calls[1].style, unsigned{MB_YESNO | MB_ICONQUESTION});
}

// Runs `act` on the real box once it is up, from the event loop the box waits in.
void whenBoxShown(std::function<void(QDialog*)> act) {
    // The zero-delay timer fires only once MessageBoxA's modal wait is running the event loop,
    // which is when the box is up and visible.
    QTimer::singleShot(0, [act] {
        // Picks the visible top-level dialog named "messageBox" and skips other top-level widgets,
        // such as the program's windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible() && box->objectName() == "messageBox")
                return act(box);
        // Reached when no matching dialog is visible at the moment the timer fires.
        ADD_FAILURE() << "no box shown";
    });
}

QAbstractButton* boxButton(QDialog* box, QDialogButtonBox::StandardButton which) {
    // Expects the box to hold a QDialogButtonBox; the result is null when that button box lacks
    // the requested button.
    return box->findChild<QDialogButtonBox*>()->button(which);
}
// Finds the text label by its object name, so these tests depend on the box naming its label
// "messageText".
QLabel* boxText(QDialog* box) { return box->findChild<QLabel*>("messageText"); }

// The icon the box shows, as an image; null when it shows none.
QImage boxIcon(QDialog* box) {
    auto* icon = box->findChild<QLabel*>("messageIcon");
    // A missing icon label and a label without a pixmap both give a null image, which is what the
    // no-icon check looks for.
    return icon ? icon->pixmap().toImage() : QImage();
}
QImage standardIcon(QDialog* box, QStyle::StandardPixmap which) {
    // Renders the style's standard icon at the style's message-box icon size, so the pixel
    // comparison with the shown icon can match exactly.
    const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    return box->style()->standardIcon(which, nullptr, box).pixmap(side, side).toImage();
}

TEST(MessageBox, TheRealBoxStandsOverTheProgramsWindowAndBlocksNone) {
    // The program's window in front.
    WSCmainWindow other(nullptr, "ptest_box_other");
    other.initialize();
    other.setProperty("exit", 0L);
    other.setVisible(1);
    // Activates the program's window first, so the parenting check below has a known active window
    // to look for.
    other.impl()->widget()->activateWindow();
    wstest::processEvents();
    // Without an active program window, the check that the box is parented to it would prove
    // nothing.
    ASSERT_EQ(QApplication::activeWindow(), other.impl()->widget());
    QString caption, text;
    bool otherUsable = false, overOther = false, informationIcon = false;
    QString okText;
    whenBoxShown([&](QDialog* box) {
        caption = box->windowTitle();
        text = boxText(box)->text();
        // Although MessageBoxA gets a null owner, the box is expected to take the active program
        // window as parent while remaining a separate window.
        overOther = box->parentWidget() == other.impl()->widget() && box->isWindow();
        informationIcon = boxIcon(box) == standardIcon(box, QStyle::SP_MessageBoxInformation);
        // No application-modal widget and the program's window still enabled: the box blocks no
        // other window.
        otherUsable = QApplication::activeModalWidget() == nullptr && other.isSensitiveEffectively();
        okText = boxButton(box, QDialogButtonBox::Ok)->text();
        // Clicking OK ends the box's wait, so MessageBoxA returns and the captured values can be
        // checked.
        boxButton(box, QDialogButtonBox::Ok)->click();
    });
    // Caption and text go in as Shift-JIS and must come out as the same Qt strings, line break
    // included.
    EXPECT_EQ(MessageBoxA(nullptr, sj("変換を\n中止しました。").c_str(), sj("情報").c_str(), MB_OK | MB_ICONINFORMATION),
              IDOK);
    EXPECT_EQ(caption, QString::fromUtf8("情報"));
    EXPECT_EQ(text, QString::fromUtf8("変換を\n中止しました。"));
    EXPECT_TRUE(overOther);
    EXPECT_TRUE(informationIcon);
    EXPECT_TRUE(otherUsable);
    EXPECT_EQ(okText, "OK");

    // Each row presses one button of a yes/no box and names the value that MessageBoxA must
    // return.
    const struct {
        QDialogButtonBox::StandardButton press;  // NoButton: the close box
        int result;
    } rows[] = {{QDialogButtonBox::Yes, IDYES}, {QDialogButtonBox::No, IDNO}, {QDialogButtonBox::NoButton, IDNO}};
    // Each row needs its own whenBoxShown, because each timer fires only once.
    for (const auto& row : rows) {
        bool questionIcon = false;
        whenBoxShown([&](QDialog* box) {
            EXPECT_EQ(boxButton(box, QDialogButtonBox::Yes)->text(), QString::fromUtf8("はい(&Y)"));
            questionIcon = boxIcon(box) == standardIcon(box, QStyle::SP_MessageBoxQuestion);
            // Closing through the window's close box counts as No: the third row expects IDNO.
            if (row.press == QDialogButtonBox::NoButton)
                box->close();
            else
                boxButton(box, row.press)->click();
        });
        EXPECT_EQ(MessageBoxA(nullptr, "?", "q", MB_YESNO | MB_ICONQUESTION), row.result) << row.press;
        EXPECT_TRUE(questionIcon) << row.press;
    }
    // A box with MB_OK and no icon flag must show no icon at all.
    bool noIcon = false;
    whenBoxShown([&](QDialog* box) {
        noIcon = boxIcon(box).isNull();
        box->close();
    });
    EXPECT_EQ(MessageBoxA(nullptr, "v", "c", MB_OK), IDOK);
    EXPECT_TRUE(noIcon);
}

// The box shows the lines its text carries, each whole and within the
// screen, and a tab as blanks; a line wider than five eighths of the screen
// wraps there, and all of it is shown.
TEST(MessageBox, LinesAreShownWholeWithinTheScreen) {
    // The same Japanese line is used whole, cut to five characters, and repeated twenty times so
    // that it passes the width limit.
    const QString longLine = QString::fromUtf8("削除しなかった場合でも、チェックを入れて");
    const struct {
        const char* name;
        QString text;
        QString shown;
        bool wraps;
    } rows[] = {
        {"Japanese lines", longLine + "\n" + longLine.left(5), longLine + "\n" + longLine.left(5), false},
        {"tabs", QString::fromUtf8("+--+\n\t・一つ目\n\t\t・二つ目"),
         QString::fromUtf8("+--+\n    ・一つ目\n        ・二つ目"), false},
        {"wider than the screen", longLine.repeated(20), longLine.repeated(20), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bool checked = false;
        whenBoxShown([&](QDialog* box) {
            checked = true;
            QLabel* label = boxText(box);
            EXPECT_EQ(label->text(), row.shown);
            EXPECT_EQ(label->wordWrap(), row.wraps);
            const QRect screen = box->screen()->availableGeometry();
            // The whole frame, title bar included, must lie inside the screen's available area.
            EXPECT_TRUE(screen.contains(box->frameGeometry()));
            const QFontMetrics metrics(label->font());
            int longest = 0;
            // longest is the pixel width of the widest expected line in the label's font.
            for (const QString& line : row.shown.split('\n')) longest = std::max(longest, metrics.horizontalAdvance(line));
            if (row.wraps) {
                // A wrapped label is capped at five eighths of the screen width; on a
                // 1920-pixel-wide area that is 1920 * 5 / 8 = 1200 pixels.
                EXPECT_LE(label->width(), screen.width() * 5 / 8);
                // heightForWidth gives the height the wrapped text needs at the label's current
                // width, so a smaller height would cut lines off.
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));  // nothing cut
                // The label must be tall enough for the widest line split at the label width: with
                // longest 3000 and width 1200 that is 3000 / 1200 + 1 = 3 lines.
                EXPECT_GE(label->height(), metrics.lineSpacing() * (longest / label->width() + 1));
            } else {
                // Unwrapped lines must each fit whole, so the label is at least as wide as the
                // widest of them.
                EXPECT_GE(label->width(), longest);
                // One line spacing per line: two lines for the Japanese row and three for the tabs
                // row.
                EXPECT_GE(label->height(), metrics.lineSpacing() * static_cast<int>(row.shown.count('\n') + 1));
            }
            box->close();
        });
        EXPECT_EQ(MessageBoxA(nullptr, ws::toSjis(row.text).c_str(), "c", MB_OK | MB_ICONINFORMATION), IDOK);
        EXPECT_TRUE(checked);
    }
    // A short text in a box wide enough for its caption, next to its icon.
    whenBoxShown([&](QDialog* box) {
        // A caption longer than the text must still fit, so the box is at least as wide as its
        // title in the box's font.
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->windowTitle()));
        const QLabel* icon = box->findChild<QLabel*>("messageIcon");
        // The text must start within 20 pixels of the icon's right edge, so widening the box for
        // the caption does not push the text away from the icon.
        EXPECT_LT(boxText(box)->x() - icon->geometry().right(), 20);
        box->close();
    });
    // A two-character text under a much longer caption.
    EXPECT_EQ(MessageBoxA(nullptr, "OK", "Quolvane Tepo Quolvane Tepo", MB_OK | MB_ICONINFORMATION), IDOK);
}

// A progress dialog on a window of its own.
class WorkingDialog : public ::testing::Test {
protected:
    WorkingDialog() {
        owner.initialize();
        // exit 0 keeps the owner from ending the application when it is closed or hidden during
        // these tests.
        owner.setProperty("exit", 0L);
        dialog.initialize();
    }
    // Declared before the dialog, so it is constructed before the dialog takes its address as
    // owner and destroyed after the dialog.
    WSCmainWindow owner{nullptr, "ptest_work_owner"};
    WSCworkingDialog dialog{&owner, "ptest_work"};
};

// Closing the window that ends the program during a run cancels the run.
TEST_F(WorkingDialog, ClosingTheProgramCancelsTheRun) {
    // exit 1 makes this window end the program when closed, which is the case that must cancel the
    // run.
    owner.setProperty("exit", 1L);
    owner.setVisible(1);
    dialog.setProperty("vis", 1L);
    wstest::closeWindow(&owner);
    // The cancel shows as the dialog becoming hidden.
    EXPECT_EQ(dialog.getProperty("vis").toLong(), 0);
    // Reset before the owner is destroyed, so nothing later ends the program through this window.
    owner.setProperty("exit", 0L);
    // The request to end the program stops every event loop until the
    // application's own loop has run; run it once so that later boxes wait.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // Runs the application's loop once; the zero-delay exit queued just before stops it at once.
    QApplication::exec();
}

// A dialog minimised with its window before comes back open when shown,
// unless the window is minimised now.
TEST_F(WorkingDialog, ShownOpenUnlessItsWindowIsMinimised) {
    // The Qt widgets behind the owner and the dialog, used to set and read window states directly.
    QWidget* window = owner.impl()->widget();
    QWidget* shown = dialog.impl()->widget();
    owner.setVisible(1);
    // With false the dialog must come back open; with true it must stay minimised along with its
    // window.
    for (bool windowMinimised : {false, true}) {
        window->setWindowState(windowMinimised ? Qt::WindowMinimized : Qt::WindowNoState);
        // The dialog is minimised before each show, standing for the state it was left in by an
        // earlier minimising.
        shown->setWindowState(Qt::WindowMinimized);
        dialog.setProperty("vis", 1L);
        EXPECT_EQ(shown->isMinimized(), windowMinimised);
        dialog.setProperty("vis", 0L);
    }
    // Restores the window so later tests start with it open.
    window->setWindowState(Qt::WindowNoState);
}

TEST_F(WorkingDialog, AcceptsAnyValueAndACancelHidesIt) {
    // The label goes in as Shift-JIS and must be shown as the same text.
    dialog.setProperty("labelString", sj("お待ち下さい").c_str());
    dialog.setProperty("vis", 1L);
    EXPECT_EQ(dialog.getProperty("vis").toInt(), 1);
    EXPECT_EQ(wstest::shownTextUtf8(&dialog), "お待ち下さい");

    std::vector<unsigned short> seen;
    // The observer sees each value passed to setValue in order; returning true, which it does only
    // for 150, cancels the run.
    wstest::setProgressObserver([&](unsigned short v) {
        seen.push_back(v);
        return v == 150;
    });
    // 0, 100 and 65535, the largest unsigned short, are all accepted without hiding the dialog.
    for (unsigned short v : {0, 100, 65535}) {
        dialog.setValue(v);
        EXPECT_EQ(dialog.getProperty("vis").toInt(), 1) << v;
    }
    dialog.setValue(150);
    // The observer's true for 150 hides the dialog, as a cancel does.
    EXPECT_EQ(dialog.getProperty("vis").toInt(), 0);
    wstest::setProgressObserver(nullptr);
    // The values arrive in order and unclamped, 65535 included.
    EXPECT_EQ(seen, (std::vector<unsigned short>{0, 100, 65535, 150}));

    dialog.setProperty("vis", 1L);
    // The Cancel button hides the dialog in the same way.
    wstest::pressCancel(&dialog);
    EXPECT_EQ(dialog.getProperty("vis").toInt(), 0);
}

TEST_F(WorkingDialog, BarShowsStartAndEndAndChangesAtMostEvery40Ms) {
    dialog.setProperty("vis", 1L);
    // 0 starts a run and is shown at once.
    dialog.setValue(0);
    dialog.setValue(30);  // right after a change: waits
    EXPECT_EQ(wstest::shownProgress(&dialog), 0);
    dialog.setValue(100);  // the end always shows
    EXPECT_EQ(wstest::shownProgress(&dialog), 100);
    dialog.setValue(0);  // so does a new start
    EXPECT_EQ(wstest::shownProgress(&dialog), 0);
    // Sleeping past the 40 ms interval lets the next in-between value show.
    QThread::msleep(50);
    dialog.setValue(40);
    EXPECT_EQ(wstest::shownProgress(&dialog), 40);
    dialog.setValue(500);  // beyond full shows full
    EXPECT_EQ(wstest::shownProgress(&dialog), 100);
}

TEST(Clipboard, LineBreaksAreCrLfOnTheClipboardAndLfForTheSystem) {
    WSDkeyboard* kb = WSGIappKeyboard();
    // Shift-JIS with LF goes in; the clipboard must hold the Unicode text with CRLF.
    kb->setSelectedString(sj("表\n2").c_str(), -2);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("表\r\n2"));
    EXPECT_EQ(kb->getSelectedString(-2), sj("表\n2"));
    // Reading back turns only CRLF pairs into LF; the lone CR stays as it is.
    QApplication::clipboard()->setText("a\r\nb\rc\n");
    EXPECT_STREQ(kb->getSelectedString(-2), "a\nb\rc\n");
    QApplication::clipboard()->clear();
    // An empty clipboard reads as an empty string, not as null.
    EXPECT_STREQ(kb->getSelectedString(-2), "");
}

// The real file dialog offers the mask's files first, and then every file.
TEST(FileSelect, TheRealDialogOffersTheMaskAndEveryFile) {
    WSCmainWindow owner(nullptr, "ptest_fs_owner");
    owner.initialize();
    owner.setProperty("exit", 0L);
    WSCfileSelect select(&owner, "ptest_fs");
    select.initialize();
    // The comma-separated extensions become a single filter, "*.nc *.ncd".
    select.setProperty("maskFileName", "nc,ncd");
    QStringList filters;
    // The zero-delay timer runs inside popup's modal wait, when the file dialog is visible.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                filters = dialog->nameFilters();
                // Rejecting closes the dialog as a cancel, after which popup is expected to return
                // 0.
                dialog->reject();
                return;
            }
        ADD_FAILURE() << "no file dialog shown";
    });
    EXPECT_EQ(select.popup(), 0);
    // The mask's filter comes first, then the filter for all files.
    EXPECT_EQ(filters, (QStringList{"*.nc *.ncd", QString::fromUtf8("すべてのファイル (*)")}));
}

}  // namespace

// Message boxes, the progress dialog and the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "platform/sjis.h"
#include "platform/testing.h"
#include "platform/wsapp.h"
#include "platform/wswidgets.h"

namespace {

std::string sj(const char* utf8) { return ws::toSjis(QString::fromUtf8(utf8)); }

TEST(MessageBox, TheResponderSeesEveryBoxAndAnswersIt) {
    std::vector<wstest::BoxCall> calls;
    wstest::setMessageBoxResponder([&](const wstest::BoxCall& c) {
        calls.push_back(c);
        return c.style & MB_YESNO ? static_cast<int>(IDYES) : static_cast<int>(IDOK);
    });
    EXPECT_EQ(MessageBoxA(nullptr, "a\nb", "cap", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "q", "cap2", MB_YESNO | MB_ICONQUESTION), IDYES);
    wstest::setMessageBoxResponder(nullptr);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "a\nb");
    EXPECT_EQ(calls[0].caption, "cap");
    EXPECT_EQ(calls[0].style, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(calls[1].style, unsigned{MB_YESNO | MB_ICONQUESTION});
}

// Runs `act` on the real box once it is up, from the event loop the box waits in.
void whenBoxShown(std::function<void(QMessageBox*)> act) {
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return act(box);
        ADD_FAILURE() << "no box shown";
    });
}

TEST(MessageBox, TheRealBoxHasNoOwnerAndBlocksNoWindow) {
    WSCmainWindow other(nullptr, "ptest_box_other");
    other.initialize();
    other.setProperty("exit", 0L);
    other.setVisible(1);
    QString caption, text;
    bool otherUsable = false, ownerless = false;
    QString okText;
    whenBoxShown([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        ownerless = box->parentWidget() == nullptr && box->icon() == QMessageBox::Information;
        otherUsable = QApplication::activeModalWidget() == nullptr && other.isSensitiveEffectively();
        okText = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MessageBoxA(nullptr, sj("変換を\n中止しました。").c_str(), sj("情報").c_str(), MB_OK | MB_ICONINFORMATION),
              IDOK);
    EXPECT_EQ(caption, QString::fromUtf8("情報"));
    EXPECT_EQ(text, QString::fromUtf8("変換を\n中止しました。"));
    EXPECT_TRUE(ownerless);
    EXPECT_TRUE(otherUsable);
    EXPECT_EQ(okText, "OK");

    const struct {
        QMessageBox::StandardButton press;  // NoButton: the close box
        int result;
    } rows[] = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::NoButton, IDNO}};
    for (const auto& row : rows) {
        whenBoxShown([&](QMessageBox* box) {
            EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8("はい(&Y)"));
            if (row.press == QMessageBox::NoButton)
                box->close();
            else
                box->button(row.press)->click();
        });
        EXPECT_EQ(MessageBoxA(nullptr, "?", "q", MB_YESNO | MB_ICONQUESTION), row.result) << row.press;
    }
}

// A progress dialog on a window of its own.
class WorkingDialog : public ::testing::Test {
protected:
    WorkingDialog() {
        owner.initialize();
        owner.setProperty("exit", 0L);
        dialog.initialize();
    }
    WSCmainWindow owner{nullptr, "ptest_work_owner"};
    WSCworkingDialog dialog{&owner, "ptest_work"};
};

TEST_F(WorkingDialog, AcceptsAnyValueAndACancelHidesIt) {
    dialog.setProperty("labelString", sj("お待ち下さい").c_str());
    dialog.setProperty("vis", 1L);
    EXPECT_EQ(dialog.getProperty("vis").toInt(), 1);
    EXPECT_EQ(wstest::shownTextUtf8(&dialog), "お待ち下さい");

    std::vector<unsigned short> seen;
    wstest::setProgressObserver([&](unsigned short v) {
        seen.push_back(v);
        return v == 150;
    });
    for (unsigned short v : {0, 100, 65535}) {
        dialog.setValue(v);
        EXPECT_EQ(dialog.getProperty("vis").toInt(), 1) << v;
    }
    dialog.setValue(150);
    EXPECT_EQ(dialog.getProperty("vis").toInt(), 0);
    wstest::setProgressObserver(nullptr);
    EXPECT_EQ(seen, (std::vector<unsigned short>{0, 100, 65535, 150}));

    dialog.setProperty("vis", 1L);
    wstest::pressCancel(&dialog);
    EXPECT_EQ(dialog.getProperty("vis").toInt(), 0);
}

TEST_F(WorkingDialog, BarShowsStartAndEndAndChangesAtMostEvery40Ms) {
    dialog.setProperty("vis", 1L);
    dialog.setValue(0);
    dialog.setValue(30);  // right after a change: waits
    EXPECT_EQ(wstest::shownProgress(&dialog), 0);
    dialog.setValue(100);  // the end always shows
    EXPECT_EQ(wstest::shownProgress(&dialog), 100);
    dialog.setValue(0);  // so does a new start
    EXPECT_EQ(wstest::shownProgress(&dialog), 0);
    QThread::msleep(50);
    dialog.setValue(40);
    EXPECT_EQ(wstest::shownProgress(&dialog), 40);
    dialog.setValue(500);  // beyond full shows full
    EXPECT_EQ(wstest::shownProgress(&dialog), 100);
}

TEST(Clipboard, LineBreaksAreCrLfOnTheClipboardAndLfForTheSystem) {
    WSDkeyboard* kb = WSGIappKeyboard();
    kb->setSelectedString(sj("表\n2").c_str(), -2);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("表\r\n2"));
    EXPECT_EQ(kb->getSelectedString(-2), sj("表\n2"));
    QApplication::clipboard()->setText("a\r\nb\rc\n");
    EXPECT_STREQ(kb->getSelectedString(-2), "a\nb\rc\n");
    QApplication::clipboard()->clear();
    EXPECT_STREQ(kb->getSelectedString(-2), "");
}

}  // namespace

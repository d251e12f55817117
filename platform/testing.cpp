// Test seams: responders, observers and real Qt input on the real widgets.
#include "platform/testing.h"

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QtTest/QTest>

#include "platform/appstate.h"
#include "platform/dialogs.h"
#include "platform/field.h"
#include "platform/impl.h"
#include "platform/menu.h"
#include "platform/sjis.h"
#include "platform/wswidgets.h"

namespace ws {

wstest::PropertyObserver& propertyObserver() {
    static wstest::PropertyObserver observer;
    return observer;
}
wstest::BoxResponder& boxResponder() {
    static wstest::BoxResponder responder;
    return responder;
}
wstest::ProgressObserver& progressObserver() {
    static wstest::ProgressObserver observer;
    return observer;
}
wstest::FileDialogResponder& fileDialogResponder() {
    static wstest::FileDialogResponder responder;
    return responder;
}

}  // namespace ws

namespace wstest {
namespace {

Qt::MouseButton qtButton(Button b) {
    static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton};
    return buttons[b];
}

QPoint pointIn(QWidget* w, int x, int y) {
    return (x < 0 || y < 0) ? w->rect().center() : QPoint(x, y);
}

// Point of a byte offset of the field's text: the cursor's place there.
QPoint pointOfOffset(WSCvifield* field, int offset) {
    auto* edit = static_cast<ws::FieldEdit*>(field->impl()->widget());
    return edit->pointOfChar(ws::charOfSjisOffset(edit->text(), offset));
}

}  // namespace

void setMessageBoxResponder(BoxResponder responder) { ws::boxResponder() = std::move(responder); }
void setProgressObserver(ProgressObserver observer) { ws::progressObserver() = std::move(observer); }
void setFileDialogResponder(FileDialogResponder responder) { ws::fileDialogResponder() = std::move(responder); }
void setPropertyObserver(PropertyObserver observer) { ws::propertyObserver() = std::move(observer); }

void startApplication(int argc, char** argv) {
    static int count = argc;  // QApplication keeps a reference to it
    ws::startUp(count, argv);
}

void processEvents() { QApplication::processEvents(); }

void press(WSCbase* w, Button b, int x, int y) {
    QWidget* qw = w->impl()->widget();
    QTest::mousePress(qw, qtButton(b), Qt::NoModifier, pointIn(qw, x, y));
}

void release(WSCbase* w, Button b, int x, int y) {
    QWidget* qw = w->impl()->widget();
    QTest::mouseRelease(qw, qtButton(b), Qt::NoModifier, pointIn(qw, x, y));
}

void releaseOver(WSCbase* pressed, WSCbase* over, Button b) {
    QWidget* from = pressed->impl()->widget();
    QWidget* to = over->impl()->widget();
    QTest::mouseRelease(from, qtButton(b), Qt::NoModifier, from->mapFromGlobal(to->mapToGlobal(to->rect().center())));
}

void click(WSCbase* w, Button b) {
    press(w, b);
    release(w, b);
}

void drag(WSCvifield* field, int from, int to) {
    QWidget* qw = field->impl()->widget();
    QPoint a = pointOfOffset(field, from), z = pointOfOffset(field, to);
    QTest::mousePress(qw, Qt::LeftButton, Qt::NoModifier, a);
    // A move event with the left button held, as the window system sends it.
    QMouseEvent move(QEvent::MouseMove, z, qw->mapToGlobal(z), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(qw, &move);
    QTest::mouseRelease(qw, Qt::LeftButton, Qt::NoModifier, z);
}

void pressAtOffset(WSCvifield* field, Button b, int offset) {
    QWidget* qw = field->impl()->widget();
    QTest::mousePress(qw, qtButton(b), Qt::NoModifier, pointOfOffset(field, offset));
}

void key(WSCbase* w, Key k) {
    static constexpr Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down};
    QTest::keyClick(w->impl()->widget(), keys[k]);
}

void setFocus(WSCbase* w) {
    QWidget* qw = w->impl()->widget();
    qw->activateWindow();
    qw->setFocus(Qt::OtherFocusReason);
}

bool hasFocus(WSCbase* w) { return w->impl()->widget()->hasFocus(); }

bool chooseMenuItem(WSCpulldownMenu* menu, const char* label) {
    QMenu* qmenu = ws::menuOf(menu);
    QWidget* title = menu->impl()->widget();
    if (!qmenu || !title->isEnabled() || !title->isVisible()) return false;
    QString wanted = ws::fromSjis(label ? label : "");
    for (QAction* a : qmenu->actions()) {
        if (a->isSeparator() || !a->isEnabled() || a->data().toString() != wanted) continue;
        a->trigger();
        return true;
    }
    return false;
}

void clickTab(WSCindexForm* form, int page) {
    QTabBar* bar = form->impl()->widget()->findChild<QTabBar*>();
    if (!bar || page < 0 || page >= bar->count()) return;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
}

void pressCancel(WSCworkingDialog* dialog) { ws::cancelWorking(dialog); }

int shownProgress(WSCworkingDialog* dialog) { return ws::shownProgress(dialog); }

void closeWindow(WSCbase* window) {
    window->impl()->widget()->close();
}

Rect geometry(WSCbase* w) {
    QRect r = w->impl()->widget()->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void resize(WSCbase* window, int width, int height) {
    window->impl()->widget()->resize(width, height);
    QApplication::processEvents();
}

bool renderToPng(WSCbase* window, const char* path) {
    return window->impl()->widget()->grab().save(QString::fromLocal8Bit(path), "PNG");
}

std::string shownTextUtf8(WSCbase* w) {
    QByteArray utf8 = w->impl()->peer().shownText().toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

std::vector<TextFit> textFits(WSCbase* w) {
    std::vector<TextFit> fits;
    for (const ws::TextRoom& r : w->impl()->peer().textRooms()) {
        const QFontMetrics metrics(r.font);
        // The height of the ink: a line's leading may be cut, its glyphs not.
        const QByteArray utf8 = r.text.toUtf8();
        fits.push_back({std::string(utf8.constData(), static_cast<size_t>(utf8.size())),
                        metrics.horizontalAdvance(r.text), metrics.tightBoundingRect(r.text).height(),
                        r.room.width(), r.room.height()});
    }
    return fits;
}

std::vector<WSCbase*> descendants(WSCbase* w) {
    std::vector<WSCbase*> all;
    for (WSCbase* child : w->impl()->children) {
        all.push_back(child);
        for (WSCbase* inner : descendants(child)) all.push_back(inner);
    }
    return all;
}

int fontPixelHeight(WSCbase* w) {
    QFont f = w->impl()->widget()->font();
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

}  // namespace wstest

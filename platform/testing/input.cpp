// Test seams: mouse, key and tab input as real Qt events on the real
// widgets (Qt Test), so that they go through the same dispatch as a user's.
// Built into the test programs only, never into the shipped program.
#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QtTest/QTest>

#include "platform/field.h"
#include "platform/impl.h"
#include "platform/sjis.h"
#include "platform/testing.h"
#include "platform/wswidgets.h"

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

void clickTab(WSCindexForm* form, int page) {
    QTabBar* bar = form->impl()->widget()->findChild<QTabBar*>();
    if (!bar || page < 0 || page >= bar->count()) return;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
}

}  // namespace wstest

// Test seams: responders and observers, the application, and what the
// widgets show. The input as real Qt events is in platform/testing/input.cpp.
#include "platform/testing.h"

#include <QApplication>
#include <QMenu>

#include "platform/appstate.h"
#include "platform/dialogs.h"
#include "platform/impl.h"
#include "platform/menu.h"
#include "platform/sjis.h"
#include "platform/wswidgets.h"

namespace ws {

// Each seam is a function-local static object, so it exists from first use regardless of
// initialisation order. The wstest setters below assign into these same objects.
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

void setMessageBoxResponder(BoxResponder responder) { ws::boxResponder() = std::move(responder); }
void setProgressObserver(ProgressObserver observer) { ws::progressObserver() = std::move(observer); }
void setFileDialogResponder(FileDialogResponder responder) { ws::fileDialogResponder() = std::move(responder); }
void setPropertyObserver(PropertyObserver observer) { ws::propertyObserver() = std::move(observer); }

void startApplication(int argc, char** argv) {
    // The static outlives this call, as Qt requires. It is initialised only once, so a later call
    // passes the first call's argc.
    static int count = argc;  // QApplication keeps a reference to it
    ws::startUp(count, argv);
}

void processEvents() { QApplication::processEvents(); }

void setFocus(WSCbase* w) {
    QWidget* qw = w->impl()->widget();
    // The window is activated first so that the focus request lands in an active window.
    qw->activateWindow();
    qw->setFocus(Qt::OtherFocusReason);
}

bool hasFocus(WSCbase* w) { return w->impl()->widget()->hasFocus(); }

bool chooseMenuItem(WSCpulldownMenu* menu, const char* label) {
    QMenu* qmenu = ws::menuOf(menu);
    QWidget* title = menu->impl()->widget();
    // An absent menu, or a title that is disabled or hidden, fails just as it would for a user who
    // cannot open the menu.
    if (!qmenu || !title->isEnabled() || !title->isVisible()) return false;
    // Matching uses each action's data, not its displayed text. A null label is compared as an
    // empty one.
    QString wanted = ws::fromSjis(label ? label : "");
    for (QAction* a : qmenu->actions()) {
        // Separators and disabled items are skipped, and only the first enabled match is
        // triggered.
        if (a->isSeparator() || !a->isEnabled() || a->data().toString() != wanted) continue;
        a->trigger();
        return true;
    }
    return false;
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
    // Pending events are processed so that the resize and the relayout of children have happened
    // before the caller looks at geometry.
    QApplication::processEvents();
}

bool renderToPng(WSCbase* window, const char* path) {
    // The path is read in the local 8-bit encoding, not as Shift-JIS.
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

// The walk is depth-first, with each child followed by its own descendants. For children A
// (holding B) and C, the result is A, B, C.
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
    // A font sized in points reports a pixelSize of -1, so QFontInfo gives the pixel size it
    // actually resolved to.
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

}  // namespace wstest

// Top-level windows and the plain modal dialog.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>

#include "platform/impl.h"
#include "platform/peers.h"
#include "platform/sjis.h"
#include "platform/wswidgets.h"

namespace ws {
namespace {

// Closing by the window manager: "exit" 1 ends the application, else the
// window is only hidden. A window cannot be made smaller than it was first
// shown, which would hide its controls.
class WindowWidget : public Hosted<QWidget> {
public:
    explicit WindowWidget(WSCbase* owner) : Hosted<QWidget>(owner, nullptr) {
        setProperty(kProgramWindow, true);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->accept();
        if (owner_->impl()->number("exit") == 0) return;
        // A run in progress stops as its cancel stops it, so that no file
        // is finished after the user closed the program.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->property(kProgressDialog).toBool() && w->isVisible()) w->hide();
        QCoreApplication::exit(0);
    }
    void showEvent(QShowEvent* e) override {
        Hosted<QWidget>::showEvent(e);
        if (!sizeKept_) setMinimumSize(size());
        sizeKept_ = true;
    }

private:
    bool sizeKept_ = false;
};

// A window or dialog: its caption is "titleString", and "vis" reads whether
// it is actually on the screen (the user may have closed or cancelled it).
class TopLevelPeer : public Peer {
public:
    using Peer::Peer;
    bool isTopLevel() const override { return true; }
    void apply(const std::string& name, const WSCvariant& v) override {
        if (name == "titleString") widget_->setWindowTitle(fromSjis(v.toString()));
        else if (name == "exit") widget_->setProperty(kEndsProgram, v.toLong() != 0);
    }
    bool live(const std::string& name, WSCvariant& out) const override {
        if (name != "vis") return false;
        out = WSCvariant(widget_->isVisible() ? 1L : 0L);
        return true;
    }
    QString shownText() const override { return widget_->windowTitle(); }
};

class WindowPeer : public TopLevelPeer {
public:
    explicit WindowPeer(WSCbase* owner) : TopLevelPeer(owner) {
        widget_ = new WindowWidget(owner);
        widget_->setProperty(kEndsProgram, owner->impl()->number("exit") != 0);
    }
};

class DialogPeer : public TopLevelPeer {
public:
    explicit DialogPeer(WSCbase* owner) : TopLevelPeer(owner) {
        widget_ = new Hosted<QDialog>(owner, dialogParent(owner));
    }
};

}  // namespace

QWidget* dialogParent(WSCbase* owner) {
    QWidget* p = parentWidgetOf(owner);
    return p ? p->window() : nullptr;
}

std::unique_ptr<Peer> makeWindowPeer(WSCbase* owner) { return std::make_unique<WindowPeer>(owner); }
std::unique_ptr<Peer> makeDialogPeer(WSCbase* owner) { return std::make_unique<DialogPeer>(owner); }

}  // namespace ws

long WSCbaseDialog::popup() {
    auto* dialog = qobject_cast<QDialog*>(impl()->widget());
    if (!dialog) return 0;
    return dialog->exec() == QDialog::Accepted ? 1 : 0;
}

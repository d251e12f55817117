/*
 * Implements the single-line entry field: FieldEdit, a QLineEdit that moves focus to other named
 * widgets on Tab, the arrow keys and Return and reports mouse presses and releases to its owner,
 * and FieldPeer, which maps the owner's properties onto it. Text crosses between the widget and
 * the owner in Shift-JIS, and the cursor position is converted between Shift-JIS byte offsets and
 * character indexes.
 */
#include "platform/field.h"

#include <QKeyEvent>

#include "platform/impl.h"
#include "platform/peers.h"
#include "platform/sjis.h"
#include "platform/wswidgets.h"

namespace ws {

FieldEdit::FieldEdit(WSCbase* owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// Moves the cursor for a moment only to measure the centre of that character on screen, then puts
// it back.
QPoint FieldEdit::pointOfChar(int index) {
    int saved = cursorPosition();
    setCursorPosition(index);
    QPoint p = cursorRect().center();
    setCursorPosition(saved);
    return p;
}

// Focus moves only if the enable property is nonzero, the target name finds a widget with a peer,
// and that widget is visible and enabled; false lets the key go on to normal editing.
bool FieldEdit::moveFocus(const char* targetProp, const char* enableProp) {
    const WSCbase::Impl& m = *owner_->impl();
    if (m.number(enableProp) == 0) return false;
    WSCbase* target = WSCbase::findInstance(m.text(targetProp).c_str());
    if (!target || !target->impl()->hasPeer()) return false;
    QWidget* w = target->impl()->widget();
    if (!w || !w->isVisible() || !w->isEnabled()) return false;
    w->setFocus(Qt::TabFocusReason);
    return true;
}

// Tab is taken by Qt's focus chain before keyPressEvent sees it.
bool FieldEdit::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only a plain Tab is taken, and only if the move succeeds; Shift+Tab and a refused move
        // keep Qt's own focus chain.
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier && moveFocus("tab", "enableFocusMove")) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void FieldEdit::keyPressEvent(QKeyEvent* e) {
    struct Move {
        int key;
        const char* target;
        const char* enable;
    };
    static const Move moves[] = {
        {Qt::Key_Up, "upward", "enableFocusMove"},
        {Qt::Key_Down, "downward", "enableFocusMove"},
        {Qt::Key_Return, "return", "returnKeyFocus"},
        {Qt::Key_Enter, "return", "returnKeyFocus"},
    };
    // Up and Down obey enableFocusMove, while Return and keypad Enter obey returnKeyFocus; keys
    // that don't match or whose move is refused go to QLineEdit.
    for (const Move& mv : moves)
        if (e->key() == mv.key && moveFocus(mv.target, mv.enable)) {
            e->accept();
            return;
        }
    QLineEdit::keyPressEvent(e);
}

// A left press goes through QLineEdit so that a drag can start; other buttons skip it but still
// place the cursor under the pointer. In either case the selection is cleared, the field takes
// focus and the owner gets the press.
void FieldEdit::press(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        QLineEdit::mousePressEvent(e);  // cursor, and the start of a drag highlight
        deselect();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
    } else {
        deselect();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
    }
    setFocus(Qt::MouseFocusReason);
    dispatchMouse(owner_, e, WSEV_MOUSE_PRESS);
}

void FieldEdit::mousePressEvent(QMouseEvent* e) { press(e); }
// A second click counts as one more press, not as a word selection.
void FieldEdit::mouseDoubleClickEvent(QMouseEvent* e) { press(e); }

void FieldEdit::mouseMoveEvent(QMouseEvent* e) {
    // Only a drag with the left button held extends the selection.
    if (e->buttons() & Qt::LeftButton) QLineEdit::mouseMoveEvent(e);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) QLineEdit::mouseReleaseEvent(e);
    // Every button's release reaches the owner, even when QLineEdit's handler was skipped.
    dispatchMouse(owner_, e, WSEV_MOUSE_RELEASE);
}

namespace {

class FieldPeer : public Peer {
public:
    explicit FieldPeer(WSCbase* owner) : Peer(owner) {
        edit_ = new FieldEdit(owner, parentWidgetOf(owner));
        widget_ = edit_;
        // Matches the 64 that defaults give a field's "maxLength" before anything sets it.
        edit_->setMaxLength(64);
        edit_->setFrame(false);
    }
    void apply(const std::string& name, const WSCvariant& v) override {
        if (name == "labelString") {
            // Text longer than the limit is cut to maxLength characters, and the cursor returns to
            // the start.
            edit_->setText(fromSjis(v.toString()).left(edit_->maxLength()));
            edit_->deselect();
            edit_->setCursorPosition(0);
        } else if (name == "maxLength") {
            // A negative length becomes 0.
            edit_->setMaxLength(static_cast<int>(std::max(0L, v.toLong())));
        } else if (name == "cursorPos") {
            edit_->deselect();
            // "cursorPos" is a Shift-JIS byte offset, turned into a character index here and back
            // again in live.
            edit_->setCursorPosition(charOfSjisOffset(edit_->text(), v.toInt()));
        } else if (name == "enableFep") {
            edit_->setAttribute(Qt::WA_InputMethodEnabled, v.toLong() != 0);
        } else if (name == "emboss") {
            edit_->setFrame(v.toLong() != 0);
        }
    }
    bool live(const std::string& name, WSCvariant& out) const override {
        if (name == "labelString") {
            out = WSCvariant(toSjis(edit_->text()));
            return true;
        }
        if (name == "cursorPos") {
            out = WSCvariant(static_cast<long>(sjisOffsetOfChar(edit_->text(), edit_->cursorPosition())));
            return true;
        }
        return false;
    }
    QString shownText() const override { return edit_->text(); }

private:
    FieldEdit* edit_;
};

}  // namespace

std::unique_ptr<Peer> makeFieldPeer(WSCbase* owner) { return std::make_unique<FieldPeer>(owner); }

}  // namespace ws

WSCstring WSCvifield::getSelectedString() {
    // The cast relies on a field's widget being the FieldEdit that FieldPeer made.
    auto* edit = static_cast<QLineEdit*>(impl()->widget());
    return WSCstring(ws::toSjis(edit->selectedText()));
}

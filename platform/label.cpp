// Labels and push buttons.
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/appstate.h"
#include "platform/impl.h"
#include "platform/label.h"
#include "platform/peers.h"
#include "platform/sjis.h"

namespace ws {

// Shows labels and push buttons as Qt widgets whose text, frame and alignment follow the stored
// properties each time one of them is applied. Both kinds show "labelString" cut to "maxLength"
// characters. The buttons also run their mouse-release procedures from the keyboard.
QString shownLabel(WSCbase* owner) {
    const WSCbase::Impl& m = *owner->impl();
    // A negative "maxLength" counts as 0 and shows nothing; "abcdef" with 3 shows "abc".
    return fromSjis(m.text("labelString")).left(static_cast<int>(std::max(0L, m.number("maxLength"))));
}

namespace {

// Label alignment numbers to Qt: 0 left or top, 1 right or bottom, 2 centre,
// 4 bottom; anything else centres.
Qt::Alignment alignmentOf(long h, long v) {
    Qt::Alignment a;
    // The horizontal value 2 and any unknown value give a centred line.
    a |= h == 0 ? Qt::AlignLeft : h == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    // Both 1 and 4 mean bottom, so a vertical value of 3 centres the text.
    a |= v == 0 ? Qt::AlignTop : (v == 1 || v == 4) ? Qt::AlignBottom : Qt::AlignVCenter;
    return a;
}

class LabelPeer : public Peer {
public:
    explicit LabelPeer(WSCbase* owner) : Peer(owner) {
        label_ = new Hosted<QLabel>(owner, parentWidgetOf(owner));
        widget_ = label_;
        // Shows the properties already stored, before any apply arrives.
        refresh();
    }
    void apply(const std::string& name, const WSCvariant&) override {
        if (name == "labelString" || name == "maxLength" || name == "shadowType" || name == "alignmentH" ||
            name == "alignmentV")
            refresh();
    }
    QString shownText() const override { return label_->text(); }
    std::vector<TextRoom> textRooms() const override {
        // An empty label has no text to fit, so it reports no room.
        if (label_->text().isEmpty()) return {};
        return {{label_->text(), label_->font(), label_->contentsRect().size()}};
    }

private:
    void refresh() {
        const WSCbase::Impl& m = *owner_->impl();
        label_->setText(shownLabel(owner_));
        // Keeps the label from reading markup in the text.
        label_->setTextFormat(Qt::PlainText);
        long shadow = m.number("shadowType");
        label_->setFrameStyle(shadow > 0 ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
        label_->setAlignment(alignmentOf(m.number("alignmentH"), m.number("alignmentV")));
    }
    QLabel* label_;
};

// A push button that also takes the keys: Space, Enter or Return on the
// focused button runs what a mouse release over it runs.
class ButtonWidget : public Hosted<QPushButton> {
public:
    using Hosted<QPushButton>::Hosted;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Auto-repeat is ignored, so a held key runs the procedures once. The event is accepted so
        // it goes no further up.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
            e->accept();
            activate();
            return;
        }
        Hosted<QPushButton>::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        // Read before the base class handles the release, because that handling lets go of the
        // button.
        const bool space = e->key() == Qt::Key_Space && !e->isAutoRepeat() && isDown();
        Hosted<QPushButton>::keyReleaseEvent(e);
        if (space) activate();
    }

private:
    void activate() {
        // The status is cleared to 0 because no mouse button caused the run.
        setMouseStatus(0);
        owner_->execProcedure(WSEV_MOUSE_RELEASE);
    }
};

class ButtonPeer : public Peer {
public:
    explicit ButtonPeer(WSCbase* owner) : Peer(owner) {
        button_ = new ButtonWidget(owner, parentWidgetOf(owner));
        // Return is handled by the button itself rather than by a dialog's default button.
        button_->setAutoDefault(false);
        widget_ = button_;
    }
    void apply(const std::string& name, const WSCvariant&) override {
        // '&' would be read as a mnemonic mark; the text is shown as it is.
        if (name == "labelString" || name == "maxLength") button_->setText(shownLabel(owner_).replace("&", "&&"));
    }
    QString shownText() const override { return shownLabel(owner_); }
    // The text stands inside the button's bevel.
    std::vector<TextRoom> textRooms() const override {
        if (button_->text().isEmpty()) return {};
        QStyleOptionButton option;
        option.initFrom(button_);
        option.text = button_->text();
        const QRect room = button_->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button_);
        return {{shownLabel(owner_), button_->font(), room.size()}};
    }

private:
    QPushButton* button_;
};

}  // namespace

std::unique_ptr<Peer> makeLabelPeer(WSCbase* owner) { return std::make_unique<LabelPeer>(owner); }
std::unique_ptr<Peer> makeButtonPeer(WSCbase* owner) { return std::make_unique<ButtonPeer>(owner); }

}  // namespace ws

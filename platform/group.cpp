// Radio and check groups: a titled frame with one button per item.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/frame.h"
#include "platform/impl.h"
#include "platform/peers.h"
#include "platform/sjis.h"

namespace ws {
namespace {

// Shows a radio or check group as a titled frame with one button per comma-separated item. A new
// "menuItems" list rebuilds the buttons and ticks them from "value", and "value" reads back from
// the ticks. The buttons are laid out again on each resize and on a change of "menuItemHeight" or
// "orientation", and each layout moves any child label whose text ends an item's text over that
// end. The title's height is taken from the top of the frame before placing items.
constexpr int kTitleHeight = 16;
constexpr int kMargin = 8;

class GroupWidget : public Hosted<QGroupBox> {
public:
    GroupWidget(WSCbase* owner, QWidget* parent) : Hosted<QGroupBox>(owner, parent) { styleTitledFrame(this); }
    // The group's own buttons in item order. The peer fills this list, and layout and covering
    // read it.
    std::vector<QAbstractButton*> items;

    // Items stacked at "menuItemHeight" each, or side by side for "orientation" 0.
    void layoutItems() {
        const WSCbase::Impl& m = *owner_->impl();
        int n = static_cast<int>(items.size());
        if (n == 0) return;
        int innerW = std::max(0, width() - 2 * kMargin);
        int innerH = std::max(0, height() - kTitleHeight - 4);
        bool sideBySide = m.number("orientation") == 0;
        // Without a set height the items share the room evenly; for a height of 100 and 2 items,
        // innerH is 100 - 16 - 4 = 80, so each item is 40 high.
        int itemH = m.isSet("menuItemHeight") ? static_cast<int>(m.number("menuItemHeight")) : innerH / n;
        for (int i = 0; i < n; ++i) {
            // Side by side, a width of 200 and 2 items give innerW 184, so the items stand at x 8
            // and 100 and are 92 wide each.
            if (sideBySide)
                items[i]->setGeometry(kMargin + i * innerW / n, kTitleHeight, innerW / n, innerH);
            else
                items[i]->setGeometry(kMargin, kTitleHeight + i * itemH, innerW, itemH);
        }
        // The items may have moved, so the labels over their ends must follow.
        coverItemEnds();
    }

    // A label placed in the group whose text ends an item's text (a help
    // mark "(?)" beside "削除する(?)") stands over that end of the item, its
    // text on the item's: the text shows once, and a press on it reaches the
    // label rather than ticking the item.
    void coverItemEnds() {
        for (QObject* child : children()) {
            auto* label = qobject_cast<QLabel*>(child);
            if (!label || label->text().isEmpty()) continue;
            for (QAbstractButton* item : items) {
                const QString text = item->text();
                // Only a label that is strictly shorter than the item's text and matches its end
                // counts, so a label equal to the whole text is left alone.
                if (text.size() <= label->text().size() || !text.endsWith(label->text())) continue;
                QStyleOptionButton option;
                option.initFrom(item);
                option.text = text;
                const QRect contents = item->style()->subElementRect(
                    qobject_cast<QCheckBox*>(item) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                    &option, item);
                const QFontMetrics itemFont(item->font());
                // Where the kept part of the text ends: the item's x, plus the start of its text
                // area, plus the width of the text without the label's part (for "削除する(?)", the
                // width of "削除する").
                const int endX = item->x() + contents.x() + itemFont.horizontalAdvance(text.left(text.size() - label->text().size()));
                const QRect textAt = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                         label->fontMetrics().size(0, label->text()), label->contentsRect());
                // Aligns the left edge and the vertical centre of the label's drawn text, not of
                // the label's box, with the item's text.
                label->move(endX - textAt.x(), item->y() + contents.center().y() - textAt.center().y());
                label->raise();
            }
        }
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        Hosted<QGroupBox>::resizeEvent(e);
        layoutItems();
    }
    void showEvent(QShowEvent* e) override {
        Hosted<QGroupBox>::showEvent(e);
        // Style metrics used by the covering may only be final once the group is shown.
        coverItemEnds();
    }
};

class GroupPeer : public Peer {
public:
    GroupPeer(WSCbase* owner, bool check) : Peer(owner), check_(check) {
        box_ = new GroupWidget(owner, parentWidgetOf(owner));
        widget_ = box_;
        buttons_ = new QButtonGroup(box_);
        // Radio buttons exclude each other; check buttons are independent.
        buttons_->setExclusive(!check);
    }
    void apply(const std::string& name, const WSCvariant& v) override {
        if (name == "titleString") {
            box_->setTitle(fromSjis(v.toString()));
        } else if (name == "menuItems") {
            rebuild(fromSjis(v.toString()).split(','));
        } else if (name == "value") {
            select(v.toLong());
        } else if (name == "menuItemHeight" || name == "orientation") {
            box_->layoutItems();
        }
    }
    bool live(const std::string& name, WSCvariant& out) const override {
        if (name != "value") return false;
        long value = 0;
        for (size_t i = 0; i < box_->items.size(); ++i)
            if (box_->items[i]->isChecked()) value |= check_ ? (1L << i) : static_cast<long>(i + 1);
        out = WSCvariant(value);
        return true;
    }
    QString shownText() const override { return box_->title(); }
    void childChanged() override { box_->coverItemEnds(); }
    // Each item's text stands beside its indicator, within the item and within
    // the group's frame.
    std::vector<TextRoom> textRooms() const override {
        std::vector<TextRoom> rooms;
        for (QAbstractButton* item : box_->items) {
            QStyleOptionButton option;
            option.initFrom(item);
            option.text = item->text();
            QRect room = item->style()->subElementRect(
                check_ ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, item);
            // Clips the text area to the frame's contents, moved into the item's own coordinates.
            room &= box_->contentsRect().translated(-item->pos());
            rooms.push_back({item->text(), item->font(), room.size()});
        }
        return rooms;
    }

private:
    void rebuild(const QStringList& labels) {
        // Deleting the buttons also removes them from the group's widget, so stale buttons never
        // keep their place.
        for (QAbstractButton* b : box_->items) delete b;
        box_->items.clear();
        for (const QString& label : labels) {
            QAbstractButton* b = check_ ? static_cast<QAbstractButton*>(new QCheckBox(label, box_))
                                        : static_cast<QAbstractButton*>(new QRadioButton(label, box_));
            buttons_->addButton(b);
            b->show();
            box_->items.push_back(b);
        }
        box_->layoutItems();
        // Children placed over the items stay on top of them.
        for (WSCbase* child : owner_->impl()->children)
            if (child->impl()->hasPeer()) child->impl()->widget()->raise();
        select(owner_->impl()->number("value"));
    }
    // Radio: the 1-based item, none for 0 or a number past the items.
    // Check: bit n-1 ticks item n.
    void select(long value) {
        // An exclusive group does not let its ticked button be unticked, so exclusion is lifted
        // while every item is set. This lets a radio value of 0 clear them all.
        buttons_->setExclusive(false);
        for (size_t i = 0; i < box_->items.size(); ++i) {
            // The bound on i keeps the shift within a long; items past its bits stay unticked.
            bool on = check_ ? (i < 8 * sizeof(long) && ((value >> i) & 1)) : static_cast<long>(i + 1) == value;
            box_->items[i]->setChecked(on);
        }
        buttons_->setExclusive(!check_);
    }
    bool check_;
    GroupWidget* box_;
    QButtonGroup* buttons_;
};

}  // namespace

std::unique_ptr<Peer> makeRadioGroupPeer(WSCbase* owner) { return std::make_unique<GroupPeer>(owner, false); }
std::unique_ptr<Peer> makeCheckGroupPeer(WSCbase* owner) { return std::make_unique<GroupPeer>(owner, true); }

}  // namespace ws

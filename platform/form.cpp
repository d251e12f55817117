// Containers: the plain form, the titled frame and the tab form.
#include <QFrame>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>

#include "platform/frame.h"
#include "platform/impl.h"
#include "platform/peers.h"
#include "platform/sjis.h"

namespace ws {
namespace {

class FormPeer : public Peer {
public:
    explicit FormPeer(WSCbase* owner) : Peer(owner) { widget_ = new Hosted<QWidget>(owner, parentWidgetOf(owner)); }
};

// Children are placed from the frame's top-left; the title sits on the border.
class TitledFormPeer : public Peer {
public:
    explicit TitledFormPeer(WSCbase* owner) : Peer(owner) {
        box_ = new Hosted<QGroupBox>(owner, parentWidgetOf(owner));
        styleTitledFrame(box_);
        widget_ = box_;
    }
    void apply(const std::string& name, const WSCvariant& v) override {
        if (name == "titleString") box_->setTitle(fromSjis(v.toString()));
    }
    QString shownText() const override { return box_->title(); }

private:
    QGroupBox* box_;
};

constexpr int kTabBarHeight = 25;

// Tab form: the tab bar across the top, a panel under it, and the children
// placed from the form's own top-left. Only the children of the shown page are
// visible.
class IndexWidget : public Hosted<QWidget> {
public:
    IndexWidget(WSCbase* owner, QWidget* parent) : Hosted<QWidget>(owner, parent) {
        panel = new QFrame(this);
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        panel->lower();
        bar = new QTabBar(this);
        bar->setDrawBase(false);
        bar->setExpanding(false);
    }
    QTabBar* bar;
    QFrame* panel;

protected:
    void resizeEvent(QResizeEvent* e) override {
        bar->setGeometry(0, 0, width(), kTabBarHeight);
        panel->setGeometry(0, kTabBarHeight - 1, width(), std::max(0, height() - kTabBarHeight + 1));
        Hosted<QWidget>::resizeEvent(e);
    }
};

class IndexFormPeer : public Peer {
public:
    explicit IndexFormPeer(WSCbase* owner) : Peer(owner) {
        form_ = new IndexWidget(owner, parentWidgetOf(owner));
        widget_ = form_;
        QObject::connect(form_->bar, &QTabBar::currentChanged, form_, [owner](int index) {
            if (index >= 0 && owner->impl()->number("value") != index) owner->setProperty("value", WSCvariant(index));
        });
    }
    void apply(const std::string& name, const WSCvariant& v) override {
        if (name == "menuItems") {
            QSignalBlocker block(form_->bar);
            while (form_->bar->count() > 0) form_->bar->removeTab(0);
            for (const QString& caption : fromSjis(v.toString()).split(',')) form_->bar->addTab(caption);
            showPage();
        } else if (name == "value") {
            showPage();
        }
    }
    // A child belongs to page "value" + 1.
    bool allowsChild(WSCbase* child) const override { return child->impl()->number("userValue") == page() + 1; }
    // The page shown, which is what a saved "value" must bring back.
    bool live(const std::string& name, WSCvariant& out) const override {
        if (name != "value" || form_->bar->count() == 0) return false;
        out = WSCvariant(page());
        return true;
    }
    QString shownText() const override {
        return form_->bar->currentIndex() >= 0 ? form_->bar->tabText(form_->bar->currentIndex()) : QString();
    }
    // Each tab's text within its tab, and within the part of the bar that the
    // form shows.
    std::vector<TextRoom> textRooms() const override {
        QTabBar* bar = form_->bar;
        std::vector<TextRoom> rooms;
        for (int i = 0; i < bar->count(); ++i) {
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            option.shape = bar->shape();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar) & form_->rect();
            rooms.push_back({bar->tabText(i), bar->font(), room.size()});
        }
        return rooms;
    }

private:
    // A value with no such tab (a saved page the form does not have) shows
    // the first page, so that the form is never left empty and every tab
    // can be clicked.
    long page() const {
        long value = owner_->impl()->number("value");
        return value >= 0 && value < form_->bar->count() ? value : 0;
    }
    // Shows the children of the page and hides the others.
    void showPage() {
        {
            QSignalBlocker block(form_->bar);
            form_->bar->setCurrentIndex(static_cast<int>(page()));
        }
        for (WSCbase* child : owner_->impl()->children) {
            if (!child->impl()->hasPeer() || child->impl()->peer().isTopLevel()) continue;
            child->impl()->props["vis"] = WSCvariant(allowsChild(child) ? 1L : 0L);
            applyVisibility(child);
        }
    }
    IndexWidget* form_;
};

}  // namespace

std::unique_ptr<Peer> makeFormPeer(WSCbase* owner) { return std::make_unique<FormPeer>(owner); }
std::unique_ptr<Peer> makeTitledFormPeer(WSCbase* owner) { return std::make_unique<TitledFormPeer>(owner); }
std::unique_ptr<Peer> makeIndexFormPeer(WSCbase* owner) { return std::make_unique<IndexFormPeer>(owner); }

}  // namespace ws

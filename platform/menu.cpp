#include "platform/menu.h"

#include <QFrame>
#include <QPushButton>

#include "platform/impl.h"
#include "platform/label.h"
#include "platform/peers.h"
#include "platform/sjis.h"

namespace ws {
namespace {

// A text with the key marked as Qt's mnemonic: the first "(K)" becomes "(&K)";
// other '&' are shown as they are.
QString withMnemonic(QString text, const QString& key) {
    text.replace("&", "&&");
    if (key.isEmpty()) return text;
    qsizetype at = text.indexOf("(" + key + ")", 0, Qt::CaseInsensitive);
    if (at >= 0) text.insert(at + 1, '&');
    return text;
}

class MenuAreaPeer : public Peer {
public:
    explicit MenuAreaPeer(WSCbase* owner) : Peer(owner) {
        auto* frame = new Hosted<QFrame>(owner, parentWidgetOf(owner));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        widget_ = frame;
    }
};

// A flat button in the menu bar that opens its menu on press. An item runs
// the bindings that carry its procedure name on this widget.
class PulldownPeer : public Peer {
public:
    explicit PulldownPeer(WSCbase* owner) : Peer(owner) {
        button_ = new Hosted<QPushButton>(owner, parentWidgetOf(owner));
        button_->setFlat(true);
        button_->setAutoDefault(false);
        button_->setFocusPolicy(Qt::NoFocus);
        menu_ = new QMenu(button_);
        button_->setMenu(menu_);
        // No arrow beside the title: it reads like a menu bar entry.
        button_->setStyleSheet("QPushButton::menu-indicator { image: none; width: 0px; }");
        widget_ = button_;
    }
    void apply(const std::string& name, const WSCvariant&) override {
        if (name == "labelString" || name == "shortcut" || name == "maxLength")
            button_->setText(withMnemonic(shownLabel(owner_), fromSjis(owner_->impl()->text("shortcut"))));
        else if (name == "menuItems")
            rebuild();
    }
    QString shownText() const override { return shownLabel(owner_); }
    QMenu* menu() const { return menu_; }

private:
    void rebuild() {
        menu_->clear();
        const QStringList items = fromSjis(owner_->impl()->text("menuItems")).split(',');
        for (const QString& item : items) {
            if (item == "SP") {
                menu_->addSeparator();
                continue;
            }
            const QStringList fields = item.split(':');
            QString label = fields.value(0);
            std::string proc = toSjis(fields.value(1));
            QString key = fields.value(2);
            QAction* action = menu_->addAction(withMnemonic(label, key));
            action->setData(label);
            WSCbase* owner = owner_;
            QObject::connect(action, &QAction::triggered, action,
                             [owner, proc] { owner->execProcedureByName(proc.c_str()); });
        }
    }
    QPushButton* button_;
    QMenu* menu_;
};

}  // namespace

QMenu* menuOf(WSCbase* pulldown) {
    if (pulldown->impl()->kind != Kind::Pulldown) return nullptr;
    return static_cast<PulldownPeer&>(pulldown->impl()->peer()).menu();
}

std::unique_ptr<Peer> makeMenuAreaPeer(WSCbase* owner) { return std::make_unique<MenuAreaPeer>(owner); }
std::unique_ptr<Peer> makePulldownPeer(WSCbase* owner) { return std::make_unique<PulldownPeer>(owner); }

}  // namespace ws

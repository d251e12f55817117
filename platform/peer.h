// The Qt side of a widget. One Peer class per kind of widget; the common
// mouse and resize handling sits in the Hosted template.
#pragma once

#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/wsbase.h"

namespace ws {

enum class Kind;

// A text that a widget draws, the font it draws it in, and the room that the
// widget leaves for it.
struct TextRoom {
    QString text;
    QFont font;
    QSize room;
};

class Peer {
public:
    explicit Peer(WSCbase* owner) : owner_(owner) {}
    virtual ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    QWidget* widget() const { return widget_; }
    // A window or dialog: placed on the screen, not in a parent.
    virtual bool isTopLevel() const { return false; }
    // Called after a property was stored.
    virtual void apply(const std::string& /*name*/, const WSCvariant& /*value*/) {}
    // The live value of a property that the user can change; false: use the stored one.
    virtual bool live(const std::string& /*name*/, WSCvariant& /*out*/) const { return false; }
    // Whether a child may be shown now (a tab form shows only its page's children).
    virtual bool allowsChild(WSCbase* /*child*/) const { return true; }
    // The text the widget shows, for layout checks.
    virtual QString shownText() const { return {}; }
    // The texts the widget draws and their room, for layout checks.
    virtual std::vector<TextRoom> textRooms() const { return {}; }
    // A child was placed or changed: the widget may stand it elsewhere than
    // its coordinates say (a check group puts a label that repeats the end
    // of an item's text over that end).
    virtual void childChanged() {}

protected:
    WSCbase* owner_;
    QPointer<QWidget> widget_;
};

// Dynamic properties that mark the program's windows (main windows, not
// dialogs), the one whose closing ends the program ("exit") and the
// progress dialogs among Qt's top-level widgets.
inline constexpr char kProgramWindow[] = "quolvaneWindow";
inline constexpr char kEndsProgram[] = "quolvaneEndsProgram";
inline constexpr char kProgressDialog[] = "quolvaneProgress";

// The Qt widget made for a child: a direct child of the parent's widget.
QWidget* parentWidgetOf(WSCbase* w);
std::unique_ptr<Peer> makePeer(Kind kind, WSCbase* owner);

// A Qt widget class with the system's mouse dispatch and child layout. The
// press and release run the bindings after Qt has handled the event, and are
// accepted so that they do not reach the parent too.
template <class Base>
class Hosted : public Base {
public:
    template <class... Args>
    explicit Hosted(WSCbase* owner, Args&&... args) : Base(std::forward<Args>(args)...), owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        Base::mousePressEvent(e);
        dispatch(e, WSEV_MOUSE_PRESS);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        Base::mouseDoubleClickEvent(e);
        dispatch(e, WSEV_MOUSE_PRESS);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Base::mouseReleaseEvent(e);
        dispatch(e, WSEV_MOUSE_RELEASE);
    }
    void resizeEvent(QResizeEvent* e) override {
        Base::resizeEvent(e);
        relayout();
    }
    WSCbase* owner_;

private:
    void dispatch(QMouseEvent* e, long trigger);
    void relayout();
};

void dispatchMouse(WSCbase* w, QMouseEvent* e, long trigger);
void relayoutChildren(WSCbase* w);

template <class Base>
void Hosted<Base>::dispatch(QMouseEvent* e, long trigger) {
    dispatchMouse(owner_, e, trigger);
}
template <class Base>
void Hosted<Base>::relayout() {
    relayoutChildren(owner_);
}

}  // namespace ws

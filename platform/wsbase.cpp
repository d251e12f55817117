// Widget base: properties, bindings, the widget tree and the common parts of
// placing, showing and mouse dispatch.
#include <QApplication>
#include <algorithm>
#include <map>

#include "platform/appstate.h"
#include "platform/defaults.h"
#include "platform/impl.h"

namespace ws {

// A function-local static, so the list exists before the first widget constructor runs. Each
// WSCbase joins it when constructed and leaves it in its destructor.
std::vector<WSCbase*>& allWidgets() {
    static std::vector<WSCbase*> widgets;
    return widgets;
}

namespace {

// Several widgets may share an instance name. A multimap puts each new entry after the equal keys
// already present, so the last entry of a name's range is the widget made latest; findInstance
// relies on this.
std::multimap<std::string, WSCbase*>& instances() {
    static std::multimap<std::string, WSCbase*> byName;
    return byName;
}

bool isMouseTrigger(long trigger) { return trigger == WSEV_MOUSE_PRESS || trigger == WSEV_MOUSE_RELEASE; }

// A function pointer in the binding wins. Otherwise the name is looked up in the registry at each
// run, so a registration made after the binding still takes effect, and an unregistered name runs
// nothing.
void run(WSCbase* w, const Binding& b) {
    WSCprocFn fn = b.fn ? b.fn : WSCfunctionRegister::lookup(b.funcName.c_str());
    if (fn) fn(w);
}

// Properties whose change moves or resizes the widget.
constexpr std::string_view kPlacing[] = {
    "x", "y", "width", "height", "anchorTop", "anchorBottom", "anchorLeft", "anchorRight",
    "anchorTopFlag", "anchorBottomFlag", "anchorLeftFlag", "anchorRightFlag",
};

// One axis of anchored placement: position and length in a parent of length
// `parentLen`, the distances defaulting to those in the parent's own size.
void anchorAxis(const WSCbase::Impl& m, long designParentLen, int parentLen, const char* lowName,
                const char* highName, const char* lowFlag, const char* highFlag, int& pos, int& len) {
    // The flags choose which edges hold. A distance not set explicitly comes from the design
    // geometry: with a design parent 481 wide, x 20 and width 441, the far distance is 481-20-441
    // = 20.
    bool low = m.number(lowFlag) != 0, high = m.number(highFlag) != 0;
    long lowDist = m.isSet(lowName) ? m.number(lowName) : pos;
    long highDist = m.isSet(highName) ? m.number(highName) : designParentLen - pos - len;
    // Both edges held: the widget stretches with the parent, and a parent too small gives length 0
    // rather than a negative one. With distances 20 and 20 in a parent 381 wide, the length is
    // 341.
    if (low && high) {
        pos = static_cast<int>(lowDist);
        len = std::max(0, static_cast<int>(parentLen - lowDist - highDist));
    } else if (high) {
        pos = static_cast<int>(parentLen - highDist - len);
    } else if (low) {
        pos = static_cast<int>(lowDist);
    }
}

}  // namespace

// Places one widget from its stored properties. The parent's "width" and "height" properties serve
// as the design size, and the parent widget's current size as the actual one.
void place(WSCbase* w) {
    WSCbase::Impl& m = *w->impl();
    QWidget* qw = m.widget();
    if (!qw) return;
    int x = static_cast<int>(m.number("x")), y = static_cast<int>(m.number("y"));
    int width = static_cast<int>(m.number("width")), height = static_cast<int>(m.number("height"));
    // A top-level widget, or one whose parent has no widget, takes x, y, width and height exactly
    // as stored, with no anchoring.
    if (m.peer().isTopLevel() || !m.parent || !m.parent->impl()->widget()) {
        qw->move(x, y);
        qw->resize(width, height);
        return;
    }
    const WSCbase::Impl& p = *m.parent->impl();
    QWidget* area = m.parent->impl()->widget();
    anchorAxis(m, p.number("width"), area->width(), "anchorLeft", "anchorRight", "anchorLeftFlag",
               "anchorRightFlag", x, width);
    anchorAxis(m, p.number("height"), area->height(), "anchorTop", "anchorBottom", "anchorTopFlag",
               "anchorBottomFlag", y, height);
    qw->setGeometry(x, y, width, height);
}

// Top-level children are skipped because they are not laid out inside this widget. The peer is
// told afterwards, so it sees the new child geometry.
void relayoutChildren(WSCbase* w) {
    for (WSCbase* c : w->impl()->children)
        if (c->impl()->hasPeer() && !c->impl()->peer().isTopLevel()) place(c);
    if (w->impl()->hasPeer()) w->impl()->peer().childChanged();
}

// A widget is shown only when its "vis" is nonzero. For a child, the parent's peer must also allow
// it, so a container can hide children that "vis" alone would show.
void applyVisibility(WSCbase* w) {
    WSCbase::Impl& m = *w->impl();
    QWidget* qw = m.widget();
    if (!qw) return;
    bool show = m.number("vis") != 0;
    if (!m.peer().isTopLevel() && m.parent && m.parent->impl()->hasPeer())
        show = show && m.parent->impl()->peer().allowsChild(w);
    // A dialog the program shows is to be seen: one minimised with its
    // window before (a progress dialog) comes back open, unless that window
    // is minimised now, which the dialog follows.
    const QWidget* owner = qw->parentWidget() ? qw->parentWidget()->window() : nullptr;
    // Only a top-level widget that is about to be shown is un-minimised. When its owner window is
    // minimised, it stays minimised with it.
    if (show && m.peer().isTopLevel() && !(owner && owner->isMinimized()))
        qw->setWindowState(qw->windowState() & ~Qt::WindowMinimized);
    qw->setVisible(show);
}

// Builds the status from the held buttons and modifiers and then runs the trigger's bindings. For
// a release event, Qt's buttons() no longer includes the released button, so the status shows only
// buttons still held.
void dispatchMouse(WSCbase* w, QMouseEvent* e, long trigger) {
    e->accept();
    // The widget pressed keeps the mouse until the release, wherever the
    // pointer is then: a release away from the widget calls the click off,
    // as on every desktop button.
    if (trigger == WSEV_MOUSE_RELEASE && !w->impl()->widget()->rect().contains(e->position().toPoint())) return;
    long status = 0;
    Qt::MouseButtons held = e->buttons();
    if (held & Qt::LeftButton) status |= 0x100;
    if (held & Qt::MiddleButton) status |= 0x200;
    if (held & Qt::RightButton) status |= 0x400;
    Qt::KeyboardModifiers mods = e->modifiers();
    if (mods & Qt::ShiftModifier) status |= 1;
    if (mods & Qt::ControlModifier) status |= 4;
    if (mods & Qt::AltModifier) status |= 8;
    // The status is set before the bindings run, so a procedure reading the mouse status sees this
    // event's state.
    setMouseStatus(status);
    w->execProcedure(trigger);
}

// Deletes the widget the peer made, if there still is one.
Peer::~Peer() {
    if (widget_) delete widget_.data();
}

QWidget* parentWidgetOf(WSCbase* w) {
    WSCbase* p = w->getParent();
    return p ? p->impl()->widget() : nullptr;
}

}  // namespace ws

// A null instance name is stored as the empty name, so it is registered and found under "".
WSCbase::Impl::Impl(WSCbase* self_, WSCbase* parent_, const char* name_)
    : self(self_), parent(parent_), name(name_ ? name_ : "") {}

// The peer and its widget are made on first use, by initialize, setProperty or getProperty. A
// non-top-level widget starts hidden, so it appears only through "vis", and it is placed at once
// from its properties.
ws::Peer& WSCbase::Impl::peer() {
    if (!peer_) {
        peer_ = ws::makePeer(kind, self);
        if (QWidget* qw = peer_->widget()) {
            if (!peer_->isTopLevel()) qw->hide();
            ws::place(self);
        }
    }
    return *peer_;
}

// A value set explicitly wins. Otherwise the default comes from the widget's kind, the property
// and the instance name.
WSCvariant WSCbase::Impl::value(std::string_view prop) const {
    auto it = props.find(prop);
    if (it != props.end()) return it->second;
    return ws::defaultValue(kind, prop, name);
}

WSCbase::WSCbase(WSCbase* parent, const char* instanceName) : WSCbase(new Impl(this, parent, instanceName)) {}

// Self is assigned again so that an Impl built before the widget points at it. The widget is then
// registered in its parent's children, the global list and the name index.
WSCbase::WSCbase(Impl* impl) : impl_(impl) {
    impl_->self = this;
    if (impl_->parent) impl_->parent->impl()->children.push_back(this);
    ws::allWidgets().push_back(this);
    ws::instances().emplace(impl_->name, this);
}

// Undoes each registration. Only this widget's own entry leaves the name index, so other widgets
// of the same name stay findable. Children are not deleted: they are only cut loose, with a null
// parent.
WSCbase::~WSCbase() {
    auto& all = ws::allWidgets();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    auto range = ws::instances().equal_range(impl_->name);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == this) {
            ws::instances().erase(it);
            break;
        }
    if (impl_->parent) {
        auto& siblings = impl_->parent->impl()->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (WSCbase* c : impl_->children) c->impl()->parent = nullptr;
    delete impl_;
}

// Initializing only forces the peer and its widget into being.
void WSCbase::initialize() { impl_->peer(); }

// The value is stored before anything else because place and applyVisibility read it back through
// the props. After that come the generic widget effects, the peer's own handling, visibility, the
// parent's notice and the observer. The result is 1, or 0 for a null name.
long WSCbase::setProperty(const char* name, const WSCvariant& value) {
    if (!name) return 0;
    std::string prop(name);
    impl_->props[prop] = value;
    ws::Peer& peer = impl_->peer();
    if (QWidget* qw = peer.widget()) {
        // A placing property moves this widget and then re-places its children, since their
        // anchors depend on its size.
        if (std::find(std::begin(ws::kPlacing), std::end(ws::kPlacing), prop) != std::end(ws::kPlacing)) {
            ws::place(this);
            ws::relayoutChildren(this);
        } else if (prop == "det") {
            qw->setEnabled(value.toLong() != 0);
        } else if (prop == "font") {
            qw->setFont(ws::fontNumber(value.toLong()));
        }
    }
    peer.apply(prop, value);
    // "userValue" can move a child onto another page of its parent, so its visibility is worked
    // out again.
    if (prop == "vis" || (prop == "userValue" && impl_->parent)) ws::applyVisibility(this);
    // The parent is told only when its peer already exists, so setting a child's property never
    // creates the parent's widget.
    if (impl_->parent && impl_->parent->impl()->hasPeer()) impl_->parent->impl()->peer().childChanged();
    if (auto& observer = ws::propertyObserver()) observer(this, name, value);
    return 1;
}

long WSCbase::setPropertyV(const char* name, const char* value) { return setProperty(name, WSCvariant(value)); }
long WSCbase::setPropertyV(const char* name, char value) { return setProperty(name, WSCvariant(value)); }
long WSCbase::setPropertyV(const char* name, unsigned char value) { return setProperty(name, WSCvariant(value)); }
long WSCbase::setPropertyV(const char* name, short value) { return setProperty(name, WSCvariant(value)); }
long WSCbase::setPropertyV(const char* name, unsigned short value) { return setProperty(name, WSCvariant(value)); }
long WSCbase::setPropertyV(const char* name, int value) { return setProperty(name, WSCvariant(value)); }
long WSCbase::setPropertyV(const char* name, long value) { return setProperty(name, WSCvariant(value)); }
long WSCbase::setPropertyV(const char* name, unsigned long value) { return setProperty(name, WSCvariant(value)); }
long WSCbase::setPropertyV(const char* name, double value) { return setProperty(name, WSCvariant(value)); }

// A live value from the peer (such as a window's real visibility) comes before the stored or
// default value. Reading a property therefore also creates the peer.
WSCvariant WSCbase::getProperty(const char* name) const {
    if (!name) return WSCvariant();
    std::string prop(name);
    WSCvariant out;
    if (impl_->peer().live(prop, out)) return out;
    return impl_->value(prop);
}

long WSCbase::setVisible(WSCbool visible) { return setProperty("vis", WSCvariant(visible ? 1L : 0L)); }

long WSCbase::addProcedureV(const char* procName, const char* funcName, WSCprocFn fn, long trigger) {
    impl_->bindings.push_back({procName ? procName : "", funcName ? funcName : "", fn, trigger});
    return 1;
}

WSCbase* WSCbase::getParent() const { return impl_->parent; }
const char* WSCbase::getInstanceName() const { return impl_->name.c_str(); }

// Qt's isVisible is true only when every ancestor is shown too. A widget whose peer has no widget
// counts as not shown.
bool WSCbase::isShownEffectively() const {
    QWidget* qw = impl_->widget();
    return qw && qw->isVisible();
}

// Walks up the parent chain; each "det" comes from its stored value or its kind's default.
bool WSCbase::isSensitiveEffectively() const {
    for (const WSCbase* w = this; w; w = w->getParent())
        if (w->impl()->number("det") == 0) return false;
    return true;
}

// Mouse triggers are dropped for a hidden or insensitive widget. Other triggers run regardless.
void WSCbase::execProcedure(long trigger) {
    if (ws::isMouseTrigger(trigger) && !(isShownEffectively() && isSensitiveEffectively())) return;
    // A copy: a procedure may add bindings while these run.
    const std::vector<ws::Binding> bindings = impl_->bindings;
    for (const ws::Binding& b : bindings)
        if (b.trigger == trigger) ws::run(this, b);
}

// Runs by name whatever the trigger. The bindings are copied for the same reason as in
// execProcedure.
void WSCbase::execProcedureByName(const char* procName) {
    if (!procName) return;
    const std::vector<ws::Binding> bindings = impl_->bindings;
    for (const ws::Binding& b : bindings)
        if (b.procName == procName) ws::run(this, b);
}

WSCbase* WSCbase::findInstance(const char* instanceName) {
    if (!instanceName) return nullptr;
    auto range = ws::instances().equal_range(instanceName);
    if (range.first == range.second) return nullptr;
    return std::prev(range.second)->second;  // the latest made under the name
}

// Inside of a widget: its stored properties, bindings, place in the widget
// tree and the Qt peer that shows it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/peer.h"
#include "platform/wsbase.h"

namespace ws {

enum class Kind {
    Base, Window, MainWindow, Nwbase, Label, Field, Button, Pulldown, Form, MenuArea,
    IndexForm, TitledForm, RadioGroup, CheckGroup, Dialog, FileSelect, WorkingDialog,
};

struct Binding {
    std::string procName;
    std::string funcName;
    WSCprocFn fn;
    long trigger;
};

}  // namespace ws

struct WSCbase::Impl {
    Impl(WSCbase* self, WSCbase* parent, const char* name);

    WSCbase* self;
    WSCbase* parent;
    std::string name;
    ws::Kind kind = ws::Kind::Base;
    std::vector<WSCbase*> children;
    std::map<std::string, WSCvariant, std::less<>> props;
    std::vector<ws::Binding> bindings;
    bool initializeRun = false;

    // The Qt side, made on first use: by then the constructors of the derived
    // classes have set the kind.
    ws::Peer& peer();
    bool hasPeer() const { return peer_ != nullptr; }
    QWidget* widget() { return peer().widget(); }

    // Stored value, or the default of this kind of widget.
    WSCvariant value(std::string_view prop) const;
    long number(std::string_view prop) const { return value(prop).toLong(); }
    std::string text(std::string_view prop) const { return value(prop).toString(); }
    bool isSet(std::string_view prop) const { return props.find(prop) != props.end(); }

private:
    std::unique_ptr<ws::Peer> peer_;
};

namespace ws {

// Every widget in creation order (for the initialize procedures).
std::vector<WSCbase*>& allWidgets();

// Puts the widget at its place in the parent's area, anchors applied.
void place(WSCbase* w);
// Re-places every child after the widget's area was resized.
void relayoutChildren(WSCbase* w);
// Shows or hides the Qt widget from "vis" and what the parent allows.
void applyVisibility(WSCbase* w);

// Runs the mouse bindings of the widget for this Qt event (status set first).
void dispatchMouse(WSCbase* w, QMouseEvent* e, long trigger);

}  // namespace ws

// The widget classes: each sets its kind, which picks its Qt peer.
#include "platform/impl.h"
#include "platform/peers.h"
#include "platform/wswidgets.h"

namespace ws {

// Scans the table in order and calls the maker of the first row whose kind matches; a kind with no
// row gets a form peer. Base, Nwbase and Form share the form peer, and Window and MainWindow share
// the window peer, so those kinds differ only where other code reads impl()->kind.
std::unique_ptr<Peer> makePeer(Kind kind, WSCbase* owner) {
    using Maker = std::unique_ptr<Peer> (*)(WSCbase*);
    struct Row {
        Kind kind;
        Maker make;
    };
    // Static const, so the table is built once and kept for every later call.
    static const Row rows[] = {
        {Kind::Base, makeFormPeer},
        {Kind::Window, makeWindowPeer},
        {Kind::MainWindow, makeWindowPeer},
        {Kind::Nwbase, makeFormPeer},
        {Kind::Label, makeLabelPeer},
        {Kind::Field, makeFieldPeer},
        {Kind::Button, makeButtonPeer},
        {Kind::Pulldown, makePulldownPeer},
        {Kind::Form, makeFormPeer},
        {Kind::MenuArea, makeMenuAreaPeer},
        {Kind::IndexForm, makeIndexFormPeer},
        {Kind::TitledForm, makeTitledFormPeer},
        {Kind::RadioGroup, makeRadioGroupPeer},
        {Kind::CheckGroup, makeCheckGroupPeer},
        {Kind::Dialog, makeDialogPeer},
        {Kind::FileSelect, makeFileSelectPeer},
        {Kind::WorkingDialog, makeWorkingDialogPeer},
    };
    for (const Row& r : rows)
        if (r.kind == kind) return r.make(owner);
    // Reached only for a kind missing from the table above.
    return makeFormPeer(owner);
}

}  // namespace ws

using ws::Kind;

// Each constructor body runs after its base's, so the kind written last belongs to the most
// derived class. A WSCmainWindow is Window while WSCwindow's constructor runs and MainWindow once
// this body has run.
WSCwindow::WSCwindow(WSCbase* parent, const char* instanceName) : WSCbase(parent, instanceName) {
    impl()->kind = Kind::Window;
}
WSCmainWindow::WSCmainWindow(WSCbase* parent, const char* instanceName) : WSCwindow(parent, instanceName) {
    impl()->kind = Kind::MainWindow;
}
WSCnwbase::WSCnwbase(WSCbase* parent, const char* instanceName) : WSCbase(parent, instanceName) {
    impl()->kind = Kind::Nwbase;
}
WSCvlabel::WSCvlabel(WSCbase* parent, const char* instanceName) : WSCnwbase(parent, instanceName) {
    impl()->kind = Kind::Label;
}
// A field passes through Label before it ends as Field, so the Label-only default for "shadowType"
// does not reach it.
WSCvifield::WSCvifield(WSCbase* parent, const char* instanceName) : WSCvlabel(parent, instanceName) {
    impl()->kind = Kind::Field;
}
WSCvbtn::WSCvbtn(WSCbase* parent, const char* instanceName) : WSCvlabel(parent, instanceName) {
    impl()->kind = Kind::Button;
}
WSCpulldownMenu::WSCpulldownMenu(WSCbase* parent, const char* instanceName) : WSCvlabel(parent, instanceName) {
    impl()->kind = Kind::Pulldown;
}
WSCform::WSCform(WSCbase* parent, const char* instanceName) : WSCbase(parent, instanceName) {
    impl()->kind = Kind::Form;
}
WSCmenuArea::WSCmenuArea(WSCbase* parent, const char* instanceName) : WSCform(parent, instanceName) {
    impl()->kind = Kind::MenuArea;
}
WSCindexForm::WSCindexForm(WSCbase* parent, const char* instanceName) : WSCform(parent, instanceName) {
    impl()->kind = Kind::IndexForm;
}
WSCtform::WSCtform(WSCbase* parent, const char* instanceName) : WSCform(parent, instanceName) {
    impl()->kind = Kind::TitledForm;
}
WSCradioGroup::WSCradioGroup(WSCbase* parent, const char* instanceName) : WSCform(parent, instanceName) {
    impl()->kind = Kind::RadioGroup;
}
// A check group is first a Form, then a RadioGroup, and ends as CheckGroup, which has its own peer
// maker in the table.
WSCcheckGroup::WSCcheckGroup(WSCbase* parent, const char* instanceName) : WSCradioGroup(parent, instanceName) {
    impl()->kind = Kind::CheckGroup;
}
WSCbaseDialog::WSCbaseDialog(WSCbase* parent, const char* instanceName) : WSCwindow(parent, instanceName) {
    impl()->kind = Kind::Dialog;
}
// Passes through Window and Dialog before ending as FileSelect.
WSCfileSelect::WSCfileSelect(WSCbase* parent, const char* instanceName) : WSCbaseDialog(parent, instanceName) {
    impl()->kind = Kind::FileSelect;
}
WSCworkingDialog::WSCworkingDialog(WSCbase* parent, const char* instanceName)
    : WSCbaseDialog(parent, instanceName) {
    // Passes through Window and Dialog before ending as WorkingDialog, whose peer holds the
    // progress widgets.
    impl()->kind = Kind::WorkingDialog;
}

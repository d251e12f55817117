// Toolkit layer: the widget classes that the window builders create.
#pragma once

#include "wsbase.h"

// Top-level window. "exit" 1 (the default) ends the application when the
// window is closed; "exit" 0 only hides it.
class WSCwindow : public WSCbase {
public:
    WSCwindow(WSCbase* parent, const char* instanceName);
};

class WSCmainWindow : public WSCwindow {
public:
    WSCmainWindow(WSCbase* parent, const char* instanceName);
};

class WSCnwbase : public WSCbase {
public:
    WSCnwbase(WSCbase* parent, const char* instanceName);
};

// Text label.
class WSCvlabel : public WSCnwbase {
public:
    WSCvlabel(WSCbase* parent, const char* instanceName);
};

// One-line input field. "cursorPos" is a byte offset into the Shift-JIS text.
class WSCvifield : public WSCvlabel {
public:
    WSCvifield(WSCbase* parent, const char* instanceName);
    // The highlighted part of the text; empty when nothing is highlighted.
    WSCstring getSelectedString();
};

// Push button.
class WSCvbtn : public WSCvlabel {
public:
    WSCvbtn(WSCbase* parent, const char* instanceName);
};

// Title of a pull-down menu in a menu bar. "menuItems" lists its items as
// "label:procedure name:key:number", comma-separated; "SP" is a separator.
// Choosing an item runs the bindings that carry the item's procedure name.
class WSCpulldownMenu : public WSCvlabel {
public:
    WSCpulldownMenu(WSCbase* parent, const char* instanceName);
};

// Container of widgets placed by x and y.
class WSCform : public WSCbase {
public:
    WSCform(WSCbase* parent, const char* instanceName);
};

class WSCmenuArea : public WSCform {
public:
    WSCmenuArea(WSCbase* parent, const char* instanceName);
};

// Tab form: "menuItems" are the tab captions; "value" the 0-based page shown.
// A direct child belongs to the page whose 1-based number is its "userValue".
// A "value" with no tab (negative or past the last) shows the first page,
// and "value" then reads 0.
class WSCindexForm : public WSCform {
public:
    WSCindexForm(WSCbase* parent, const char* instanceName);
};

// Frame with a title.
class WSCtform : public WSCform {
public:
    WSCtform(WSCbase* parent, const char* instanceName);
};

// Radio group: "menuItems" the item labels, "value" the 1-based item chosen.
class WSCradioGroup : public WSCform {
public:
    WSCradioGroup(WSCbase* parent, const char* instanceName);
};

// Check group: "value" is a bit set, bit n-1 set when item n is ticked.
class WSCcheckGroup : public WSCradioGroup {
public:
    WSCcheckGroup(WSCbase* parent, const char* instanceName);
};

class WSCbaseDialog : public WSCwindow {
public:
    WSCbaseDialog(WSCbase* parent, const char* instanceName);
    // Shows the dialog modally; 1 when the user confirmed, else another value.
    virtual long popup();
};

// File dialog: starts in "dirName" and offers the extensions of "maskFileName".
class WSCfileSelect : public WSCbaseDialog {
public:
    WSCfileSelect(WSCbase* parent, const char* instanceName);
    long popup() override;
    // Full path of the file chosen by the last popup() that returned 1, in
    // Shift-JIS; empty when Shift-JIS cannot hold it.
    WSCstring getFileName();
    // False when the last file chosen has a path that Shift-JIS cannot hold
    // (a character it lacks): no Shift-JIS text names that file.
    bool fileNameHeld();
};

// Progress dialog with a message line, a bar and a cancel button that hides
// the dialog.
class WSCworkingDialog : public WSCbaseDialog {
public:
    WSCworkingDialog(WSCbase* parent, const char* instanceName);
    // Sets the bar (any value 0 to 65535; 100 is full) and processes the
    // pending window events, so that a press of cancel is handled here.
    void setValue(unsigned short value);
};

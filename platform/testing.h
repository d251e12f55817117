// Toolkit layer: seams for tests.
//
// - Message-box responder: sees every box (caption, text, style) in order and
//   chooses its answer; no window opens while one is set.
// - Progress observer: sees every WSCworkingDialog::setValue and can press the
//   dialog's cancel button at that point.
// - File dialog responder: answers WSCfileSelect::popup.
// - Mouse, key, menu and tab input as real Qt events on the real widgets, so
//   they go through the same dispatch as a user's. press, release,
//   releaseOver, click, drag, pressAtOffset, key and clickTab use Qt Test and
//   are built only into the test programs (quolvane_test_input), never into
//   the shipped program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wsbase.h"

class WSCvifield;
class WSCpulldownMenu;
class WSCindexForm;
class WSCworkingDialog;

namespace wstest {

struct BoxCall {
    std::string caption;  // Shift-JIS
    std::string text;     // Shift-JIS
    unsigned style;
};
// Returns the button pressed (IDOK, IDYES, IDNO). An empty function restores real boxes.
using BoxResponder = std::function<int(const BoxCall&)>;
void setMessageBoxResponder(BoxResponder responder);

// Called at every setValue with the value; return true to press cancel.
using ProgressObserver = std::function<bool(unsigned short value)>;
void setProgressObserver(ProgressObserver observer);

// Called by WSCfileSelect::popup with its "dirName" (Shift-JIS); sets
// chosenPath as the file system names the file (the local encoding, UTF-8)
// and returns the popup result.
using FileDialogResponder = std::function<long(const std::string& dirName, std::string& chosenPath)>;
void setFileDialogResponder(FileDialogResponder responder);

// Called after every property set on any widget, with the widget, the
// property name and the value; for tests of the order of changes.
using PropertyObserver = std::function<void(WSCbase* w, const char* name, const WSCvariant& value)>;
void setPropertyObserver(PropertyObserver observer);

// Creates the application (offscreen in tests), runs the start-up handlers and
// the WSEV_INITIALIZE bindings, without entering the event loop.
void startApplication(int argc, char** argv);
void processEvents();

enum Button { Left, Middle, Right };
// Press or release of a button at (x, y) in the widget, its centre by default.
void press(WSCbase* w, Button b, int x = -1, int y = -1);
void release(WSCbase* w, Button b, int x = -1, int y = -1);
void click(WSCbase* w, Button b = Left);
// Release of a button pressed on `pressed`, with the pointer moved over the
// centre of `over`: the event goes to the pressed widget, as the window
// system sends it.
void releaseOver(WSCbase* pressed, WSCbase* over, Button b);
// Left press at byte offset `from` of the field's text, move to `to`, release.
void drag(WSCvifield* field, int from, int to);
// Press at the field's text position byte offset `offset` (cursor lands there).
void pressAtOffset(WSCvifield* field, Button b, int offset);

enum Key { Tab, Return, Up, Down };
void key(WSCbase* w, Key k);
void setFocus(WSCbase* w);
bool hasFocus(WSCbase* w);

// Chooses the item of a pull-down menu whose label (Shift-JIS) is given, as
// the user does; returns false when no enabled item has that label.
bool chooseMenuItem(WSCpulldownMenu* menu, const char* label);
// Clicks the tab of the given 0-based page.
void clickTab(WSCindexForm* form, int page);
// Presses the progress dialog's cancel button.
void pressCancel(WSCworkingDialog* dialog);
// The value the progress dialog's bar shows (0 to 100).
int shownProgress(WSCworkingDialog* dialog);
// Closes a top-level window as the window manager's close box does.
void closeWindow(WSCbase* window);

// Geometry as laid out on the screen, relative to the parent widget.
struct Rect { int x, y, width, height; };
Rect geometry(WSCbase* w);
// Resizes a top-level window.
void resize(WSCbase* window, int width, int height);
// Renders the window to a PNG file.
bool renderToPng(WSCbase* window, const char* path);
// Text shown by the widget, converted to UTF-8 (for layout checks).
std::string shownTextUtf8(WSCbase* w);
// Pixel height of the font the widget draws with.
int fontPixelHeight(WSCbase* w);
// A text that the widget draws (a label's, a button's, a radio or check
// item's, a tab's), the pixels it needs in the font it is drawn with, and
// the pixels the widget leaves for it.
struct TextFit {
    std::string text;  // UTF-8
    int neededWidth, neededHeight;
    int roomWidth, roomHeight;
};
std::vector<TextFit> textFits(WSCbase* w);
// The widgets inside w at every depth, in creation order of each parent.
std::vector<WSCbase*> descendants(WSCbase* w);

}  // namespace wstest

// Toolkit layer: application start-up, devices (mouse, clipboard), fonts.
#pragma once

#include "wsbase.h"

// Binds the device layer; the first call of all.
void WSGFdeviceInitialize();

class WSDappDev {
public:
    // Before the application exists the handler is queued; _win_main runs the
    // queue in order. Once the application exists it runs at once.
    void setInitHandler(void (*handler)());
    void setInstanceName(const char* name);
    const char* getInstanceName() const;
};
WSDappDev* WSGIappDev();

class WSClocaleSet {
public:
    // 21: Shift-JIS. Texts that widgets, the clipboard and file dialogs
    // exchange with the system are in this encoding.
    void setDefaultEncoding(long encoding);
    long getDefaultEncoding() const;
};
WSClocaleSet* WSGIappLocaleSet();

// Font table: null-ended lines of 13 LOGFONT-ordered integers and a face name;
// line i becomes font number i.
void WSGFloadFontData(const char** table);
// Cursor table: null-ended lines "number   name".
void WSGFloadMouseCursorData(const char** table);

// Mouse state of the event being dispatched: button bits 0x100 left,
// 0x200 middle, 0x400 right; modifier bits 1 Shift, 2 Caps Lock, 4 Ctrl, 8 Alt.
class WSDmouse {
public:
    long getMouseStatus() const;
};
WSDmouse* WSGIappMouse();

enum : long { WS_MOUSE_LEFT = 0x100, WS_MOUSE_MIDDLE = 0x200, WS_MOUSE_RIGHT = 0x400 };

// Clipboard text. Encoding -2 is the default encoding (Shift-JIS).
class WSDkeyboard {
public:
    // Plain clipboard text, each CR LF turned into LF; empty when the
    // clipboard holds no text. Valid until the next clipboard call.
    const char* getSelectedString(long encoding);
    // Replaces the clipboard with the text, each LF turned into CR LF.
    void setSelectedString(const char* text, long encoding);
};
WSDkeyboard* WSGIappKeyboard();

// Sets up the application, runs the start-up handlers in queue order, then
// the WSEV_INITIALIZE bindings of the objects they created, then the event
// loop until the application ends. Returns 0.
int _win_main(int argc, char** argv);

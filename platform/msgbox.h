// Toolkit layer: a message box with the semantics of the Windows one.
#pragma once

enum : unsigned {
    MB_OK = 0x0,
    MB_YESNO = 0x4,
    MB_ICONQUESTION = 0x20,
    MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDYES = 6, IDNO = 7 };

// Shows a modal box with the Shift-JIS caption and text ("\n" a new line) and
// returns the button chosen (IDOK, IDYES, IDNO), or 0 when no box could be
// shown. The owner is always null: the box disables no window of the system.
int MessageBoxA(void* owner, const char* text, const char* caption, unsigned style);

// The calculator window: the expression field, the keys, the result field.
// Built once at start-up and left hidden; the menu and the settings show it.
#include "calc/newwin001.h"

#include "calc/calcprocs.h"

WSCmainWindow* newwin001 = nullptr;
WSCvifield* newvifi_047 = nullptr;
WSCvbtn* newvbtn_048 = nullptr;
WSCvbtn* newvbtn_049 = nullptr;
WSCvbtn* newvbtn_050 = nullptr;
WSCvbtn* newvbtn_051 = nullptr;
WSCvbtn* newvbtn_052 = nullptr;
WSCvbtn* newvbtn_054 = nullptr;
WSCvbtn* newvbtn_055 = nullptr;
WSCvbtn* newvbtn_056 = nullptr;
WSCvbtn* newvbtn_057 = nullptr;
WSCvbtn* newvbtn_058 = nullptr;
WSCvbtn* newvbtn_059 = nullptr;
WSCvbtn* newvbtn_060 = nullptr;
WSCvbtn* newvbtn_061 = nullptr;
WSCvbtn* newvbtn_062 = nullptr;
WSCvbtn* newvbtn_063 = nullptr;
WSCvifield* newvifi_064 = nullptr;
WSCvbtn* newvbtn_065 = nullptr;
WSCvbtn* newvbtn_004 = nullptr;
WSCvbtn* newvbtn_005 = nullptr;
WSCvbtn* newvbtn_006 = nullptr;
WSCvbtn* newvbtn_008 = nullptr;
WSCvbtn* newvbtn_009 = nullptr;
WSCvbtn* newvbtn_010 = nullptr;

namespace {

// Creates a child of the window under its instance name, stores it in its
// pointer, initialises it and gives it its name, place and size.
template <class W>
void child(W*& ptr, const char* name, short x, short y, unsigned short width, unsigned short height) {
    ptr = new W(newwin001, name);
    ptr->initialize();
    ptr->setPropertyV("name", name);
    ptr->setPropertyV("x", x);
    ptr->setPropertyV("y", y);
    ptr->setPropertyV("width", width);
    ptr->setPropertyV("height", height);
    ptr->setPropertyV("vis", static_cast<unsigned char>(1));
}

// A key of the calculator: its text, and its procedure run on the release.
void key(WSCvbtn*& ptr, const char* name, short x, short y, unsigned short width, unsigned short height,
         const char* label, unsigned short maxLength, unsigned char font, const char* proc, WSCprocFn fn) {
    child(ptr, name, x, y, width, height);
    ptr->setPropertyV("labelString", label);
    ptr->setPropertyV("maxLength", maxLength);
    ptr->setPropertyV("font", font);
    ptr->addProcedureV(proc, proc, fn, WSEV_MOUSE_RELEASE);
}

// An input field of 256 characters with the sunken look.
void field(WSCvifield*& ptr, const char* name, short x, short y, unsigned short width, unsigned short height) {
    child(ptr, name, x, y, width, height);
    ptr->setPropertyV("maxLength", static_cast<unsigned short>(256));
    ptr->setPropertyV("emboss", static_cast<unsigned char>(1));
}

// Keeps the widget 20 pixels from one edge of the window when it is resized.
void anchor(WSCbase* w, const char* edge, const char* flag) {
    w->setPropertyV(edge, static_cast<unsigned short>(20));
    w->setPropertyV(flag, static_cast<unsigned char>(1));
}

}  // namespace

WSCmainWindow* _create_win_newwin001() {
    newwin001 = new WSCmainWindow(nullptr, "newwin001");
    newwin001->initialize();
    newwin001->setPropertyV("name", "newwin001");
    newwin001->setPropertyV("titleString", "Quolvane Calc");
    newwin001->setPropertyV("x", static_cast<short>(180));
    newwin001->setPropertyV("y", static_cast<short>(180));
    newwin001->setPropertyV("width", static_cast<unsigned short>(381));
    newwin001->setPropertyV("height", static_cast<unsigned short>(160));
    newwin001->setPropertyV("exit", static_cast<unsigned char>(0));  // closing only hides it
    newwin001->addProcedureV("k_calc", "k_calc", k_calc, WSEV_NONE);

    // The expression field, with its clipboard pair.
    field(newvifi_047, "newvifi_047", 20, 20, 341, 30);
    anchor(newvifi_047, "anchorTop", "anchorTopFlag");
    anchor(newvifi_047, "anchorLeft", "anchorLeftFlag");
    anchor(newvifi_047, "anchorRight", "anchorRightFlag");
    newvifi_047->addProcedureV("in47", "in47", in47, WSEV_MOUSE_PRESS);
    newvifi_047->addProcedureV("out47", "out47", out47, WSEV_MOUSE_RELEASE);

    // Row 50: the digits (and "." at its end, created later).
    key(newvbtn_048, "newvbtn_048", 20, 50, 30, 30, "0", 2, 1, "ca0", ca0);
    key(newvbtn_049, "newvbtn_049", 51, 50, 30, 30, "1", 2, 1, "ca1", ca1);
    key(newvbtn_050, "newvbtn_050", 82, 50, 30, 30, "2", 2, 1, "ca2", ca2);
    key(newvbtn_051, "newvbtn_051", 113, 50, 30, 30, "3", 2, 1, "ca3", ca3);
    key(newvbtn_052, "newvbtn_052", 144, 50, 30, 30, "4", 2, 1, "ca4", ca4);
    key(newvbtn_054, "newvbtn_054", 175, 50, 30, 30, "5", 2, 1, "ca5", ca5);
    key(newvbtn_055, "newvbtn_055", 206, 50, 30, 30, "6", 2, 1, "ca6", ca6);
    key(newvbtn_056, "newvbtn_056", 237, 50, 30, 30, "7", 2, 1, "ca7", ca7);
    key(newvbtn_057, "newvbtn_057", 268, 50, 30, 30, "8", 2, 1, "ca8", ca8);
    key(newvbtn_058, "newvbtn_058", 299, 50, 30, 30, "9", 2, 1, "ca9", ca9);
    // Row 80: the operators and parentheses; the tall "=" spans rows 80 and 110.
    key(newvbtn_059, "newvbtn_059", 20, 80, 61, 30, "+", 2, 4, "cap", cap);
    key(newvbtn_060, "newvbtn_060", 82, 80, 61, 30, "-", 2, 4, "cam", cam);
    key(newvbtn_061, "newvbtn_061", 144, 80, 61, 30, "X", 2, 1, "cab", cab);
    key(newvbtn_062, "newvbtn_062", 206, 80, 61, 30, "/", 2, 1, "cad", cad);
    key(newvbtn_063, "newvbtn_063", 268, 80, 30, 30, "(", 2, 2, "calb", calb);
    // Row 110: the result field.
    field(newvifi_064, "newvifi_064", 20, 111, 154, 29);
    newvifi_064->setPropertyV("labelString", "0");
    anchor(newvifi_064, "anchorLeft", "anchorLeftFlag");
    key(newvbtn_065, "newvbtn_065", 299, 80, 30, 30, ")", 2, 2, "carb", carb);
    key(newvbtn_004, "newvbtn_004", 330, 80, 30, 60, "=", 2, 4, "cae", cae);
    key(newvbtn_005, "newvbtn_005", 268, 110, 30, 30, "Del", 3, 1, "cade", cade);
    key(newvbtn_006, "newvbtn_006", 299, 110, 30, 30, "AC", 2, 1, "caac", caac);
    key(newvbtn_008, "newvbtn_008", 237, 110, 30, 30, ".3", 3, 1, "cad3", cad3);
    key(newvbtn_009, "newvbtn_009", 330, 50, 30, 30, ".", 2, 4, "cadot", cadot);
    key(newvbtn_010, "newvbtn_010", 175, 110, 61, 30, "Copy", 5, 1, "cacopy", cacopy);

    return newwin001;
}

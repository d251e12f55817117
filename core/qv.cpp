// Message boxes and the control lock, and the unit's empty procedure.
#include "core/qv.h"

#include <cstdio>

#include "platform/msgbox.h"
#include "ui/newwin000.h"

namespace {

// The five main controls, in the order in which they are locked and unlocked.
void setControlsDet(int det) {
    // The casts give the list one element type; the list's order is the order in which the
    // controls are locked and unlocked.
    for (WSCbase* w : {static_cast<WSCbase*>(newmenu_000), static_cast<WSCbase*>(newinde_001),
                       static_cast<WSCbase*>(newvifi_001), static_cast<WSCbase*>(newvbtn_001),
                       static_cast<WSCbase*>(newtfor_029)}) {
        // A null control is skipped.
        if (w) w->setProperty("det", WSCvariant(det));
    }
}

// Set by BeginRun and cleared by FinishRun; OkOpe reads it to keep the controls locked during a
// run.
bool runActive = false;

const WSCfunctionRegister op("qv", qv);

}  // namespace

void NgOpe() { setControlsDet(0); }

void OkOpe() {
    if (!runActive) setControlsDet(1);
}

bool BeginRun() {
    // A start while a run is active is refused, not nested.
    if (runActive) return false;
    runActive = true;
    return true;
}

void FinishRun() {
    runActive = false;
    // The flag is cleared first; otherwise OkOpe would leave the controls locked.
    OkOpe();
}

int MBox(const char* text) {
    NgOpe();
    // The controls stay locked after the box closes; nothing here unlocks them.
    return MessageBoxA(nullptr, text, kMainCaption, MB_OK | MB_ICONINFORMATION);
}

int MBoxYN(const char* text) {
    NgOpe();
    return MessageBoxA(nullptr, text, kMainCaption, MB_YESNO | MB_ICONINFORMATION) == IDYES ? 1 : 0;
}

void MBoxHe(const char* text) {
    NgOpe();
    MessageBoxA(nullptr, text, kHelpCaption, MB_OK | MB_ICONQUESTION);
}

void MBoxNoLo(const char* caption, const char* text) {
    NgOpe();
    MessageBoxA(nullptr, text, caption, MB_OK);
}

int MBoxError(int number, const char* body) {
    char text[512];
    // A longer body is cut to fit the 512 bytes, including the terminator.
    std::snprintf(text, sizeof text, "ERROR=%d\n%s", number, body);
    return MBox(text);
}

void qv(WSCbase*) {}

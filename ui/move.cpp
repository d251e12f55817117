#include "ui/move.h"

#include "core/qv.h"
#include "ui/newwin000.h"

void EndRun(int failNumber, const char* failBody) {
    if (failNumber != 0)
        MBoxError(failNumber, failBody);
    else
        MBox(kTextDone);
    // The core leaves the dialog shown so that it stays on screen, at its last
    // value, while the closing box is open.
    newwork_000->setProperty("vis", WSCvariant(0));
    FinishRun();
}

void RunMove(int (*call)(), int failNumber) {
    if (!BeginRun()) return;
    // The core has reported the cause in its own box already; the run adds its own.
    EndRun(call() < 0 ? failNumber : 0, kBodyInterrupted);
}

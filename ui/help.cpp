/*
 * Shows text with the box's message function, then OkOpe unlocks the main controls.
 */
#include "ui/help.h"

#include "core/qv.h"

void ShowHelp(HelpBox box, const char* text, const char* caption) {
    switch (box) {
    case HelpBox::Main: MBox(text); break;
    case HelpBox::Help: MBoxHe(text); break;
    case HelpBox::Captioned: MBoxNoLo(caption, text); break;
    }
    OkOpe();
}

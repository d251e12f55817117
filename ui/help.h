// Shared body of the help and information procedures: one fixed text in a
// box, then the main controls unlocked once the box is closed.
#pragma once

// The message function that shows the text.
enum class HelpBox {
    Main,       // information icon, main caption
    Help,       // question icon, help caption
    Captioned,  // no icon, the caption given
};

void ShowHelp(HelpBox box, const char* text, const char* caption = nullptr);

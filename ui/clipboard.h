// Shared bodies of the field clipboard procedures: each in/out unit calls one
// of these with its own field.
#pragma once

class WSCvifield;

// Right-button press only: the clipboard text becomes the field text.
void PasteReplace(WSCvifield* field);
// Right-button press only: the clipboard read as a whole number, at most three characters.
void PasteNumber(WSCvifield* field);
// Right-button press only: the clipboard text inserted at the cursor, within 255 bytes.
void PasteInsert(WSCvifield* field);
// The highlighted text, when there is one, onto the clipboard.
void CopySelection(WSCvifield* field);

// The clipboard exchange of the input fields: a right-button press pastes,
// the release that ends a drag copies the highlighted text.
#include "ui/clipboard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/wsapp.h"
#include "platform/wswidgets.h"
#include "ui/wholenum.h"

namespace {

constexpr long kDefaultEncoding = -2;
// The inserting paste keeps the field text within this many bytes.
constexpr std::size_t kInsertCap = 255;

// Pastes answer the right button alone; the other buttons only place the cursor.
bool RightButtonDown() { return (WSGIappMouse()->getMouseStatus() & WS_MOUSE_RIGHT) != 0; }

const char* ClipboardText() { return WSGIappKeyboard()->getSelectedString(kDefaultEncoding); }

void SetText(WSCvifield* field, const char* text, int cursor) {
    field->setProperty("labelString", WSCvariant(text));
    field->setProperty("cursorPos", WSCvariant(cursor));
}

// Appends at most `len` bytes of `src` to the text in `buf` (of `size` bytes,
// zero-filled), never past its last byte; returns the new length.
std::size_t AppendCapped(char* buf, std::size_t size, std::size_t used, const char* src, std::size_t len) {
    const std::size_t n = std::min(len, size - 1 - used);
    std::memcpy(buf + used, src, n);
    return used + n;
}

}  // namespace

void PasteReplace(WSCvifield* field) {
    if (!RightButtonDown()) return;
    SetText(field, ClipboardText(), 0);
}

void PasteNumber(WSCvifield* field) {
    if (!RightButtonDown()) return;
    char digits[4];  // three characters at most
    std::snprintf(digits, sizeof digits, "%d", WholeNumber(ClipboardText()));
    SetText(field, digits, 0);
}

void PasteInsert(WSCvifield* field) {
    if (!RightButtonDown()) return;
    const std::string text = field->getProperty("labelString").toString();
    const int cursor = std::clamp(field->getProperty("cursorPos").toInt(), 0, static_cast<int>(text.size()));
    const std::string pasted = ClipboardText();

    char buf[kInsertCap + 1] = {};
    std::size_t used = AppendCapped(buf, sizeof buf, 0, text.data(), cursor);
    used = AppendCapped(buf, sizeof buf, used, pasted.data(), pasted.size());
    AppendCapped(buf, sizeof buf, used, text.data() + cursor, text.size() - cursor);
    SetText(field, buf, cursor);
}

void CopySelection(WSCvifield* field) {
    const WSCstring selected = field->getSelectedString();
    if (selected.getBytes() > 0) WSGIappKeyboard()->setSelectedString(selected.getString(), kDefaultEncoding);
}

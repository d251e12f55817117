// Shift-JIS (code page 932) at the Qt boundary: every text that the system
// hands to a widget, the clipboard or a file name passes through here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ws {

// Bytes that are not valid Shift-JIS become U+FFFD; nothing is dropped silently
// except a double-byte character cut off at the end.
QString fromSjis(std::string_view bytes);
// Characters that Shift-JIS cannot hold become '?'.
std::string toSjis(const QString& text);

// Byte offset of a character index in the Shift-JIS form of the text.
int sjisOffsetOfChar(const QString& text, int charIndex);
// Character index of a byte offset; an offset inside a double-byte character
// maps to the character that holds it.
int charOfSjisOffset(const QString& text, int byteOffset);

// File system paths: Shift-JIS bytes to the local (UTF-8) encoding and back.
std::string sjisToLocalPath(std::string_view sjisPath);
// The Shift-JIS form of a local path into *sjis; false, with *sjis empty,
// when it would not name the same file again: a character that Shift-JIS
// lacks, or bytes that are no text in the local encoding. Nothing is ever
// put in a character's place, which could name another file.
bool localPathToSjis(std::string_view localPath, std::string* sjis);

}  // namespace ws

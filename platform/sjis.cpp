/*
 * Converts between Shift-JIS (code page 932) bytes and Qt strings by passing everything through
 * UTF-8 with iconv, putting a replacement in place of each unit that fails. Offsets are mapped by
 * re-encoding a prefix of the text and measuring it. Path conversion adds Qt's local file name
 * encoding on top and checks a round trip.
 */
#include "platform/sjis.h"

#include <iconv.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace ws {
namespace {

// Length of the input unit that failed to convert, skipped whole.
using SkipFn = size_t (*)(const char* at, size_t left);

size_t skipByte(const char*, size_t) { return 1; }

size_t skipUtf8Sequence(const char* at, size_t left) {
    unsigned char lead = static_cast<unsigned char>(*at);
    // The lead byte gives the sequence length, for example 0xE3 gives 3; a continuation or ASCII
    // byte gives 1. Clamping to `left` keeps a truncated sequence from stepping past the end.
    size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(len, left);
}

// One conversion through iconv. An invalid or unconvertible unit becomes
// `replacement`, so any input converts; an incomplete sequence at the very end
// is dropped.
std::string convert(const char* to, const char* from, std::string_view in, std::string_view replacement,
                    SkipFn skip) {
    std::string out;
    if (in.empty()) return out;
    iconv_t cd = iconv_open(to, from);
    // If iconv cannot open the pair, the input comes back unconverted.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    out.resize(in.size() * 2 + 16);
    char* inp = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    size_t used = 0;
    auto room = [&](size_t need) {
        // A resize may move the buffer, so the loop recomputes outp from `used` on every pass
        // instead of keeping a pointer.
        if (out.size() - used < need) out.resize(out.size() * 2 + need);
    };
    while (inLeft > 0) {
        char* outp = out.data() + used;
        size_t outLeft = out.size() - used;
        size_t rc = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        used = static_cast<size_t>(outp - out.data());
        // A result other than -1 means all of the input was consumed.
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            room(out.size());
            continue;
        }
        if (errno == EINVAL) break;
        // Any other error, usually an invalid or unconvertible unit, writes the replacement and
        // skips that unit so the loop can go on.
        room(replacement.size());
        std::copy(replacement.begin(), replacement.end(), out.begin() + static_cast<std::ptrdiff_t>(used));
        used += replacement.size();
        size_t n = skip(inp, inLeft);
        inp += n;
        inLeft -= n;
    }
    iconv_close(cd);
    out.resize(used);
    return out;
}

}  // namespace

QString fromSjis(std::string_view bytes) {
    // The replacement is inserted into UTF-8 output, so it is given as UTF-8 bytes.
    std::string utf8 = convert("UTF-8", "CP932", bytes, "\xEF\xBF\xBD", skipByte);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toSjis(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    return convert("CP932", "UTF-8", std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), "?",
                   skipUtf8Sequence);
}

int sjisOffsetOfChar(const QString& text, int charIndex) {
    if (charIndex <= 0) return 0;
    // QString indices count UTF-16 units. For "aあ" and charIndex 2, 'a' takes 1 byte and 'あ' takes
    // 2, giving 3.
    return static_cast<int>(toSjis(text.left(charIndex)).size());
}

int charOfSjisOffset(const QString& text, int byteOffset) {
    if (byteOffset <= 0) return 0;
    // For "aあb" and byte offset 2, the cut keeps 'a' and the lead byte of 'あ'. The lead byte is
    // dropped, so the result is 1, the index of 'あ'.
    std::string bytes = toSjis(text);
    size_t cut = std::min(static_cast<size_t>(byteOffset), bytes.size());
    // A cut inside a double-byte character leaves its lead byte incomplete at
    // the end, which is dropped: the index lands before that character.
    return static_cast<int>(fromSjis(std::string_view(bytes).substr(0, cut)).size());
}

std::string sjisToLocalPath(std::string_view sjisPath) {
    QByteArray local = QFile::encodeName(fromSjis(sjisPath));
    return std::string(local.constData(), static_cast<size_t>(local.size()));
}

bool localPathToSjis(std::string_view localPath, std::string* sjis) {
    *sjis = toSjis(QFile::decodeName(QByteArray(localPath.data(), static_cast<qsizetype>(localPath.size()))));
    // If toSjis put '?' in place of a character, or decodeName could not represent the bytes, the
    // path converted back differs from the original.
    if (sjisToLocalPath(*sjis) == localPath) return true;
    sjis->clear();
    return false;
}

}  // namespace ws

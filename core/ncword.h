// The common forms of an NC value and of its rounding to micrometres, inline
// for the per-line loops of the transformations. GetVal and AdjustInRange
// start with these and take every other form themselves (the refusals, the
// forms atof reads in its own way, the values next to a half), so a loop may
// call these first and fall back to those.
#pragma once

#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/qv.h"

namespace ncword {

inline constexpr std::size_t kMaxValueBytes = 16;
inline constexpr double kPowersOfTen[kMaxValueBytes] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

inline bool isDigit(char c) { return static_cast<unsigned char>(c) - static_cast<unsigned>('0') < 10; }

struct Value {
    std::size_t last;  // index of the value's last byte
    bool point;        // written with a decimal point
    bool negative;     // written with a "-" (also "-0")
    // The whole micrometres that the text means exactly, when it is written
    // without a point (micrometres) or with at most three decimals.
    bool exact;
    long long um;
    double read;  // the number as atof reads it, when not exact

    // The number as GetVal reads it. For an exact word with a point that is
    // um / 1000: the same real number, correctly rounded.
    double number() const { return !exact ? read : signedMagnitude(point ? 1000 : 1); }
    // In millimetres: the number, divided by 1000 when written without a point.
    double millimetres() const { return !exact ? (point ? read : read / 1000) : signedMagnitude(1000); }

private:
    // um / divisor with the sign as written, so that "-0" stays negative.
    // Signs are taken without branches: they follow no pattern.
    double signedMagnitude(double divisor) const {
        const long long neg = negative;
        const double m = static_cast<double>((um ^ -neg) + neg) / divisor;
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(m) | static_cast<std::uint64_t>(neg) << 63);
    }
};

// Fills the number of a value read as the integer digits (below 2^53), of
// which the last decimals stand behind the point.
inline void setNumber(Value* out, std::uint64_t digits, bool point, std::size_t decimals, bool negative) {
    out->point = point;
    out->negative = negative;
    // Micrometres per unit of the digits: 1 without a point; 1000, 100, 10, 1
    // with up to three decimals; none with more (not exact).
    static constexpr long long kScale[2][kMaxValueBytes + 1] = {{1}, {1000, 100, 10, 1}};
    const long long um = static_cast<long long>(digits) * kScale[point][decimals];
    // Exact when the micrometres also fit a double exactly, so that um / 1000
    // is the number correctly rounded.
    out->exact = decimals <= 3 && um < (1ll << 53);
    const long long neg = negative;
    out->um = (um ^ -neg) + neg;
    if (!out->exact) {
        const double v = static_cast<double>(digits) / kPowersOfTen[decimals];
        out->read = negative ? -v : v;
    }
}

// The value behind the letter at index letter when it has the usual form:
// an optional "-", digits, an optional "." and digits, at least one digit,
// at most 16 bytes, fewer than 2^53 as one integer. Its number is that
// integer divided by a power of ten, both exact, which IEEE division rounds
// correctly, as atof does. False for anything else.
inline bool readUsual(const std::string& line, std::size_t letter, Value* out) {
    const char* const s = line.c_str();  // the NUL after the text ends every run
    const std::size_t start = letter + 1;
    if (start >= line.size()) return false;
    std::size_t i = start + (s[start] == '-');
    const std::size_t first = i;
    std::uint64_t digits = 0;
    for (; isDigit(s[i]); ++i) digits = digits * 10 + static_cast<unsigned>(s[i] - '0');
    std::size_t count = i - first;
    const bool point = s[i] == '.';
    std::size_t decimals = 0;
    if (point) {
        const std::size_t frac = ++i;
        for (; isDigit(s[i]); ++i) digits = digits * 10 + static_cast<unsigned>(s[i] - '0');
        decimals = i - frac;
        count += decimals;
    }
    if (count == 0 || s[i] == '-' || s[i] == '.' || i - start > kMaxValueBytes || digits >= (std::uint64_t{1} << 53))
        return false;
    out->last = i - 1;
    setNumber(out, digits, point, decimals, s[start] == '-');
    return true;
}

// Whole micrometres of v: v * 1000 rounded half away from zero, when that
// is clearly no half (farther from one than the double product's own error)
// and lies within a signed 32-bit integer, the last value excepted. False
// otherwise: the exact product then decides.
inline bool roundUsual(double v, long* um) {
    const double p = v * 1000.0;
    const double a = std::fabs(p);
    if (!(a < 2147483647.0)) return false;
    const double up = a + 0.5;  // exact: a has no bits below 2^-22
    const long k = static_cast<long>(up);
    const double past = up - static_cast<double>(k);  // exact: how far past k
    if (!(past > 0x1p-10 && past < 1 - 0x1p-10)) return false;
    *um = p < 0 ? -k : k;
    return true;
}

// ---- Walking a line ---------------------------------------------------------
//
// The walk of a line marks the bytes that matter 16 at a time, goes from one
// mark to the next and copies the runs between them whole. It works on the
// line where it stands in the read buffer, or on a copy with zero bytes
// behind it, so that it may read and copy whole blocks past the line's end
// without testing for it at every byte.

inline constexpr std::size_t kPadding = 32;
// Room that the writes below may need past the end of what they write.
inline constexpr std::size_t kSlack = 24;

class PaddedLine {
public:
    // The line's bytes followed by kPadding zero bytes; valid until the next call.
    const char* set(const std::string& line) {
        if (bytes_.size() < line.size() + kPadding) bytes_.resize(line.size() + kPadding);
        std::memcpy(bytes_.data(), line.data(), line.size());
        std::memset(bytes_.data() + line.size(), 0, kPadding);
        return bytes_.data();
    }

private:
    std::vector<char> bytes_;
};

static_assert(TextFile::kReadAhead >= kPadding, "a line in the read buffer is padded as a copy is");

// The text of sp's line for the block reads below: where it stands in the
// input's read buffer, or else its padded copy. Either way kPadding bytes
// past its end can be read. In the buffer they hold the next line, so a
// reader ignores what it marks there; a value never reaches them, since
// such a line ends with its line break. Reading in place also spares the
// processor loads of bytes just stored by a copy, which wait for the stores.
inline const char* lineText(const strpoint& sp, PaddedLine& padded) {
    return sp.bytes ? sp.bytes : padded.set(sp.line);
}

// The bits of a block's marks that lie before the end of a line of n
// bytes, for the block at base (below n).
inline unsigned withinLine(unsigned marks, std::size_t base, std::size_t n) {
    return n - base >= 16 ? marks : marks & ((1u << (n - base)) - 1);
}

static_assert(std::endian::native == std::endian::little, "bit k of a mask is byte k of its block");

// 16 bytes compared at once (the compiler's vector extension).
using Block = unsigned char __attribute__((vector_size(16)));
inline Block loadBlock(const char* p) {
    Block b;
    std::memcpy(&b, p, sizeof b);
    return b;
}
// Bit k set where byte k of a comparison's result is set.
template <class Hit>
inline unsigned bitsOf(Hit hit) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(hit)));
#else
    std::uint64_t half[2];
    std::memcpy(half, &hit, sizeof half);
    constexpr std::uint64_t kHigh = 0x8080808080808080ull, kGather = 0x0002040810204081ull;
    return static_cast<unsigned>(((half[0] & kHigh) * kGather) >> 56) |
           static_cast<unsigned>(((half[1] & kHigh) * kGather) >> 56) << 8;
#endif
}
// Goes through the marked bytes of a line's text (s, n bytes; see lineText)
// in order. marks(p) gives the marks of the 16 bytes at p, one bit each;
// visit(i) handles the marked byte at index i and returns the index from
// which marks count again (i + 1 for the next mark; further to pass over
// the marks in a text it has read), or kStop. A visit that has read bytes
// holding no mark (a word's value) returns i + 1 all the same: the search
// for the next mark then does not wait for the reading of this one, and the
// processor works on several words at once.
// False when a visit stopped the walk.
inline constexpr std::size_t kStop = ~std::size_t{0};
template <class Marks, class Visit>
inline bool walkMarks(const char* s, std::size_t n, Marks marks, Visit visit) {
    // The marks from index at of the block on, none before.
    auto from = [](unsigned m, std::size_t at) { return static_cast<unsigned>(m & (~0ull << (at < 63 ? at : 63))); };
    std::size_t next = 0;
    for (std::size_t base = 0; base < n; base += 16) {
        unsigned m = from(withinLine(marks(s + base), base, n), next > base ? next - base : 0);
        while (m) {
            const std::size_t i = base + static_cast<std::size_t>(std::countr_zero(m));
            next = visit(i);
            if (next == kStop) return false;
            m &= m - 1;
            if (next > i + 1) m = from(m, next - base);
        }
    }
    return true;
}

inline constexpr std::uint64_t kPowersOfTenWhole[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
inline constexpr std::uint64_t kZeros = 0x3030303030303030ull;  // "00000000"
// The first k (0 to 8) bytes of a word.
inline constexpr std::uint64_t kFirstBytes[9] = {0,
                                                 0xFFull,
                                                 0xFFFFull,
                                                 0xFFFFFFull,
                                                 0xFFFFFFFFull,
                                                 0xFFFFFFFFFFull,
                                                 0xFFFFFFFFFFFFull,
                                                 0xFFFFFFFFFFFFFFull,
                                                 0xFFFFFFFFFFFFFFFFull};

// The number of k (1 to 8) digits, the first in the lowest byte of v, each
// a byte from 0 to 9, nothing in the bytes above: the digits are moved to
// the top and combined in pairs, quadruples and halves side by side.
inline std::uint64_t digitsOf(std::uint64_t v, unsigned k) {
    v <<= (8 * (8 - k)) & 63;
    v = v * 10 + (v >> 8);
    return (((v & 0x000000FF000000FFull) * 0x000F424000000064ull) +
            (((v >> 16) & 0x000000FF000000FFull) * 0x0000271000000001ull)) >>
           32;
}

// The number written in the first k (0 to 8) digits at p, of a line's text.
inline std::uint64_t eightDigits(const char* p, unsigned k) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return digitsOf((v - kZeros) & kFirstBytes[k], k);
}

// Where a value of the usual form stands behind a letter of a line's text.
struct Scan {
    std::size_t first;  // its first digit or point, behind the "-" if any
    unsigned whole;     // digits before the point
    unsigned decimals;  // digits behind it
    unsigned bytes;     // from first to its end
    bool point, negative;
};

static_assert(kMaxValueBytes >= 16, "a value that fits a block (and its sign) is never too long");

// The value behind the letter at index letter of a line's text (s, with n
// bytes; see lineText), when it has the usual form (see readUsual) with at most
// eight digits on either side of the point; its bytes are classified 16 at a
// time. False for anything else, left to readUsual and GetVal; so is a value
// that fills the whole block, which may go on behind it.
inline bool scanValue(const char* s, std::size_t n, std::size_t letter, Scan* v) {
    const std::size_t start = letter + 1;
    if (start >= n) return false;
    v->negative = s[start] == '-';
    v->first = start + v->negative;
    const Block b = loadBlock(s + v->first);
    const unsigned digits = bitsOf(static_cast<Block>(b - static_cast<unsigned char>('0')) <= 9);
    v->whole = static_cast<unsigned>(std::countr_zero(~digits));  // digits before any point
    v->point = s[v->first + v->whole] == '.';
    v->bytes = static_cast<unsigned>(std::countr_zero(~(digits | (static_cast<unsigned>(v->point) << v->whole))));
    v->decimals = v->bytes - v->whole - v->point;
    const char after = s[v->first + v->bytes];
    return !(v->bytes == static_cast<unsigned>(v->point) || v->bytes == sizeof(Block) || after == '-' ||
             after == '.' || v->whole > 8 || v->decimals > 8);
}

// The digits of a scanned value as one integer, the point left out.
inline std::uint64_t scanDigits(const char* s, const Scan& v) {
    const char* const p = s + v.first;
    const unsigned count = v.whole + v.decimals;
    if (count > 8) return eightDigits(p, v.whole) * kPowersOfTenWhole[v.decimals] + eightDigits(p + v.whole + 1, v.decimals);
    // Up to eight digits: the decimals are put behind the whole digits, and
    // all are converted at once.
    std::uint64_t whole, decimals;
    std::memcpy(&whole, p, sizeof whole);
    std::memcpy(&decimals, p + v.whole + v.point, sizeof decimals);
    return digitsOf(((whole - kZeros) & kFirstBytes[v.whole]) |
                        (((decimals - kZeros) & kFirstBytes[v.decimals]) << ((8 * v.whole) & 63)),
                    count);
}

// readUsual on a line's text (s, with n bytes), for the values that
// scanValue takes.
inline bool readBlock(const char* s, std::size_t n, std::size_t letter, Value* out) {
    Scan v;
    if (!scanValue(s, n, letter, &v)) return false;
    const std::uint64_t number = scanDigits(s, v);
    if (number >= (std::uint64_t{1} << 53)) return false;
    out->last = v.first + v.bytes - 1;
    setNumber(out, number, v.point, v.decimals, v.negative);
    return true;
}

// The number as GetVal reads it of a value that scanValue takes, divided by
// 10^unitDigits when written without a point (3 for a word's millimetres, 0
// for a G code as written). The digits and the power of ten are exact, so
// the one division rounds as atof does; a "-0" stays negative.
inline bool readNumber(const char* s, std::size_t n, std::size_t letter, unsigned unitDigits, double* x) {
    Scan v;
    if (!scanValue(s, n, letter, &v)) return false;
    const std::uint64_t digits = scanDigits(s, v);
    if (digits >= (std::uint64_t{1} << 53)) return false;
    const double m = static_cast<double>(digits) / kPowersOfTen[v.point ? v.decimals : unitDigits];
    *x = std::bit_cast<double>(std::bit_cast<std::uint64_t>(m) | static_cast<std::uint64_t>(v.negative) << 63);
    return true;
}

// Copies [from, to) of a line's text to w in blocks of 16 bytes; returns the
// end of the copy. Writes up to 15 bytes past it, and reads as far past to.
inline char* copyRun(char* w, const char* from, const char* to) {
    char* const end = w + (to - from);
    for (; from < to; from += 16, w += 16) std::memcpy(w, from, 16);
    return end;
}

// A line being written in place in a file's write buffer: w is where it
// stands. The file is asked for room only when a piece may not fit before
// limit, so that most lines ask once.
class LineCursor {
public:
    explicit LineCursor(TextFile& out) : out_(out), w(out.room(nullptr, kRoom)), limit_(w + kRoom) {}
    // Makes room for n bytes from w on.
    void need(std::size_t n) {
        if (static_cast<std::size_t>(limit_ - w) >= n) return;
        w = out_.room(w, n);
        limit_ = w + n;
    }
    // Writes the rest of line from its text s (see lineText), s[copied, end),
    // its line break as CR LF, and commits the written line.
    void finish(const std::string& line, const char* s, std::size_t copied) {
        const std::size_t n = line.size();
        // Only the last byte can be a line break; in the read buffer a CR
        // may stand there, so the line itself tells.
        const std::size_t text = n > 0 && line[n - 1] == '\n' ? n - 1 : n;
        need(text - copied + 2 + kSlack);
        w = copyRun(w, s + copied, s + text);
        if (text < n) {
            std::memcpy(w, "\r\n", 2);
            w += 2;
        }
        out_.commit(w);
    }

private:
    static constexpr std::size_t kRoom = 1024;  // more than most lines take
    TextFile& out_;

public:
    char* w;  // where the line stands (declared here: set from out_)

private:
    char* limit_;
};

// The eight decimal digits of u (below 10^8) as text, the first in the
// lowest byte: split into halves, quarters and digits side by side.
inline std::uint64_t eightText(std::uint32_t u) {
    std::uint64_t x = (u / 10000) | (static_cast<std::uint64_t>(u % 10000) << 32);  // 32-bit lanes
    const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007Full;         // lane / 100
    x = hundreds | ((x - hundreds * 100) << 16);                                         // 16-bit lanes
    const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000Full;               // lane / 10
    x = tens | ((x - tens * 10) << 8);                                                   // 8-bit lanes
    return x + 0x3030303030303030ull;
}

// Writes v in decimal ("%ld"); returns the end. Writes 8 bytes from w on.
inline char* writeLong(char* w, long v) {
    *w = '-';
    w += v < 0;
    unsigned long u = v < 0 ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    if (u < 100000000) {
        // The number of digits from the number of bits (times log10(2), about
        // 1233 / 4096), one more when u reaches the next power of ten.
        static constexpr std::uint32_t kPowers[9] = {1,      10,      100,      1000,     10000,
                                                     100000, 1000000, 10000000, 100000000};
        const unsigned below = (static_cast<unsigned>(std::bit_width(u | 1)) * 1233) >> 12;
        const unsigned digits = below + ((u | 1) >= kPowers[below]);
        const std::uint64_t text = eightText(static_cast<std::uint32_t>(u)) >> (8 * (8 - digits));
        std::memcpy(w, &text, sizeof text);
        return w + digits;
    }
    char text[24];
    char* p = text + sizeof text;
    for (; u; u /= 10) *--p = static_cast<char>('0' + u % 10);
    std::memcpy(w, p, static_cast<std::size_t>(text + sizeof text - p));
    return w + (text + sizeof text - p);
}

// GetVal of the word whose letter is at index letter of the line and of its
// text (see lineText), the usual form inline:
// 1 or 0 as GetVal returns (with point and its value in *out), -1 after
// GetVal's box.
inline int readValue(strpoint& sp, const char* text, std::size_t letter, Value* out) {
    if (readBlock(text, sp.line.size(), letter, out) || readUsual(sp.line, letter, out)) return out->point ? 1 : 0;
    sp.pos = static_cast<int>(letter);
    const int kind = GetVal(&sp);
    out->last = static_cast<std::size_t>(sp.pos);
    out->point = kind == 1;
    out->negative = std::signbit(sp.value);
    out->exact = false;
    out->read = sp.value;
    return kind;
}

// A length given in millimetres (a pitch, an offset) as whole micrometres,
// when it is one: within a billionth of a millimetre of K / 1000 with |K|
// below 2^31. Added to an exact word in integers it then gives what the
// computation in doubles and Adjust give, whose errors stay far below half a
// micrometre for every sum that fits a signed 32-bit integer.
inline bool wholeMicrometres(double mm, long long* um) {
    const double p = mm * 1000;
    if (!(std::fabs(p) < 2147483647.0)) return false;
    const long long k = std::llround(p);
    if (std::fabs(p - static_cast<double>(k)) > 1e-6) return false;
    *um = k;
    return true;
}

// Whole micrometres of an exact word plus offset, when the sum fits a signed
// 32-bit integer (see wholeMicrometres).
inline bool exactSum(const Value& word, long long offset, long* um) {
    if (!word.exact) return false;
    const long long sum = word.um + offset;
    if (sum < INT32_MIN || sum > INT32_MAX) return false;
    *um = static_cast<long>(sum);
    return true;
}

// AdjustInRange, the usual values inline.
inline bool toMicrometres(double v, long* um) { return roundUsual(v, um) || AdjustInRange(v, um); }

}  // namespace ncword

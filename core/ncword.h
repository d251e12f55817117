// The common forms of an NC value and of its rounding to micrometres, inline
// for the per-line loops of the transformations. GetVal and AdjustInRange
// start with these and take every other form themselves (the refusals, the
// forms atof reads in its own way, the values next to a half), so a loop may
// call these first and fall back to those.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/qv.h"

namespace ncword {

inline constexpr std::size_t kMaxValueBytes = 16;
inline constexpr double kPowersOfTen[kMaxValueBytes] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

inline bool isDigit(char c) { return static_cast<unsigned char>(c) - static_cast<unsigned>('0') < 10; }

struct Value {
    double value;       // as atof reads the text
    std::size_t last;   // index of the value's last byte
    bool point;         // written with a decimal point
};

// The value behind the letter at index letter when it has the usual form:
// an optional "-", digits, an optional "." and digits, at least one digit,
// at most 16 bytes, fewer than 2^53 as one integer. Then the value is that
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
    double v = static_cast<double>(digits);
    if (decimals) v /= kPowersOfTen[decimals];
    out->value = s[start] == '-' ? -v : v;
    out->last = i - 1;
    out->point = point;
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

// Index of the first byte of line at or after i that is one of Set, or the
// line's size. Sixteen bytes are compared at a time: the walk of a line
// jumps from one byte that matters to the next.
template <char... Set>
inline std::size_t findAny(const std::string& line, std::size_t i) {
    using Block = unsigned char __attribute__((vector_size(16)));
    const char* const s = line.data();
    const std::size_t n = line.size();
    for (; i < n; i += 16) {
        Block block = {};
        if (n - i >= 16)
            std::memcpy(&block, s + i, 16);
        else
            std::memcpy(&block, s + i, n - i);
        const auto hit = ((block == static_cast<unsigned char>(Set)) | ...);
        std::uint64_t half[2];
        std::memcpy(half, &hit, sizeof half);
        if (half[0]) return i + static_cast<std::size_t>(__builtin_ctzll(half[0])) / 8;
        if (half[1]) return i + 8 + static_cast<std::size_t>(__builtin_ctzll(half[1])) / 8;
    }
    return n;
}

// GetVal of the word whose letter is at index letter, the usual form inline:
// 1 or 0 as GetVal returns (with point and its value in *out), -1 after
// GetVal's box.
inline int readValue(strpoint& sp, std::size_t letter, Value* out) {
    if (readUsual(sp.line, letter, out)) return out->point ? 1 : 0;
    sp.pos = static_cast<int>(letter);
    const int kind = GetVal(&sp);
    *out = {sp.value, static_cast<std::size_t>(sp.pos), kind == 1};
    return kind;
}

// AdjustInRange, the usual values inline.
inline bool toMicrometres(double v, long* um) { return roundUsual(v, um) || AdjustInRange(v, um); }

}  // namespace ncword

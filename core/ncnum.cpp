// NC words and numbers: the value reader, the rounding to micrometres, the
// writer of a value and the plane turn of the rotation.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/qv.h"

namespace {

constexpr std::size_t kMaxValueBytes = 16;

// The exact product v * 1000 needs 53 + 10 bits; the extended type holds it
// without rounding, so a double lying just below a half rounds down.
static_assert(std::numeric_limits<long double>::digits >= 63, "exact micrometre products need 63 bits");

}  // namespace

int GetVal(strpoint* sp) {
    const std::string& s = sp->line;
    const std::size_t start = static_cast<std::size_t>(sp->pos) + 1;
    // Digits, "-" and "." make up a value; at most one byte more than a value
    // may have is looked at. The usual form, an optional "-", digits and an
    // optional "." with more digits, is read as one integer.
    const std::size_t limit = std::min(s.size(), start + kMaxValueBytes + 1);
    std::size_t end = start;
    std::uint64_t digits = 0;
    auto digitAt = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(s[i])) - '0'; };
    auto readDigits = [&] {
        const std::size_t first = end;
        for (; end < limit && digitAt(end) < 10; ++end) digits = digits * 10 + digitAt(end);
        return end - first;
    };
    const bool negative = end < limit && s[end] == '-';
    if (negative) ++end;
    std::size_t digitCount = readDigits();
    const bool point = end < limit && s[end] == '.';
    std::size_t decimals = 0;
    if (point) {
        ++end;
        decimals = readDigits();
        digitCount += decimals;
    }
    // A second point or sign, or a sign behind digits (X1.2.3, X--1, X1-2):
    // collected to the value's end, and refused below.
    const std::size_t usual = end;
    while (end < limit && (s[end] == '-' || s[end] == '.' || digitAt(end) < 10)) ++end;
    if (end - start > kMaxValueBytes) {
        MBoxError(12, "一つの値は16桁までです。");
        return -1;
    }
    // No more than the usual form, with a digit (not X-, X.): any other is no
    // number a controller reads alike.
    if (end != usual || digitCount == 0) {
        MBoxError(kErrUnreadable, kBodyUnreadable);
        return -1;
    }
    double v = 0;
    if (digits < (std::uint64_t{1} << 53)) {
        // The integer and the power of ten are exact doubles, so the one
        // division rounds the written number correctly, as atof does.
        static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        v = static_cast<double>(digits) / kPowersOfTen[decimals];
        if (negative) v = -v;
    } else {
        // More digits than a double holds exactly: rounded as atof rounds.
        std::from_chars(s.data() + start, s.data() + end, v);
    }
    sp->value = v;
    sp->pos = static_cast<int>(end - 1);
    return point ? 1 : 0;
}

std::size_t RemarkEnd(const std::string& line, std::size_t open) {
    if (line[open] == '(') {
        const std::size_t close = line.find(')', open + 1);
        if (close != std::string::npos) return close + 1;
    }
    std::size_t end = line.size();
    if (end > open + 1 && line[end - 1] == '\n') --end;
    return end;
}

bool AcceptRemark(const std::string& line, std::size_t open) {
    if (line[open] != ';') return true;
    std::size_t last = RemarkEnd(line, open);
    while (last > open + 1 && (line[last - 1] == ' ' || line[last - 1] == '\t' || line[last - 1] == '\r')) --last;
    if (last == open + 1 || line[last - 1] != ';') return true;
    for (std::size_t i = open + 1; i + 1 < last; ++i) {
        const char c = line[i], next = line[i + 1];
        if (c >= 'A' && c <= 'Z' && ((next >= '0' && next <= '9') || next == '-' || next == '+' || next == '.')) {
            MBoxError(kErrSecondBlock, "「;」の後ろに次のブロックがあります。\n・一行に一ブロックにしてください。");
            return false;
        }
    }
    return true;
}

long Adjust(double v) {
    // Below 2^31 the product rounded to a double lies within 2^-22 of the
    // exact one; where it lies clearly off a half, both round alike, and the
    // exact product is formed only next to a half.
    const double p = v * 1000.0;
    if (std::fabs(p) < 0x1p31) {
        const double up = std::fabs(p) + 0.5;
        const long k = static_cast<long>(up);
        const double past = up - static_cast<double>(k);
        if (past > 0x1p-10 && past < 1 - 0x1p-10) return p < 0 ? -k : k;
    }
    if (std::isnan(v)) return 0;
    const long double exact = static_cast<long double>(v) * 1000.0L;
    // Far beyond the system's range: saturate rather than convert out of range.
    if (!(std::fabs(exact) < 0x1p62L)) return v > 0 ? LONG_MAX : LONG_MIN;
    // Below 2^62 the half is added exactly, and the cast cuts toward zero.
    return static_cast<long>(exact > 0 ? exact + 0.5L : exact - 0.5L);
}

bool AdjustInRange(double v, long* um) {
    const long r = Adjust(v);
    if (std::isnan(v) || r < INT32_MIN || r > INT32_MAX) {
        MBoxError(kErrOutOfRange, kBodyOutOfRange);
        return false;
    }
    *um = r;
    return true;
}

void PutMicrometres(std::string& out, char letter, long um) {
    char text[24];
    text[0] = letter;
    const std::to_chars_result r = std::to_chars(text + 1, text + sizeof text, um);
    out.append(text, static_cast<std::size_t>(r.ptr - text));
}

void PutMillimetres(std::string& out, char letter, double mm) {
    char text[400];  // "%.3f" of the largest double
    text[0] = letter;
    // printf rounds the exact value of the double to three decimals, a tie to
    // even: the exact product with 1000 rounded to an integer in the same
    // way, which the extended type holds below 2^62. A negative value keeps
    // its sign also when it rounds to 0 ("-0.000").
    const long double exact = static_cast<long double>(mm) * 1000.0L;
    if (std::fabs(exact) < 0x1p62L) {
        const long long r = std::llrint(std::fabs(exact));
        char* at = text + 1;
        if (std::signbit(mm)) *at++ = '-';
        at = std::to_chars(at, text + sizeof text, r / 1000).ptr;
        const int thousandths = static_cast<int>(r % 1000);
        *at++ = '.';
        *at++ = static_cast<char>('0' + thousandths / 100);
        *at++ = static_cast<char>('0' + thousandths / 10 % 10);
        *at++ = static_cast<char>('0' + thousandths % 10);
        out.append(text, static_cast<std::size_t>(at - text));
        return;
    }
    // to_chars with a precision writes what printf writes with it.
    const std::to_chars_result r = std::to_chars(text + 1, text + sizeof text, mm, std::chars_format::fixed, 3);
    out.append(text, static_cast<std::size_t>(r.ptr - text));
}

double Radian(double degrees) {
    constexpr double pi = 3.141592653589793;
    return pi * degrees / 180;
}

point CePoint(double x, double y, double a) {
    double r = std::hypot(x, y);
    if (r == 0) return point{0, 0, 0};
    const double t = x == 0 ? Radian(90) : std::atan(y / x);
    // atan covers -90 to +90 degrees; a negative radius carries the point into
    // the left half-plane, and for x = 0 onto the negative y axis.
    if (x < 0 || (x == 0 && y < 0)) r = -r;
    const double s = a + t;
    return point{std::cos(s) * r, std::sin(s) * r, 0};
}

Turn TurnBy(double angle) { return Turn{angle, std::cos(angle), std::sin(angle)}; }

namespace {

// Whether every value within margin (millimetres) of v rounds to the same
// micrometres: v * 1000 lies clear of a half.
bool ClearOfHalf(double v, double margin) {
    const double w = std::fabs(v) * 1000;
    const double past = w - std::floor(w);
    // The product w is itself off by less than 2^-52 of it.
    return std::fabs(past - 0.5) > margin * 1000 + w * 0x1p-50;
}

}  // namespace

point TurnedPair(double x, double y, const Turn& turn, double ox, double oy) {
    // Both forms lie within 2^-47 of |x| + |y| + |ox| + |oy| of the exact
    // turn plus offset: each step of the polar form (length, arc tangent,
    // angle sum, cosine and sine, product) and each product and sum here is
    // off by an ulp or two at most. Where the turn by the angle's cosine and
    // sine lies clear of a half micrometre by 2^-40 of that sum, both round
    // alike; the polar form is computed only next to a half.
    const point fast{x * turn.cos - y * turn.sin + ox, x * turn.sin + y * turn.cos + oy, 0};
    const double margin = (std::fabs(x) + std::fabs(y) + std::fabs(ox) + std::fabs(oy)) * 0x1p-40;
    if (ClearOfHalf(fast.x, margin) && ClearOfHalf(fast.y, margin)) return fast;
    const point p = CePoint(x, y, turn.angle);
    return point{p.x + ox, p.y + oy, 0};
}

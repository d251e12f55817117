// NC words and numbers: the value reader, the rounding to micrometres and the
// plane rotation of the rotation.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/qv.h"

namespace {

// Digits, "-" and "." make up a value; any mix of them is collected.
inline bool isValueByte(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

constexpr int kMaxValueBytes = 16;

// The exact product v * 1000 needs 53 + 10 bits; the extended type holds it
// without rounding, so a double lying just below a half rounds down.
static_assert(std::numeric_limits<long double>::digits >= 63, "exact micrometre products need 63 bits");

// v * 1000 rounded half away from zero, from the exact product.
long double roundedMicrometres(double v) {
    const double p = v * 1000.0;
    const double a = std::fabs(p);
    // Far from a half (farther than the double product's own error) the
    // rounded double product gives the same integer as the exact one.
    if (a < 0x1p40) {
        const double f = a - std::floor(a);
        if (std::fabs(f - 0.5) > 0x1p-10) return std::copysign(std::floor(a + 0.5), p);
    }
    return std::roundl(static_cast<long double>(v) * 1000.0L);
}

}  // namespace

int GetVal(strpoint* sp) {
    const std::string& s = sp->line;
    std::size_t i = static_cast<std::size_t>(sp->pos) + 1;
    if (i >= s.size() || !isValueByte(s[i])) {
        MBoxError(13, "このNCデータは読み込みません。");
        return -1;
    }
    char text[kMaxValueBytes];
    int n = 0;
    bool point = false;
    for (; i < s.size() && isValueByte(s[i]); ++i) {
        if (n == kMaxValueBytes) {
            MBoxError(12, "一つの値は16桁までです。");
            return -1;
        }
        point = point || s[i] == '.';
        text[n++] = s[i];
    }
    // Like atof: the longest leading number counts ("1.2.3" is 1.2, "1-2" is
    // 1); a text that starts no number ("--1", "-", ".") is 0.
    double v = 0;
    std::from_chars(text, text + n, v);
    sp->value = v;
    sp->pos = static_cast<int>(i - 1);
    return point ? 1 : 0;
}

std::size_t RemarkEnd(const std::string& line, std::size_t open) {
    const std::size_t close = line.find(')', open + 1);
    if (close != std::string::npos) return close + 1;
    std::size_t end = line.size();
    if (end > open + 1 && line[end - 1] == '\n') --end;
    return end;
}

long Adjust(double v) {
    const long double r = roundedMicrometres(v);
    // Beyond the system's range: saturate rather than convert out of range.
    if (std::isnan(r)) return 0;
    if (r >= static_cast<long double>(std::numeric_limits<long>::max())) return std::numeric_limits<long>::max();
    if (r <= static_cast<long double>(std::numeric_limits<long>::min())) return std::numeric_limits<long>::min();
    return static_cast<long>(r);
}

bool AdjustInRange(double v, long* um) {
    const long double r = roundedMicrometres(v);
    if (!(r >= INT32_MIN && r <= INT32_MAX)) {  // also refuses NaN
        MBoxError(kErrOutOfRange, kBodyOutOfRange);
        return false;
    }
    *um = static_cast<long>(r);
    return true;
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

// NC words and numbers: the value reader, the rounding to micrometres and the
// plane turn of the rotation.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/ncword.h"
#include "core/qv.h"

namespace {

// Digits, "-" and "." make up a value; any mix of them is collected.
inline bool isValueByte(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The exact product v * 1000 needs 53 + 10 bits; the extended type holds it
// without rounding, so a double lying just below a half rounds down.
static_assert(std::numeric_limits<long double>::digits >= 63, "exact micrometre products need 63 bits");

// v * 1000 rounded half away from zero, from the exact product, into *r;
// false for NaN and for magnitudes from 2^62 on.
bool roundedMicrometres(double v, long long* r) {
    long um;
    if (ncword::roundUsual(v, &um)) {
        *r = um;
        return true;
    }
    const long double exact = static_cast<long double>(v) * 1000.0L;
    if (!(std::fabs(exact) < 0x1p62L)) return false;
    *r = std::llroundl(exact);
    return true;
}

}  // namespace

int GetVal(strpoint* sp) {
    const std::string& s = sp->line;
    const std::size_t start = static_cast<std::size_t>(sp->pos) + 1;
    ncword::Value usual;
    if (ncword::readUsual(s, static_cast<std::size_t>(sp->pos), &usual)) {
        sp->value = usual.number();
        sp->pos = static_cast<int>(usual.last);
        return usual.point ? 1 : 0;
    }
    if (start >= s.size() || !isValueByte(s[start])) {
        MBoxError(13, "このNCデータは読み込みません。");
        return -1;
    }
    std::size_t end = start;
    bool point = false;
    for (; end < s.size() && isValueByte(s[end]); ++end) {
        if (end - start == ncword::kMaxValueBytes) {
            MBoxError(12, "一つの値は16桁までです。");
            return -1;
        }
        point = point || s[end] == '.';
    }
    // Like atof: the longest leading number counts ("1.2.3" is 1.2, "1-2" is
    // 1); a text that starts no number ("--1", "-", ".") is 0.
    double v = 0;
    std::from_chars(s.data() + start, s.data() + end, v);
    sp->value = v;
    sp->pos = static_cast<int>(end - 1);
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
    long long r;
    if (roundedMicrometres(v, &r)) return static_cast<long>(r);
    // Far beyond the system's range: saturate rather than convert out of range.
    if (std::isnan(v)) return 0;
    return v > 0 ? std::numeric_limits<long>::max() : std::numeric_limits<long>::min();
}

bool AdjustInRange(double v, long* um) {
    long long r;
    if (!roundedMicrometres(v, &r) || r < INT32_MIN || r > INT32_MAX) {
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

PairTurn::PairTurn(double a) : a_(a), cos_(std::cos(a)), sin_(std::sin(a)) {}

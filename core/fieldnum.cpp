// The numbers typed into the window's parameter fields: each field is read
// as one number or refused, so that a typing slip ("1O", "10mm") never
// passes as whatever number its front makes.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/qv.h"

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How the text reads: a number, nothing but blanks, or something else.
enum class Reading { Number, Empty, NotANumber, OutOfRange };

// The text as one decimal number between blanks: an optional sign, digits
// with at most one decimal point (a digit on at least one side), an optional
// exponent. Read exactly as written, whatever the locale.
Reading readNumber(const char* text, double* v) {
    const char* p = text;
    while (isBlank(*p)) ++p;
    if (*p == '\0') return Reading::Empty;
    if (*p == '+') ++p;  // from_chars takes "-" but not "+"
    const char* start = p;
    if (*p == '-') ++p;
    int digits = 0;
    for (; isDigit(*p); ++p) ++digits;
    if (*p == '.')
        for (++p; isDigit(*p); ++p) ++digits;
    if (digits == 0) return Reading::NotANumber;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!isDigit(*p)) return Reading::NotANumber;
        while (isDigit(*p)) ++p;
    }
    const char* end = p;
    while (isBlank(*p)) ++p;
    if (*p != '\0') return Reading::NotANumber;
    const std::from_chars_result r = std::from_chars(start, end, *v);
    return r.ec == std::errc() ? Reading::Number : Reading::OutOfRange;
}

// "ERROR=number\n" and the text with the field's name put in.
void refuse(int number, const char* format, const char* name) {
    char body[256];
    std::snprintf(body, sizeof body, format, name);
    MBoxError(number, body);
}

}  // namespace

bool FieldNumber(WSCbase* field, const char* name, FieldRule rule, double* v) {
    const WSCvariant text = field->getProperty("labelString");
    switch (readNumber(text.toString(), v)) {
    case Reading::Number:
        if (rule == FieldRule::NonZero && *v == 0) {
            refuse(kErrFieldZero, "「%s」は0以外の数値にしてください。", name);
            return false;
        }
        if (rule == FieldRule::Count && !(*v >= 1 && *v == std::floor(*v))) {
            refuse(kErrFieldZero, "「%s」は1以上の整数にしてください。", name);
            return false;
        }
        return true;
    case Reading::Empty:
        if (rule == FieldRule::EmptyIsZero) {
            *v = 0;
            return true;
        }
        break;
    case Reading::OutOfRange:
        MBoxError(kErrOutOfRange, kBodyOutOfRange);
        return false;
    case Reading::NotANumber:
        break;
    }
    refuse(kErrFieldNotANumber, "「%s」の値が数値ではありません。", name);
    return false;
}

bool AxisFieldNumbers(WSCbase* const (&fields)[3], const char* title, FieldRule rule, double (&v)[3]) {
    static constexpr char kAxes[] = "XYZ";
    for (int a = 0; a < 3; ++a) {
        char name[64];
        std::snprintf(name, sizeof name, "%s %c", title, kAxes[a]);
        if (!FieldNumber(fields[a], name, rule, &v[a])) return false;
    }
    return true;
}

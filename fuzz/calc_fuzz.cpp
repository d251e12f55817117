// The calculator on an arbitrary expression field, judged against a reference
// evaluation written here from the calculator's rules: "=" must give the
// result text and the messages that the rules call for, ".3" the result with
// three decimals, and one key of the field editor, pressed at an arbitrary
// cursor, the text and cursor that the key calls for.
// Header: byte 0 picks the key, byte 1 the cursor position. The rest is the
// expression, and also the result field's text before "=", so that ".3"
// meets arbitrary text whenever "=" leaves the result field alone.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "calc/newwin001.h"
#include "fuzz/harness.h"
#include "platform/sjis.h"

namespace {

// The characters the buttons give, and two that no button gives.
constexpr char kKeys[] = "0123456789+-*/().DAX\x82";

// Longest result text, and the most bytes an expression may have.
constexpr std::size_t kResultChars = 255;
constexpr std::size_t kExpressionBytes = 256;
// Characters a field holds.
constexpr int kFieldChars = 256;

std::string Format(const char* format, int decimals, double value) {
    char text[512];  // the fixed text of the largest double has 309 digits
    std::snprintf(text, sizeof text, format, decimals, value);
    return text;
}

// A value as the result field shows it: fixed, or in exponent form where the
// fixed text would pass the longest result text.
std::string Shown(double value, int decimals) {
    const std::string fixed = Format("%.*f", decimals, value);
    return fixed.size() <= kResultChars ? fixed : Format("%.*e", decimals, value);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A stretch of the expression with no group left in it: products (a number,
// then "*" or "/" and a number, again and again) joined by any other
// character, a "-" negating the first number of the product behind it. A
// number is an optional sign and digits with at most one point; where none
// stands it is zero and takes no character. An operator at the very end
// brings nothing in. Empty when a division by zero ended it.
class Stretch {
public:
    explicit Stretch(std::string_view text) : s_(text) {}

    std::optional<double> value() {
        double sum = 0.0;
        bool negate = false;
        while (!atEnd()) {
            const std::optional<double> product = this->product(negate);
            if (!product) return std::nullopt;
            sum += *product;
            if (atEnd()) break;
            negate = s_[i_++] == '-';
        }
        return sum;
    }

private:
    bool atEnd() const { return i_ >= s_.size(); }

    std::optional<double> product(bool negate) {
        double v = number();
        if (negate) v = -v;
        while (!atEnd() && (s_[i_] == '*' || s_[i_] == '/')) {
            const char op = s_[i_++];
            if (atEnd()) break;
            const double factor = number();
            if (op == '*') {
                v *= factor;
            } else {
                if (factor == 0.0) return std::nullopt;
                v /= factor;
            }
        }
        return v;
    }

    double number() {
        std::size_t j = i_;
        const bool minus = j < s_.size() && s_[j] == '-';
        if (j < s_.size() && (s_[j] == '-' || s_[j] == '+')) ++j;
        const std::size_t digitsFrom = j;
        std::size_t digits = 0;
        for (; j < s_.size() && IsDigit(s_[j]); ++j) ++digits;
        if (j < s_.size() && s_[j] == '.') {
            std::size_t after = j + 1;
            for (; after < s_.size() && IsDigit(s_[after]); ++after) ++digits;
            if (digits > 0) j = after;
        }
        if (digits == 0) return 0.0;
        const std::string unsignedText(s_.substr(digitsFrom, j - digitsFrom));
        i_ = j;
        const double magnitude = std::strtod(unsignedText.c_str(), nullptr);
        return minus ? -magnitude : magnitude;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// What "=" must do with an expression.
struct Expected {
    std::vector<std::string> messages;
    std::optional<std::string> result;  // none: the result field keeps its text
};

// The value of a stretch; a division by zero adds its message and counts 0.
double StretchValue(std::string_view text, Expected& e) {
    const std::optional<double> v = Stretch(text).value();
    if (!v) e.messages.push_back(kCalcDivZero);
    return v.value_or(0.0);
}

// Empty when the expression leads where the reference does not follow: a
// group whose value is not finite would be written as a word ("inf"), which
// only a number reader that knows such words reads back.
std::optional<Expected> Reference(const std::string& field) {
    Expected e;
    if (field.size() > kExpressionBytes) {
        e.messages.push_back(kCalcTooLong);
        return e;
    }
    if (field.empty()) return e;
    std::string text;
    for (char c : field) {
        if (c == ' ') continue;
        if (!IsDigit(c) && std::string_view("+-*/().").find(c) == std::string_view::npos) {
            e.messages.push_back(kCalcBadChar);
            return e;
        }
        text += c;
    }
    // Groups go innermost first: the first ")" closes the last "(" before
    // it, and the group's six-decimal text takes its place.
    for (std::size_t close; (close = text.find(')')) != std::string::npos;) {
        const std::size_t open = close == 0 ? std::string::npos : text.rfind('(', close - 1);
        if (open == std::string::npos) {
            e.messages.push_back(kCalcUnmatched);
            return e;
        }
        const double v = StretchValue(std::string_view(text).substr(open + 1, close - open - 1), e);
        if (!std::isfinite(v)) return std::nullopt;
        text.replace(open, close - open + 1, Format("%.*f", 6, v));
    }
    e.result = Shown(StretchValue(text, e), 6);
    return e;
}

std::string FieldText(WSCbase* field) { return field->getProperty("labelString").toString(); }
int FieldCursor(WSCbase* field) { return field->getProperty("cursorPos").toInt(); }

// What the expression field holds after the bytes are written to it and the
// cursor put at a byte offset: at most its characters of the text, and the
// cursor on a character's start.
struct Field {
    std::string text;
    int cursor;
};
Field AsStored(const std::string& bytes, int cursor) {
    const QString kept = ws::fromSjis(bytes).left(kFieldChars);
    return {ws::toSjis(kept), ws::sjisOffsetOfChar(kept, ws::charOfSjisOffset(kept, cursor))};
}

// First byte of a double-byte character.
bool IsLeadByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The field after one key, from what it held; empty when it is to be left
// alone. The cursor stands on a character's start, as the field keeps it.
std::optional<Field> AfterKey(const Field& before, char key) {
    const std::string& t = before.text;
    const auto at = static_cast<std::size_t>(before.cursor);
    switch (key) {
    case 'A':
        if (t.empty()) return std::nullopt;
        return Field{"", 0};
    case 'D': {
        if (at >= t.size()) return std::nullopt;
        const std::size_t width = IsLeadByte(t[at]) && at + 1 < t.size() ? 2 : 1;
        return AsStored(t.substr(0, at) + t.substr(at + width), before.cursor);
    }
    default:
        return AsStored(t.substr(0, at) + key + t.substr(at), before.cursor + 1);
    }
}

void CheckBoxes(const std::vector<std::string>& expected, const char* what) {
    fuzz::Check(fuzz::TakeBoxTexts() == expected, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string body = fuzz::Body(data, size, 2);
    fuzz::SetText(newvifi_047, body.c_str());
    fuzz::SetText(newvifi_064, body.c_str());
    const std::string expression = FieldText(newvifi_047);
    const std::string before = FieldText(newvifi_064);
    fuzz::TakeBoxTexts();

    // "=": the result and the messages of the reference.
    cae(nullptr);
    fuzz::Check(FieldText(newvifi_047) == expression, "\"=\" changed the expression");
    fuzz::Check(newwin001->getProperty("det").toInt() == 1, "\"=\" left the calculator insensitive");
    fuzz::Check(fuzz::ControlsSensitive(), "\"=\" left the main controls locked");
    const std::optional<Expected> expected = Reference(expression);
    if (expected) {
        CheckBoxes(expected->messages, "\"=\" showed other messages than the rules call for");
        fuzz::Check(FieldText(newvifi_064) == expected->result.value_or(before),
                    "\"=\" gave another result than the rules call for");
    }
    fuzz::TakeBoxTexts();

    // ".3": the number at the start of the result field with three decimals.
    const std::string result = FieldText(newvifi_064);
    cad3(nullptr);
    fuzz::Check(FieldText(newvifi_064) == Shown(std::strtod(result.c_str(), nullptr), 3),
                "\".3\" gave another text than the number at the start of the result with three decimals");
    CheckBoxes({}, "\".3\" showed a message");

    // One key at the cursor.
    newvifi_047->setProperty("cursorPos", WSCvariant(static_cast<int>(data[1])));
    const Field field{FieldText(newvifi_047), FieldCursor(newvifi_047)};
    const char key = kKeys[data[0] % (sizeof kKeys - 1)];
    PrintC(key);
    const Field after{FieldText(newvifi_047), FieldCursor(newvifi_047)};
    if (field.text.size() > kExpressionBytes) {
        CheckBoxes({kCalcTooLong}, "a key on a too long expression showed no or another message");
        fuzz::Check(after.text == field.text, "a key changed a too long expression");
    } else {
        CheckBoxes({}, "a key showed a message");
        const Field want = AfterKey(field, key).value_or(field);
        fuzz::Check(after.text == want.text, "a key left another text than it calls for");
        fuzz::Check(after.cursor == want.cursor, "a key left the cursor elsewhere than it calls for");
    }
    fuzz::Check(fuzz::ControlsSensitive(), "the field editor left the main controls locked");
    return 0;
}

// The calculator's evaluator, its message helper, the expression field editor
// and the window's empty procedure.
#include "calc/k_calc.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "calc/calcprocs.h"
#include "calc/newwin001.h"
#include "core/qv.h"

namespace {

const WSCfunctionRegister op("k_calc", k_calc);

// Longest text that the result field takes from the evaluator and ".3".
constexpr std::size_t kResultMaxChars = 255;

// printf of one value with a precision, as long as the text needs.
std::string Printed(const char* format, int decimals, double value) {
    const int n = std::snprintf(nullptr, 0, format, decimals, value);
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    std::snprintf(text.data(), text.size() + 1, format, decimals, value);
    return text;
}

bool IsExpressionByte(char c) {
    return c != '\0' && std::string_view("0123456789+-*/().").find(c) != std::string_view::npos;
}

// First byte of a double-byte Shift-JIS character.
bool IsLeadByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Bytes of the character that starts at pos: two for a double-byte character,
// so that "Del" never leaves half of one behind.
std::size_t CharBytesAt(const std::string& text, std::size_t pos) {
    std::size_t i = 0;
    while (i < pos) i += (IsLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1;
    return (i == pos && IsLeadByte(text[pos]) && pos + 1 < text.size()) ? 2 : 1;
}

// One editing key applied to the text and cursor; false when the field is to
// be left as it is.
bool EditExpression(std::string& text, int& pos, char c) {
    switch (c) {
    case 'A':
        if (text.empty()) return false;
        text.clear();
        pos = 0;
        return true;
    case 'D':
        if (static_cast<std::size_t>(pos) >= text.size()) return false;
        text.erase(static_cast<std::size_t>(pos), CharBytesAt(text, static_cast<std::size_t>(pos)));
        return true;
    default:
        text.insert(static_cast<std::size_t>(pos), 1, c);
        ++pos;
        return true;
    }
}

}  // namespace

std::string FixedText(double value, int decimals) {
    std::string text = Printed("%.*f", decimals, value);
    if (text.size() > kResultMaxChars) text = Printed("%.*e", decimals, value);
    return text;
}

double KCalc(const char* text, int first, int last, std::vector<const char*>& messages) {
    std::string slice;
    for (int i = first; i <= last && text[i] != '\0'; ++i) slice += text[i];

    // A term is a number and the byte at which reading it stopped, which is
    // the operator before the next term ('\0' at the end of the slice).
    struct Term {
        double value;
        char stop;
    };
    std::vector<Term> terms;
    const char* p = slice.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        const double value = std::strtod(p, &end);  // 0.0 where no number stands
        terms.push_back({value, *end});
        if (terms.size() > 1) {
            Term& prev = terms[terms.size() - 2];
            Term& cur = terms.back();
            switch (prev.stop) {
            case '-':
                cur.value = -cur.value;
                break;
            case '*':
                prev = {cur.value * prev.value, cur.stop};
                terms.pop_back();
                break;
            case '/':
                if (cur.value == 0.0) {
                    messages.push_back(kCalcDivZero);
                    return 0.0;
                }
                prev = {prev.value / cur.value, cur.stop};
                terms.pop_back();
                break;
            default:  // '+', a left-over '(', a '.' that ended a number: the term is added
                break;
            }
        }
        if (*end == '\0') break;
        p = end + 1;  // the stop byte is consumed as the operator
    }

    double sum = 0.0;
    for (const Term& t : terms) sum += t.value;
    return sum;
}

CalcRun Calculate(std::string_view expression) {
    CalcRun run;
    if (expression.size() > kCalcMaxBytes) {
        run.messages.push_back(kCalcTooLong);
        return run;
    }
    if (expression.empty()) return run;

    std::string work;
    for (char c : expression) {
        if (c == ' ') continue;
        if (!IsExpressionByte(c)) {
            run.messages.push_back(kCalcBadChar);
            return run;
        }
        work += c;
    }

    // The first ")" closes the group of the nearest "(" before it; that group
    // becomes the "%f" text of its value and the scan starts again. The text
    // may grow well past its first length, so it is held whole.
    constexpr std::size_t none = std::string::npos;
    std::size_t open = none;
    for (std::size_t i = 0; i < work.size();) {
        if (work[i] == '(') {
            open = i;
        } else if (work[i] == ')') {
            if (open == none) {
                run.messages.push_back(kCalcUnmatched);
                return run;
            }
            const double value =
                KCalc(work.c_str(), static_cast<int>(open) + 1, static_cast<int>(i) - 1, run.messages);
            work.replace(open, i - open + 1, Printed("%.*f", 6, value));
            open = none;
            i = 0;
            continue;
        }
        ++i;
    }

    run.result = FixedText(KCalc(work.c_str(), 0, static_cast<int>(work.size()), run.messages), 6);
    run.hasResult = true;
    return run;
}

void CalcMessage(const char* text) {
    const bool holdWindow = std::string_view(text) == kCalcUnmatched;
    if (holdWindow) newwin001->setProperty("det", WSCvariant(0));
    MBox(text);
    if (holdWindow) newwin001->setProperty("det", WSCvariant(1));
    OkOpe();
}

void PrintC(char c) {
    const WSCvariant label = newvifi_047->getProperty("labelString");
    std::string text = label.toString();
    if (text.size() > kCalcMaxBytes) {
        CalcMessage(kCalcTooLong);
        return;
    }
    int pos = std::clamp(newvifi_047->getProperty("cursorPos").toInt(), 0, static_cast<int>(text.size()));
    if (!EditExpression(text, pos, c)) return;
    newvifi_047->setProperty("labelString", WSCvariant(text));
    newvifi_047->setProperty("cursorPos", WSCvariant(pos));
}

void k_calc(WSCbase*) {}

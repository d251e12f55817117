// The calculator's evaluator and expression field editor.
//
// The evaluation itself is plain: it maps an expression text to the text for
// the result field or to the messages the user is to see, and touches no
// widget. cae shows those messages and writes the result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class WSCbase;

// Messages of the calculator.
inline constexpr char kCalcTooLong[] = "式が長すぎます。";
inline constexpr char kCalcBadChar[] = "式の中に使えない文字があります。";
inline constexpr char kCalcUnmatched[] = "()の数が合いません。";
inline constexpr char kCalcDivZero[] = "0では割れません。";

// Longest expression text, in bytes, that the editor and the evaluator accept.
inline constexpr std::size_t kCalcMaxBytes = 256;

// What one press of "=" gives.
struct CalcRun {
    // Messages in the order in which they arose: any number of kCalcDivZero
    // (the run goes on after each), then at most one message that ends the run.
    std::vector<const char*> messages;
    bool hasResult = false;  // the run reached its end: result is for the result field
    std::string result;
};

// Evaluates an expression text: blanks dropped, parenthesised groups replaced
// innermost-first by the "%f" text of their value, then the rest by KCalc.
CalcRun Calculate(std::string_view expression);

// Value of text[first..last] (both inclusive; a terminator inside ends the
// slice; first > last is empty, 0.0): numbers joined by + - * /, products and
// quotients before sums, left to right. A division by zero appends
// kCalcDivZero to messages and makes the value 0.0.
double KCalc(const char* text, int first, int last, std::vector<const char*>& messages);

// The value as "%.<decimals>f" when that text fits the 255 characters of a
// result text, else in exponent form with as many decimals.
std::string FixedText(double value, int decimals);

// Shows a calculator message and unlocks the main controls after it; the
// calculator window is insensitive while the unmatched-parenthesis box is open.
void CalcMessage(const char* text);

// Edits the expression field at its cursor: 'A' clears it, 'D' deletes the
// character at the cursor, any other character is inserted there.
void PrintC(char c);

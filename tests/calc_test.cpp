// The calculator: evaluation of expressions, the keys that edit the
// expression, ".3", "Copy", and showing and hiding the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "calc/newwin001.h"
#include "platform/wsapp.h"
#include "support/fixture.h"
#include "ui/newwin000.h"

namespace {

// Copies the message pointers into strings, so the comparison uses the texts and not the
// addresses.
std::vector<std::string> Texts(const std::vector<const char*>& messages) {
    return {messages.begin(), messages.end()};
}

// Returns n copies of s, or an empty string when n is zero or less.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// 129 double-byte characters: 258 bytes, within the field's 256 characters.
const std::string kKanji258 = Repeat("計", 129);

// ---- Evaluation -------------------------------------------------------------

struct EvalCase {
    std::string expression;
    const char* result;  // null: no result, the result field keeps its text
    // Message texts in the order the run raised them.
    std::vector<std::string> messages;
};

// Each row runs through Calculate separately. Both the exact result text and the full message list
// are checked, so an extra or missing message fails the row even when the result matches.
TEST(Calculate, ExpressionTable) {
    // Short names for the message texts keep each row on one line.
    const std::string D = kCalcDivZero, U = kCalcUnmatched, B = kCalcBadChar, L = kCalcTooLong;
    const EvalCase cases[] = {
        {"1+2*3", "7.000000", {}},
        {"(1+2)*3", "9.000000", {}},
        {"2(3)", "23.000000", {}},  // the group's text joins the digit before it
        {"-3*-2", "6.000000", {}},
        {"1/0", "0.000000", {D}},
        {"(1/0)+2", "2.000000", {D}},
        {"((2))", "2.000000", {}},
        {"(1+2", "3.000000", {}},
        {"1+2)", nullptr, {U}},
        {"(1))", nullptr, {U}},
        {"1 + 2", "3.000000", {}},
        {"   ", "0.000000", {}},
        {"", nullptr, {}},
        {"()", "0.000000", {}},
        {"2()", "20.000000", {}},
        {"(1/3)*3", "0.999999", {}},  // the group counts with six decimals
        {"1/3*3", "1.000000", {}},
        {"8/2/2", "2.000000", {}},
        {"1-2", "-1.000000", {}},
        {"1--2", "3.000000", {}},
        {"1.2.3", "4.200000", {}},
        {"1-", "1.000000", {}},
        {"1**2", "0.000000", {}},
        {"1//2", "0.000000", {D}},
        {"1,5", nullptr, {B}},
        {"1e3", nullptr, {B}},
        {"2-3*4", "-10.000000", {}},
        {"3-(2", "5.000000", {}},
        {"3*(2", "2.000000", {}},
        {"1\t2", nullptr, {B}},
        {"１", nullptr, {B}},        // full-width digit
        {"1,)", nullptr, {B}},       // the character check comes first
        {"(1/0)+(4/0)", "0.000000", {D, D}},
        {"(1/0))", nullptr, {D, U}},  // the run goes on after a division by zero
        {Repeat("1", 256), "1.111111e+255", {}},  // fixed text would pass 255 characters
        {Repeat("1", 257), nullptr, {L}},
        {kKanji258, nullptr, {L}},
        // Groups grow as they are replaced: 256 characters become 576.
        {Repeat("(1)+", 64), "64.000000", {}},
        {Repeat("(", 100) + "2" + Repeat(")", 100), "2.000000", {}},
    };
    // SCOPED_TRACE names the failing expression, since every row shares one test.
    for (const EvalCase& c : cases) {
        SCOPED_TRACE("expression: " + c.expression);
        const CalcRun run = Calculate(c.expression);
        // A row with a null result expects no result at all, not an empty one.
        EXPECT_EQ(run.hasResult, c.result != nullptr);
        if (c.result) {
            EXPECT_EQ(run.result, c.result);
        }
        EXPECT_EQ(Texts(run.messages), c.messages);
    }
}

// The limit is 255 characters. 5e247 printed fixed with six decimals is 248 digits, a point and 6
// digits, which makes 255. With -5e246 the sign replaces one digit, still 255. 5e248 would need
// 256, so it falls back to exponent form.
TEST(FixedText, FallsBackToExponentFormPastTheResultLength) {
    EXPECT_EQ(FixedText(5e247, 6).size(), 255u);
    EXPECT_EQ(FixedText(-5e246, 6).size(), 255u);
    EXPECT_EQ(FixedText(5e248, 6), "5.000000e+248");
    EXPECT_EQ(FixedText(2.5, 3), "2.500");
}

// The end index is inclusive: positions 2 to 4 of "9+1*2" are "1*2", which gives 2. An end past
// the text stops at the terminator, so the whole "9+1*2" gives 11. A start after the end is an
// empty slice, which gives 0.
TEST(KCalc, SliceBoundsAndTerminator) {
    std::vector<const char*> messages;
    const char text[] = "9+1*2";
    EXPECT_EQ(KCalc(text, 2, 4, messages), 2.0);
    EXPECT_EQ(KCalc(text, 0, 99, messages), 11.0);  // the terminator ends the slice
    EXPECT_EQ(KCalc(text, 3, 2, messages), 0.0);    // empty slice
    EXPECT_TRUE(messages.empty());
}

// ---- The window ---------------------------------------------------------------

class CalcWindow : public ::testing::Test {
protected:
    // Opens the calculator window through its menu procedure and resets both fields, so each test
    // starts with an empty expression and a result of "0".
    void SetUp() override {
        runcal(nullptr);
        qtest::setText(newvifi_047, "");
        qtest::setText(newvifi_064, "0");
    }
    // Clears the observer so that a lambda capturing a finished test's locals is never called
    // again.
    void TearDown() override { wstest::setPropertyObserver(nullptr); }

    // The text is set before the cursor; "cursorPos" is a byte offset into that text.
    void setExpression(const std::string& text, int cursor) {
        qtest::setText(newvifi_047, text);
        newvifi_047->setProperty("cursorPos", WSCvariant(cursor));
    }
    int cursor() const { return newvifi_047->getProperty("cursorPos").toInt(); }

    // Collects the message boxes shown during a test; tests clear it before each row.
    qtest::Boxes boxes;
};

// The result field is preset to "before", so a run without a result is seen to leave it alone. The
// expression must stay untouched, and the controls must end up sensitive.
TEST_F(CalcWindow, EqualsKeyShowsResultOrMessage) {
    struct Row {
        std::string expression;
        const char* result;  // the result field afterwards
        std::vector<std::string> boxes;
    };
    const Row rows[] = {
        {"(1+2)*3", "9.000000", {}},
        {"2(3)", "23.000000", {}},
        {"1/0", "0.000000", {kCalcDivZero}},
        {"1+2)", "before", {kCalcUnmatched}},
        {"1e3", "before", {kCalcBadChar}},
        {kKanji258, "before", {kCalcTooLong}},
        {"", "before", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("expression: " + r.expression);
        boxes.clear();
        qtest::setText(newvifi_064, "before");
        qtest::setText(newvifi_047, r.expression);
        wstest::click(newvbtn_004);
        EXPECT_EQ(qtest::text(newvifi_064), r.result);
        EXPECT_EQ(qtest::text(newvifi_047), r.expression);
        EXPECT_EQ(boxes.texts(), r.boxes);
        EXPECT_TRUE(qtest::controlsSensitive());
    }
}

// The responder records the window's "det" while each box is open. The division box leaves the
// window at 1, the unmatched-parenthesis box sees 0, and afterwards the window is back at 1.
TEST_F(CalcWindow, UnmatchedParenthesisHoldsTheWindowWhileItsBoxIsOpen) {
    std::vector<int> detDuringBox;
    wstest::setMessageBoxResponder([&](const wstest::BoxCall&) {
        detDuringBox.push_back(newwin001->getProperty("det").toInt());
        return static_cast<int>(IDOK);
    });
    qtest::setText(newvifi_047, "(1/0))");
    wstest::click(newvbtn_004);
    EXPECT_EQ(detDuringBox, (std::vector<int>{1, 0}));  // division box, then the held one
    EXPECT_EQ(newwin001->getProperty("det").toInt(), 1);
    EXPECT_TRUE(qtest::controlsSensitive());
}

// Each row is text, cursor, key, then the expected text and cursor. Pressing "5" in "12" at offset
// 1 gives "152" with the cursor at 2. On a full 256-character field, a "0" at offset 0 pushes the
// last "1" out.
TEST_F(CalcWindow, KeysEditAtTheCursor) {
    struct Row {
        std::string text;
        int cursor;
        WSCvbtn* key;
        std::string expected;
        int expectedCursor;
    };
    const std::string full = Repeat("1", 256);
    const Row rows[] = {
        {"12", 1, newvbtn_054, "152", 2},
        {"", 0, newvbtn_056, "7", 1},
        {"1", 1, newvbtn_061, "1*", 2},  // "X" writes "*"
        {"123", 2, newvbtn_006, "", 0},  // "AC"
        {"123", 3, newvbtn_005, "123", 3},  // "Del" at the end
        {"123", 0, newvbtn_005, "23", 0},
        {"1漢2", 1, newvbtn_005, "12", 1},  // a double-byte character goes whole
        {full, 0, newvbtn_048, "0" + full.substr(0, 255), 1},  // the field keeps 256
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("text: " + r.text);
        setExpression(r.text, r.cursor);
        wstest::click(r.key);
        EXPECT_EQ(qtest::text(newvifi_047), r.expected);
        EXPECT_EQ(cursor(), r.expectedCursor);
    }

    // Each insertion key must write its character at the cursor, between "a" and "b".
    const std::pair<WSCvbtn*, char> inserting[] = {
        {newvbtn_048, '0'}, {newvbtn_049, '1'}, {newvbtn_050, '2'}, {newvbtn_051, '3'}, {newvbtn_052, '4'},
        {newvbtn_054, '5'}, {newvbtn_055, '6'}, {newvbtn_056, '7'}, {newvbtn_057, '8'}, {newvbtn_058, '9'},
        {newvbtn_059, '+'}, {newvbtn_060, '-'}, {newvbtn_061, '*'}, {newvbtn_062, '/'}, {newvbtn_063, '('},
        {newvbtn_065, ')'}, {newvbtn_009, '.'},
    };
    for (const auto& [key, c] : inserting) {
        setExpression("ab", 1);
        wstest::click(key);
        EXPECT_EQ(qtest::text(newvifi_047), std::string("a") + c + "b");
    }
    // No key in this test may raise a message box.
    EXPECT_TRUE(boxes.calls().empty());
}

// The observer counts property writes to the expression field only. "AC" and "Del" on an empty
// field must write nothing.
TEST_F(CalcWindow, KeysLeaveAnEmptyFieldUnwritten) {
    int writes = 0;
    wstest::setPropertyObserver([&](WSCbase* w, const char*, const WSCvariant&) { writes += w == newvifi_047; });
    wstest::click(newvbtn_006);  // "AC"
    wstest::click(newvbtn_005);  // "Del"
    EXPECT_EQ(writes, 0);
}

// The 258-byte text (129 double-byte characters) is over the limit. Every key, "AC" and "Del"
// included, must show the too-long box and leave the text as it was.
TEST_F(CalcWindow, TooLongExpressionRefusesEveryKey) {
    WSCvbtn* const keys[] = {newvbtn_048, newvbtn_049, newvbtn_050, newvbtn_051, newvbtn_052, newvbtn_054,
                             newvbtn_055, newvbtn_056, newvbtn_057, newvbtn_058, newvbtn_059, newvbtn_060,
                             newvbtn_061, newvbtn_062, newvbtn_063, newvbtn_065, newvbtn_009, newvbtn_005,
                             newvbtn_006};
    for (WSCvbtn* key : keys) {
        boxes.clear();
        setExpression(kKanji258, 2);
        wstest::click(key);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{kCalcTooLong}) << key->getInstanceName();
        EXPECT_EQ(qtest::text(newvifi_047), kKanji258);
        EXPECT_TRUE(qtest::controlsSensitive());
    }
}

// The text is rounded to three decimals, and text that is not a number counts as 0. "1" followed
// by 255 zeros is 1e255; fixed with three decimals that is 256 digits plus 4, over 255, so it
// shows in exponent form.
TEST_F(CalcWindow, ThreeDecimalsKey) {
    const std::pair<std::string, const char*> rows[] = {
        {"0.999999", "1.000"},
        {"1.000", "1.000"},  // pressed again
        {"23.000000", "23.000"},
        {"abc", "0.000"},
        {"1" + Repeat("0", 255), "1.000e+255"},  // fixed text would pass 255 characters
    };
    for (const auto& [before, after] : rows) {
        qtest::setText(newvifi_064, before);
        wstest::click(newvbtn_008);
        EXPECT_EQ(qtest::text(newvifi_064), after) << before;
    }
}

// The clipboard is preset to "old" so a replacement shows. A selection of offsets 1 to 3 is made,
// yet "Copy" still copies the whole result.
TEST_F(CalcWindow, CopyKeyPutsTheWholeResultOnTheClipboard) {
    WSGIappKeyboard()->setSelectedString("old", -2);
    qtest::setText(newvifi_064, "-12.500000");
    wstest::drag(newvifi_064, 1, 3);
    wstest::click(newvbtn_010);
    EXPECT_EQ(std::string(WSGIappKeyboard()->getSelectedString(-2)), "-12.500000");
}

// A right click at offset 1 pastes "+2" there, turning "13" into "1+23". Dragging over offsets 0
// to 2 then puts that selection, "1+", on the clipboard.
TEST_F(CalcWindow, ExpressionFieldPastesAndCopies) {
    WSGIappKeyboard()->setSelectedString("+2", -2);
    setExpression("13", 0);
    wstest::pressAtOffset(newvifi_047, wstest::Right, 1);
    wstest::release(newvifi_047, wstest::Right);
    EXPECT_EQ(qtest::text(newvifi_047), "1+23");
    wstest::drag(newvifi_047, 0, 2);
    EXPECT_EQ(std::string(WSGIappKeyboard()->getSelectedString(-2)), "1+");
}

// The observer logs the calculator's "vis" writes. Starting it while it is open hides and reshows
// it (0 then 1) and keeps the expression. The close box hides only the calculator, and "終了(E)"
// hides it again.
TEST_F(CalcWindow, MenuAndCloseBoxShowAndHide) {
    std::vector<int> vis;
    wstest::setPropertyObserver([&](WSCbase* w, const char* name, const WSCvariant& v) {
        if (w == newwin001 && std::string(name) == "vis") vis.push_back(v.toInt());
    });
    qtest::setText(newvifi_047, "1+1");
    ASSERT_TRUE(wstest::chooseMenuItem(newpull_044, "起動(P)"));  // already open
    EXPECT_EQ(vis, (std::vector<int>{0, 1}));
    EXPECT_EQ(newwin001->getProperty("vis").toInt(), 1);

    wstest::closeWindow(newwin001);
    EXPECT_EQ(newwin001->getProperty("vis").toInt(), 0);
    EXPECT_EQ(newwin000->getProperty("vis").toInt(), 1);  // the application goes on

    ASSERT_TRUE(wstest::chooseMenuItem(newpull_044, "起動(P)"));
    EXPECT_EQ(newwin001->getProperty("vis").toInt(), 1);
    EXPECT_EQ(qtest::text(newvifi_047), "1+1");

    ASSERT_TRUE(wstest::chooseMenuItem(newpull_044, "終了(E)"));
    EXPECT_EQ(newwin001->getProperty("vis").toInt(), 0);
}

// At 481 wide, the expression field keeps 20 on each side (20+441+20). The result field and the
// "=" key get the fixed geometry listed. The last line resizes the window to 381 by 160.
TEST_F(CalcWindow, FieldsFollowTheWindowsEdges) {
    EXPECT_STREQ(newwin001->getProperty("titleString").toString(), "Quolvane Calc");
    wstest::resize(newwin001, 481, 200);
    const wstest::Rect expr = wstest::geometry(newvifi_047), result = wstest::geometry(newvifi_064),
                       equals = wstest::geometry(newvbtn_004);
    EXPECT_EQ((std::vector<int>{expr.x, expr.y, expr.width, expr.height}), (std::vector<int>{20, 20, 441, 30}));
    EXPECT_EQ((std::vector<int>{result.x, result.y, result.width, result.height}),
              (std::vector<int>{20, 111, 154, 29}));
    EXPECT_EQ((std::vector<int>{equals.x, equals.y, equals.width, equals.height}),
              (std::vector<int>{330, 80, 30, 60}));
    wstest::resize(newwin001, 381, 160);
}

}  // namespace

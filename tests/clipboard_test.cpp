// The fields' clipboard exchange by mouse: a right-button press pastes
// (replacing, number or inserting, by field), the release after a drag copies.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/qv.h"
#include "platform/wsapp.h"
#include "run_fixture.h"

namespace {

// Replace puts the clipboard text in place of the whole text. Number keeps at most three
// characters of the number read from it. Insert puts the clipboard text in at the clicked byte
// offset and holds the result to 255 bytes.
enum class Kind { Replace, Number, Insert };

struct Field {
    const char* name;
    // This holds the address of the global widget pointer, not the widget, so show reads the
    // pointer's value when a test runs.
    WSCvifield* const* field;
    int page;  // of the main tab form; -1: outside it
    // This is the index form whose subPage is shown with the page, or nullptr when the field sits
    // on no sub-form.
    WSCindexForm* const* subForm;
    int subPage;
    Kind kind;
};

// There is one row per field with a clipboard exchange. The first test walks them in this order,
// and field() finds a row by its name.
const Field kFields[] = {
    {"newvifi_001", &newvifi_001, -1, nullptr, 0, Kind::Insert},
    {"newvifi_013", &newvifi_013, -1, nullptr, 0, Kind::Replace},
    {"newvifi_000", &newvifi_000, 0, nullptr, 0, Kind::Replace},
    {"newvifi_003", &newvifi_003, 0, nullptr, 0, Kind::Replace},
    {"newvifi_004", &newvifi_004, 0, nullptr, 0, Kind::Replace},
    {"newvifi_007", &newvifi_007, 0, &newinde_002, 1, Kind::Number},
    {"newvifi_016", &newvifi_016, 1, nullptr, 0, Kind::Replace},
    {"newvifi_017", &newvifi_017, 1, nullptr, 0, Kind::Replace},
    {"newvifi_018", &newvifi_018, 1, nullptr, 0, Kind::Replace},
    {"newvifi_050", &newvifi_050, 1, nullptr, 0, Kind::Replace},
    {"newvifi_035", &newvifi_035, 1, &newinde_026, 1, Kind::Number},
    {"newvifi_019", &newvifi_019, 2, nullptr, 0, Kind::Replace},
    {"newvifi_012", &newvifi_012, 3, &newinde_000, 1, Kind::Replace},
    {"newvifi_024", &newvifi_024, 3, &newinde_000, 1, Kind::Replace},
    {"newvifi_025", &newvifi_025, 3, &newinde_000, 1, Kind::Replace},
};

// A field with page -1 is returned without switching pages. Any other field first has its page,
// and its sub-page if any, brought into view.
WSCvifield* show(const Field& f) {
    if (f.page >= 0) qtest::showPage(f.page, f.subForm ? *f.subForm : nullptr, f.subPage);
    return *f.field;
}

// The first row whose name matches is returned. An unknown name throws, so a misspelt name fails
// the test instead of testing another field.
const Field& field(const char* name) {
    for (const Field& f : kFields)
        if (std::string(f.name) == name) return f;
    throw std::invalid_argument(name);
}

// Both helpers pass the same selection argument, so what setClipboard writes is what clipboard()
// reads back.
void setClipboard(const std::string& text) { WSGIappKeyboard()->setSelectedString(text.c_str(), -2); }
std::string clipboard() { return WSGIappKeyboard()->getSelectedString(-2); }
int cursor(WSCvifield* f) { return f->getProperty("cursorPos").toInt(); }

// A press of the button at the byte offset and its release, as the user clicks.
void clickAt(WSCvifield* f, wstest::Button b, int offset) {
    // The paste happens on the press and the copy on the release after a drag, so a click
    // exercises both handlers in the order the user gives them.
    wstest::pressAtOffset(f, b, offset);
    wstest::release(f, b);
}

// Each row is checked twice. A right click on "9" must paste "12.5" and leave the clipboard as it
// was. A drag over bytes 0 to 2 of "345" must copy "34" without changing the text.
TEST(Clipboard, EveryFieldPastesOnRightPressAndCopiesAfterDrag) {
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.name);
        WSCvifield* w = show(f);
        // Insert fields start empty, so inserting at offset 0 gives exactly the clipboard text and
        // their result matches the replacing fields.
        qtest::setText(w, f.kind == Kind::Insert ? "" : "9");
        setClipboard("12.5");
        clickAt(w, wstest::Right, 0);
        // A Number field stops at the decimal point: "12.5" gives "12".
        EXPECT_EQ(qtest::text(w), f.kind == Kind::Number ? "12" : "12.5");
        EXPECT_EQ(cursor(w), 0);
        EXPECT_EQ(clipboard(), "12.5");  // the paste's release copies nothing

        qtest::setText(w, "345");
        wstest::drag(w, 0, 2);
        EXPECT_EQ(clipboard(), "34");
        EXPECT_EQ(qtest::text(w), "345");
    }
}

// The three names are one field of each kind: insert, replace and number.
TEST(Clipboard, OnlyTheRightButtonPastes) {
    for (const char* name : {"newvifi_001", "newvifi_000", "newvifi_007"}) {
        for (wstest::Button b : {wstest::Left, wstest::Middle}) {
            SCOPED_TRACE(std::string(name) + (b == wstest::Left ? " left" : " middle"));
            WSCvifield* w = show(field(name));
            qtest::setText(w, "678");
            setClipboard("12");
            clickAt(w, b, 2);
            EXPECT_EQ(qtest::text(w), "678");
            EXPECT_EQ(cursor(w), 2);  // the press only placed the cursor
            EXPECT_EQ(clipboard(), "12");  // and the plain click copied nothing
        }
    }
}

// The offset 2 is ignored and the cursor goes to 0. The thirty-character text shows the cut to 17
// on newvifi_000, while newvifi_013 takes all of it.
TEST(Clipboard, ReplacingPasteTakesTheTextAsItIs) {
    const std::string thirty = "123456789012345678901234567890";
    const struct {
        const char* field;
        std::string clip;
        std::string text;
    } rows[] = {
        {"newvifi_000", "12.5", "12.5"},
        {"newvifi_000", thirty, thirty.substr(0, 17)},  // the pitch field's maximum
        {"newvifi_013", thirty, thirty},
        {"newvifi_050", " -3x", " -3x"},  // no trimming, no check
        {"newvifi_019", "", ""},
        {"newvifi_013", "10\n20", "10\n20"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clip);
        WSCvifield* w = show(field(row.field));
        qtest::setText(w, "old");
        setClipboard(row.clip);
        clickAt(w, wstest::Right, 2);
        EXPECT_EQ(qtest::text(w), row.text);
        EXPECT_EQ(cursor(w), 0);
    }
}

// Leading blanks are skipped, "+" and leading zeros are dropped, and reading stops at the first
// non-digit. No digits gives "0", including full-width digits. A minus sign counts among the three
// characters ("-250" gives "-25"), and an overflow held at 2147483647 leaves "214".
TEST(Clipboard, NumberPasteKeepsThreeCharacters) {
    const struct {
        const char* clip;
        const char* text;
    } rows[] = {
        {"12", "12"},   {" 7 copies", "7"}, {"012", "12"},   {"+5", "5"},    {"3.9", "3"},
        {"-25", "-25"}, {"-250", "-25"},    {"1500", "150"}, {"abc", "0"},   {"", "0"},
        {"１２", "0"},  {"99999999999", "214"},  // beyond int: held at its largest value
    };
    // Both number fields take the same rows. Each field is shown once and refilled with "8" before
    // every row.
    for (const char* name : {"newvifi_007", "newvifi_035"}) {
        WSCvifield* w = show(field(name));
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(name) + " " + row.clip);
            qtest::setText(w, "8");
            setClipboard(row.clip);
            clickAt(w, wstest::Right, 1);
            EXPECT_EQ(qtest::text(w), row.text);
            EXPECT_EQ(cursor(w), 0);
        }
    }
}

// The inserted text may push the tail out, and only the first 255 bytes are kept. Worked numbers:
// 250 bytes plus 10 gives 260, so ten plus 245 'o' remain. "abcde", then 300 'c', then "fgh" is
// cut after 250 'c', so "fgh" is lost.
TEST(Clipboard, InsertingPasteStaysWithin255Bytes) {
    const std::string old250(250, 'o');
    const std::string ten = "0123456789";
    const std::string clip300(300, 'c');
    const struct {
        std::string text;
        int at;
        std::string clip;
        std::string result;
    } rows[] = {
        {"C:/a.nc", 3, "work/", "C:/work/a.nc"},
        {"C:/a.nc", 0, "D:", "D:C:/a.nc"},
        {"C:/a.nc", 7, "x", "C:/a.ncx"},
        {old250, 0, ten, ten + old250.substr(0, 245)},
        {"abcdefgh", 5, clip300, "abcde" + clip300.substr(0, 250)},
        {std::string(255, 'o'), 100, "", std::string(255, 'o')},
        {std::string(253, 'o'), 0, "1\n2", "1\n2" + std::string(252, 'o')},  // the line feed is one byte
    };
    WSCvifield* w = show(field("newvifi_001"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clip.substr(0, 10) + " at " + std::to_string(row.at));
        qtest::setText(w, row.text);
        setClipboard(row.clip);
        clickAt(w, wstest::Right, row.at);
        EXPECT_EQ(qtest::text(w), row.result);
        // Unlike a replacing paste, the cursor stays where the press put it.
        EXPECT_EQ(cursor(w), row.at);
    }
}

// A plain left click must not copy, so "keep" survives. The drag then copies "25.4", and a right
// click on a replacing field on the same page pastes it there.
TEST(Clipboard, DragCopiesBetweenFields) {
    WSCvifield* x = show(field("newvifi_012"));
    qtest::setText(x, "25.4");
    setClipboard("keep");
    wstest::click(x, wstest::Left);
    EXPECT_EQ(clipboard(), "keep");
    wstest::drag(x, 0, 4);
    EXPECT_EQ(clipboard(), "25.4");
    WSCvifield* y = show(field("newvifi_024"));
    clickAt(y, wstest::Right, 0);
    EXPECT_EQ(qtest::text(y), "25.4");
}

// Between NgOpe and OkOpe, neither the right click nor the drag may change the text or the
// clipboard. OkOpe is called before the checks, so the next row starts with the usual state.
TEST(Clipboard, LockedFieldsNeitherPasteNorCopy) {
    for (const char* name : {"newvifi_001", "newvifi_013", "newvifi_000"}) {
        SCOPED_TRACE(name);
        WSCvifield* w = show(field(name));
        qtest::setText(w, "345");
        setClipboard("12");
        NgOpe();
        clickAt(w, wstest::Right, 0);
        wstest::drag(w, 0, 2);
        OkOpe();
        EXPECT_EQ(qtest::text(w), "345");
        EXPECT_EQ(clipboard(), "12");
    }
}

}  // namespace

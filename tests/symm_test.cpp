// Mirror through the real widgets: the worked lines, the arc and compensation
// exchange, remarks, the planes outside the group, copy mode, cancel and
// refusals.
#include "nc_fixture.h"

namespace {

class Symm : public NcTest {
protected:
    static void set(long plane, const char* offset) {
        newradi_004->setProperty("value", WSCvariant(plane));
        qtest::setText(newvifi_019, offset);
    }
    // Mirrors the text in move mode; the work file's bytes, or "" on failure.
    std::string mirror(long plane, const char* offset, const std::string& text) {
        input(text);
        set(plane, offset);
        return SymmCpy(0, 0) == 1 ? output("part_sm.ncd") : "";
    }
};

// Each line the first of a run: G90 and G17 in force when it is read.
TEST_F(Symm, WorkedLines) {
    const struct {
        long plane;
        const char* offset;
        const char* in;
        const char* out;
    } lines[] = {
        {1, "5", "N10 G90 G01 F300 X10. Y20. Z30.", "N10 G90G01F300 X10000Y20000Z-20000"},
        {2, "5", "N10 G90 G01 F300 X10. Y20. Z30.", "N10 G90G01F300 X10000Y-10000Z30000"},
        {3, "5", "N10 G90 G01 F300 X10. Y20. Z30.", "N10 G90G01F300 X0Y20000Z30000"},
        {1, "2.5", "G01 Z1000", "G01Z4000"},
        {3, "0", "G17 G02 X10. Y0. I5. J0. F200", "G17G03X-10000Y0I-5000J0F200"},
        {3, "0", "G17 G02 X10. Y0. R5.", "G17G03X-10000Y0R5."},
        {1, "0", "G02 X10. Y0. I5. J0.", "G02X10000Y0I5000J0"},
        {1, "0", "G18 G03 X10. Z0. I5. K0.", "G18G02X10000Z0I5000K0"},
        {2, "1", "G40 G49 G80 G00 Y5.", "G00G40G49G80Y-3000"},
        {2, "0", "G01 X1. G04 P1.", "G01G4X1. P1."},  // the dwell's X is a time
        {3, "0", "Y5. X3.", "X-3000Y5000"},
        {3, "0", "X1. X2.", "X-2000"},
        {3, "0", "M08 (COOLANT ON)", "M08 (COOLANT ON)"},
        {3, "0", "g01 x10.", "g01 x10."},  // nothing to reflect: copied
        {1, "", "G01 X1. Y1. Z1.", "G01X1000Y1000Z-1000"},  // an empty offset is 0
        {0, "5", "G17 G02 X1 Y2. Z3. I4. K5", "G17G02X1Y2000Z3000I4000K5"},  // no plane chosen
        {1, "0", "X2. Z1. I0 K1.", "X2000Z-1000I0K-1000"},  // a modal arc gets no code
        // Remarks stay at their place, unread.
        {3, "0", "G01 X10. (FAST)", "G01X-10000(FAST)"},
        {3, "0", "M08 (JET)", "M08 (JET)"},
        {3, "0", "G01 X1. (X2. G91) Y1.(OPEN G18", "G01X-1000Y1000(X2. G91)(OPEN G18"},
        // Other G codes keep their fraction; whole ones lose leading zeros.
        {3, "0", " G54.1 X1.", "G54.1X-1000"},
        {3, "0", "G05.1G1G04", "G01G5.1G4"},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.in);
        EXPECT_EQ(mirror(l.plane, l.offset, std::string(l.in) + "\n"), std::string(l.out) + "\r\n");
        EXPECT_TRUE(boxes.texts().empty());
    }
}

// Modes carry from line to line; values are never filled in or dropped.
TEST_F(Symm, Run) {
    EXPECT_EQ(mirror(3, "1", "%\nG00X1.Y1.\nX1.\nG91X1.\n(G90)\nX1.\nG90X1.\nM30\n%"),
              "%\r\nG00X1000Y1000\r\nX1000\r\nG91X-1000\r\n(G90)\r\nX-1000\r\nG90X1000\r\nM30\r\n%");
    // Displacements turn round without the offset, G91 anywhere on the line.
    EXPECT_EQ(mirror(1, "5", "G00Z1.\nG91 X10. Z-2.5\n"), "G00Z9000\r\nG91X10000Z2500\r\n");
    EXPECT_EQ(mirror(3, "5", "G00X0\nX1. G91\n"), "G00X10000\r\nX-1000G91\r\n");
}

// G02/G03 and G41/G42 are exchanged where the plane holds the mirrored axis;
// G40 never, nor codes with a point (a 3D arc, the end of normal direction
// control).
TEST_F(Symm, ArcAndCompensationExchange) {
    const char* planes[] = {"G17", "G18", "G19"};
    for (long mirrorPlane = 1; mirrorPlane <= 3; ++mirrorPlane) {
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(std::to_string(mirrorPlane) + planes[p]);
            const bool x = p + 1 != mirrorPlane;
            EXPECT_EQ(mirror(mirrorPlane, "0", std::string(planes[p]) + "G41G02\nG42G03\nG40G00\nG02.4G40.1\n"),
                      std::string(planes[p]) + (x ? "G03G42\r\nG02G41\r\n" : "G02G41\r\nG03G42\r\n") +
                          "G00G40\r\nG2.4G40.1\r\n");
        }
    }
    // The plane in force decides, wherever it stands on the line.
    EXPECT_EQ(mirror(1, "0", "G02G41G18\n"), "G18G03G42\r\n");
}

TEST_F(Symm, CopyModeWritesTheSameUnderItsTag) {
    const std::string in = "G00X1.Y2.Z3.\nM30\n";
    input(in);
    set(2, "1");
    EXPECT_EQ(SymmCpy(0, 1), 1);
    EXPECT_EQ(output("part_1sc.ncd"), "G00X1000Y0Z3000\r\nM30\r\n");
    EXPECT_FALSE(exists("part_sm.ncd"));
}

TEST_F(Symm, LongLinesAreMirroredWhole) {
    const std::string tail = "F100" + std::string(300, ' ') + "(END)";
    EXPECT_EQ(mirror(3, "0", "G01X1.Y1." + tail + "\nX2.\n"), "G01X-1000Y1000" + tail + "\r\nX-2000\r\n");
}

// Refusals: one box, the work file removed, the controls unlocked, -1.
TEST_F(Symm, Refusals) {
    std::string codes63 = "G01X1.";
    for (int i = 0; i < 63; ++i) codes63 += "G4";
    const struct {
        const char* what;
        const char* offset;
        std::string in;
        const char* box;
    } cases[] = {
        {"value beyond the micrometre range", "0", "X1.\nX-2147484.\n", "ERROR=48\n変換後の値が範囲を超えています。"},
        {"offset beyond the micrometre range", "1073742", "X0\n", "ERROR=48\n変換後の値が範囲を超えています。"},
        {"offset beyond any number", "1e999", "X0\n", "ERROR=48\n変換後の値が範囲を超えています。"},
        {"64 other G codes", "0", codes63 + "G4\n", "ERROR=50\n一行のGコードが多すぎます。"},
        {"a letter without a value", "0", "X1.\nG01 X+1.\n", "ERROR=13\nこのNCデータは読み込みません。"},
        {"value of 17 bytes", "0", "X12345678901234567\n", "ERROR=12\n一つの値は16桁までです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        input(c.in);
        set(3, c.offset);
        EXPECT_EQ(SymmCpy(0, 0), -1);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.box});
        EXPECT_FALSE(exists("part_sm.ncd"));
        EXPECT_TRUE(qtest::controlsSensitive());
    }
    // 63 of them fit, and G90, G17 and G01 take no room.
    EXPECT_EQ(mirror(3, "0", "G90G17" + codes63 + "\n").substr(0, 14), "G90G17G01G4G4G");
}

TEST_F(Symm, CancelRemovesTheWorkFile) {
    std::string lines;
    for (int i = 0; i < 1000; ++i) lines += "G01X1.Y2.\n";
    const std::string in = input(lines);
    set(1, "0");
    cancelAt = 1;
    EXPECT_EQ(SymmCpy(0, 0), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=39\n変換を中止しました。"});
    EXPECT_EQ(qtest::listDir(dir.path()), std::vector<std::string>{"part.nc"});
    EXPECT_EQ(qtest::readFile(in), lines);
    EXPECT_TRUE(qtest::controlsSensitive());
}

}  // namespace

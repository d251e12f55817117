// Rotation through the real widgets: worked runs and lines, the turn, the
// plane rule, the arc and compensation exchange, remarks, the copy tags,
// cancel and refusals.
#include <functional>

#include "nc_fixture.h"

namespace {

struct Rot {
    long axis = 3;  // "value" of the axis group: 1 +X, 2 +Y, 3 +Z
    const char* angle = "90";
    const char* origin[3] = {"0", "0", "0"};
};

class Revo : public NcTest {
protected:
    static void set(const Rot& r) {
        newradi_022->setProperty("value", WSCvariant(r.axis));
        qtest::setText(newvifi_050, r.angle);
        qtest::setText(newvifi_016, r.origin[0]);
        qtest::setText(newvifi_017, r.origin[1]);
        qtest::setText(newvifi_018, r.origin[2]);
    }
    // Rotates the lines in move mode; the work file's bytes, or "" on failure.
    std::string rotate(const Rot& r, const std::vector<std::string>& lines) {
        input(join(lines, "\n"));
        set(r);
        return RevoCpy(0, 0) == 1 ? output("part_rm.ncd") : "";
    }
    static std::string join(const std::vector<std::string>& lines, const char* end) {
        std::string s;
        for (const auto& l : lines) s += l + end;
        return s;
    }
};

const char kCancelled[] = "ERROR=21\n変換を中止しました。";

// The worked runs: each block from its first line.
TEST_F(Revo, WorkedRuns) {
    const struct {
        Rot rot;
        std::vector<std::string> in, out;
    } runs[] = {
        {{3, "90"},
         {"G00X10.Y0.", "X20.", "G02X0Y-20.I-20.J0", "G00X0Y-20."},
         {"G17G00X0Y-10000", "Y-20000", "G02X-20000Y0J20000", "G00"}},
        {{1, "90"},
         {"G17G40G80G90", "G00X0Y0Z50.", "G02X10.Y0I5.J0"},
         {"G40G80G90", "G18G00X0Y50000Z0", "G02X10000I5000"}},
        {{1, "180"}, {"G00X0Y0Z0", "G02X10.Y0I5.J0"}, {"G17G00X0Y0Z0", "G03X10000I5000"}},
        {{3, "90"}, {"G00X0Y0Z0", "G19", "G02Y10.Z0J5.K0"}, {"G17G00X0Y0Z0", "G19", "G18G03X10000I5000"}},
        {{2, "90"}, {"G00X10.Y0Z0", "G03X0Y10.I-10.J0"}, {"G19G00X0Y0Z10000", "G02Y10000Z0K-10000"}},
        // Lines without words are copied and keep their codes pending.
        {{3, "90"},
         {"M30", "T1M6", "G00", "", "g01x10.", "X1.Y0"},
         {"M30", "T1M6", "G00", "", "g01x10.", "G17G00X0Y-1000"}},
        // G91 anywhere on a line makes the whole line incremental.
        {{3, "90"}, {"G00X0Y0", "G90G00X10.Y0.G91"}, {"G17G00X0Y0", "G90G91G00X0Y-10000"}},
        // Other G codes on their own line take the pending codes nowhere.
        {{3, "90"}, {"G01G40", "G04P1000", "X1.Y0"}, {"G40", "G4P1000", "G17G01X0Y-1000"}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.in[0]);
        EXPECT_EQ(rotate(r.rot, r.in), join(r.out, "\r\n"));
        EXPECT_TRUE(boxes.texts().empty());
    }
}

// Single lines, each the first line of a run.
TEST_F(Revo, WorkedLines) {
    const struct {
        Rot rot;
        const char* in;
        const char* out;
    } lines[] = {
        {{3, "90", {"5", "5", "100"}}, "G00X10.Y0.Z1.", "G17G00X0Y0Z1000"},
        {{3, "-90"}, "G00X10.Y0.", "G17G00X0Y10000"},
        {{3, "45"}, "G00X10.Y0", "G17G00X7071Y-7071"},
        {{3, "90"}, "G00X10000Y0", "G17G00X0Y-10000"},
        {{3, "90"}, "N10 G01 X10. Y20. F100", "N10 G17G01X20000Y-10000F100"},
        {{3, "90"}, "X1.X2.Y0", "G17X0Y-2000"},
        {{1, "90"}, "G00X0Y10.Z0", "G18G00X0Y0Z-10000"},
        {{0, "90"}, "G00X10.Y0.", "G17G00X10000Y0"},  // no axis: rewritten, not turned
        {{0, "45"}, "G18G02X1.Z1.I1.", "G18G02X1000Z1000I1000"},  // nor refused
        // Other G codes keep their fraction; whole ones lose leading zeros.
        {{3, "90"}, "G54.1X1.Y0", "G54.1G17X0Y-1000"},
        {{3, "90"}, "G05.1G09G1.0X1.Y0", "G5.1G9G17G01X0Y-1000"},
        // Remarks stay at their place, unread.
        {{3, "90"}, "G01X10.Y0 (TOOL 1)", "G17G01X0Y-10000(TOOL 1)"},
        {{3, "90"}, "G01X10.(FINISH)Y0", "G17G01X0Y-10000(FINISH)"},
        {{3, "90"}, "M08(X1. G18 G91)X1.Y0(OPEN", "M08(X1. G18 G91)G17X0Y-1000(OPEN"},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.in);
        EXPECT_EQ(rotate(l.rot, {l.in}), std::string(l.out) + "\r\n");
        EXPECT_TRUE(boxes.texts().empty());
    }
}

// The turn: whole turns and less than half a thousandth of a degree copy the
// input as it stands; a little more turns it.
TEST_F(Revo, TurnReduction) {
    const std::vector<std::string> in = {"G00X10.Y0.", "(X1.)", "g01 X1"};
    for (const char* angle : {"360", "720", "-1080", "0.0004", "359.9996"}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(rotate({3, angle}, in), join(in, "\r\n"));
        EXPECT_TRUE(boxes.texts().empty());
    }
    EXPECT_EQ(rotate({3, "0.0006"}, {"G00X10.Y0."}), "G17G00X10000Y0\r\n");
    // A large angle reduces like a small one: 1e15 is a multiple of 360 plus 280.
    EXPECT_EQ(rotate({3, "1000000000000000"}, {"G00X10.Y0."}), rotate({3, "280"}, {"G00X10.Y0."}));
}

TEST_F(Revo, CopyModeTurnsByTheCopyNumber) {
    const std::string in = "G00X10.Y0.\nM30\n";
    input(in);
    set({3, "30"});
    EXPECT_EQ(RevoCpy(2, 1), 1);  // copy 3: 90 degrees clockwise
    EXPECT_EQ(output("part_3rc.ncd"), "G17G00X0Y-10000\r\nM30\r\n");
    set({3, "120"});
    EXPECT_EQ(RevoCpy(2, 1), 1);  // copy 3 of 120: a whole turn
    EXPECT_EQ(output("part_3rc.ncd"), crlf(in));
    EXPECT_FALSE(exists("part_rm.ncd"));
}

// Off the quarter turns every plane but the axis plane is refused, also while
// its code is still to be written; at the quarter turns none is.
TEST_F(Revo, PlaneRule) {
    const struct {
        Rot rot;
        std::vector<std::string> in;
        const char* box;  // nullptr: written
    } cases[] = {
        {{3, "45"}, {"G00X0Y0Z0", "G18", "G01X1.Z1."}, "G17以外は90度刻みにして下さい"},
        {{3, "45"}, {"G00X0Y0Z0", "G18G01X1.Z1."}, "G17以外は90度刻みにして下さい"},
        {{3, "45"}, {"G00X0Y0Z0", "G19", "M30"}, nullptr},  // copied lines are not refused
        {{1, "45"}, {"G00X0Y0Z0"}, "G19以外は90度刻みにして下さい"},  // the starting G17
        {{1, "45"}, {"G19G00X0Y0Z0", "G02Y1.Z1.J1."}, nullptr},
        {{2, "30"}, {"G17X1."}, "G18以外は90度刻みにして下さい"},
        {{2, "30"}, {"G18X1.Z0", "G17", "G91"}, "G18以外は90度刻みにして下さい"},
        {{2, "90"}, {"G17X1.Z0", "G18X1.", "G19X1."}, nullptr},
        {{1, "180"}, {"G17X1.", "G18X1.", "G19X1."}, nullptr},
        {{3, "270"}, {"G17X1.Y0", "G18X1.", "G19X1."}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.back());
        boxes.clear();
        input(join(c.in, "\n"));
        std::remove(dir.file("part_rm.ncd").c_str());  // the work file of the case before
        set(c.rot);
        EXPECT_EQ(RevoCpy(0, 0), c.box ? -1 : 1);
        EXPECT_EQ(boxes.texts(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_EQ(exists("part_rm.ncd"), !c.box);
        EXPECT_EQ(qtest::controlsSensitive(), c.box != nullptr);  // a success leaves them to the caller
    }
}

// G02/G03 and G41/G42 are exchanged by the input plane and the turn; G40 and
// the plane code stay as the plane rule of each axis converts them.
TEST_F(Revo, ArcAndCompensationExchange) {
    // Per axis and input plane G17, G18, G19: the written plane and whether the
    // arc is exchanged, at the typed 270, 180, 90 (turns of 90, 180, 270).
    const struct {
        long axis;
        const char* angle;
        const char* planes[3];
        bool exchanged[3];
    } cases[] = {
        {1, "270", {"G18", "G17", "G19"}, {true, false, false}},
        {1, "180", {"G17", "G18", "G19"}, {true, true, false}},
        {1, "90", {"G18", "G17", "G19"}, {false, true, false}},
        {2, "270", {"G19", "G18", "G17"}, {false, false, true}},
        {2, "180", {"G17", "G18", "G19"}, {true, false, true}},
        {2, "90", {"G19", "G18", "G17"}, {true, false, false}},
        {3, "270", {"G17", "G19", "G18"}, {false, true, false}},
        {3, "180", {"G17", "G18", "G19"}, {false, true, true}},
        {3, "90", {"G17", "G19", "G18"}, {false, false, true}},
    };
    const char* planes[] = {"G17", "G18", "G19"};
    for (const auto& c : cases) {
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(std::to_string(c.axis) + " " + c.angle + " " + planes[p]);
            const std::string out =
                rotate({c.axis, c.angle}, {std::string(planes[p]) + "G41G02I1.J1.K1.", "G42G03I1.J1.K1.", "G40"});
            const bool x = c.exchanged[p];
            const std::string head = std::string(x ? "G42" : "G41") + c.planes[p] + (x ? "G03" : "G02");
            EXPECT_EQ(out.substr(0, head.size()), head);
            const std::size_t second = out.find("\r\n") + 2;
            EXPECT_EQ(out.substr(second, 6), std::string(x ? "G41G02" : "G42G03"));
            EXPECT_EQ(out.substr(out.size() - 5), "G40\r\n");
        }
    }
    // The turning sense follows the plane of the line that cuts the arc.
    EXPECT_EQ(rotate({3, "90"}, {"G18G02X10.Y0Z0I5.K0"}), "G19G02X0Y-10000Z0J-5000\r\n");
}

// The choices for incremental positioning: an absent member of a turned pair
// moves by 0, nothing is dropped as a repeat, and back under G90 the first
// value of each axis is written again.
TEST_F(Revo, IncrementalPositioning) {
    EXPECT_EQ(rotate({3, "90", {"5", "5", "0"}},
                     {"G00X0Y0", "G91X1.", "X1.", "Z1.", "G90X2.Y0", "X0Y0", "G91I0J0"}),
              "G17G00X0Y10000\r\n"
              "G91X0Y-1000\r\n"
              "X0Y-1000\r\n"
              "Z1000\r\n"
              "G90X0Y8000\r\n"
              "Y10000\r\n"
              "G91I0J0\r\n");
}

// The last written value of an axis that a line neither names nor turns stays.
TEST_F(Revo, UntouchedAxesKeepTheirLastWrittenValue) {
    EXPECT_EQ(rotate({3, "90"}, {"G00X1.Y0", "Z5.", "X1.Y0"}), "G17G00X0Y-1000\r\nZ5000\r\n\r\n");
}

TEST_F(Revo, LongLinesAreRotatedWhole) {
    std::string line = "G01";
    for (int i = 0; i < 40; ++i) line += "X1.Y0 ";
    line += "F100";  // 247 bytes
    line += std::string(60, ' ') + "(END)";
    EXPECT_EQ(rotate({3, "90"}, {line, "X2."}), "G17G01X0Y-1000F100" + std::string(60, ' ') + "(END)\r\nY-2000\r\n");
}

// Refusals: one box, the work file removed, the controls unlocked, -1.
TEST_F(Revo, Refusals) {
    std::string codes63 = "G01X1.";
    for (int i = 0; i < 63; ++i) codes63 += "G4";
    const struct {
        const char* what;
        Rot rot;
        std::string in;
        const char* box;
    } cases[] = {
        {"value beyond the micrometre range", {3, "90"}, "X1.Y0\nX2147484.\n", "ERROR=48\n変換後の値が範囲を超えています。"},
        {"origin beyond any number", {3, "90", {"1e999", "0", "0"}}, "X1.\n", "ERROR=48\n変換後の値が範囲を超えています。"},
        {"64 other G codes", {3, "90"}, codes63 + "G4\n", "ERROR=50\n一行のGコードが多すぎます。"},
        {"X at the end of a line", {3, "90"}, "X1.Y0\nG01X\n", "ERROR=13\nこのNCデータは読み込みません。"},
        {"value of 17 bytes", {3, "90"}, "X12345678901234567\n", "ERROR=12\n一つの値は16桁までです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        input(c.in);
        set(c.rot);
        EXPECT_EQ(RevoCpy(0, 0), -1);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.box});
        EXPECT_FALSE(exists("part_rm.ncd"));
        EXPECT_TRUE(qtest::controlsSensitive());
    }
    // 63 of them fit.
    EXPECT_EQ(rotate({3, "90"}, {codes63}).substr(0, 8), "G4G4G4G4");
}

TEST_F(Revo, CancelRemovesTheWorkFile) {
    std::string lines;
    for (int i = 0; i < 1000; ++i) lines += "G01X1.Y2.\n";
    const std::string in = input(lines);
    set({3, "90"});
    cancelAt = 1;
    EXPECT_EQ(RevoCpy(0, 0), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kCancelled});
    EXPECT_EQ(qtest::listDir(dir.path()), std::vector<std::string>{"part.nc"});
    EXPECT_EQ(qtest::readFile(in), lines);
    EXPECT_TRUE(qtest::controlsSensitive());
}

}  // namespace

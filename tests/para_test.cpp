// Parallel shift: the worked lines, copy mode, the pitch fields, rounding,
// and remarks inside a line carried unread.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nc_fixture.h"

namespace {

using Para = NcTest;

// Lines in order from the start of one file, pitch X 10, Y 0, Z 0, move mode.
TEST_F(Para, WorkedLines) {
    const struct {
        const char* in;
        const char* out;
    } lines[] = {
        {"G90G00X1.5Y2.Z-1.", "G90G00X11500Y2000Z-1000"},
        {"G01 X100 Y200", "G01 X10100 Y200"},
        {"G02X5.Y5.I5.J0", "G02X15000Y5000I5.J0"},
        {"G28 X0 Y0", "G28 X0 Y0"},                       // home is no place to shift
        {"N10 G01 X1. (X2.)", "N10 G01 X11000 (X2.)"},     // the remark is not read
        {"N20 X1. (SET Z)", "N20 X11000 (SET Z)"},         // so no ERROR=13 from it
        {"N30 (G91) X1.", "N30 (G91) X11000"},             // nor a G91 from it
        {"N40 X1. (OPEN X G91", "N40 X11000 (OPEN X G91"},  // a remark runs to the line end
        {"N50 (A) Y1. (B) Z1.", "N50 (A) Y1000 (B) Z1000"},
        {"X10G91X10", "X10010G91X10"},
        {"X1.0", "X1000"},
        {"(X1.0 G90)", "(X1.0 G90)"},
        {"X1.0", "X1000"},                                 // still G91
        {"G90X0", "G90X10000"},
        {"x1.0", "x1.0"},
        {"G91.1X1.G90 1X2.", "G91.1X11000G90 1X12000"},  // G91.1 does not count, "G90 1" does
        {"G91X1.G900X1.", "G91X1000G900X1000"},          // nor does G900
        {"G90X1.G091X1.", "G90X11000G091X1000"},         // G091 is G91
        {"", ""},
    };
    std::string in, out;
    for (const auto& l : lines) {
        in += std::string(l.in) + "\n";
        out += std::string(l.out) + "\r\n";
    }
    input(in);
    setPitch("10", "0", "0");
    EXPECT_EQ(ParaCpy(0, 0), 1);
    EXPECT_EQ(output("part_pm.ncd"), out);
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(Para, EveryRunStartsInAbsolutePositioning) {
    input("G90X0\nG91X1.\n");
    setPitch("1", "1", "1");
    ASSERT_EQ(ParaCpy(0, 0), 1);
    input("X1.\n");
    EXPECT_EQ(ParaCpy(0, 0), 1);
    EXPECT_EQ(output("part_pm.ncd"), "X2000\r\n");
}

TEST_F(Para, CopyModeShiftsByTheCopyNumber) {
    input("G00X1.Y2.Z3.\n");
    setPitch("10", "-5", "0.5");
    EXPECT_EQ(ParaCpy(2, 1), 1);
    EXPECT_EQ(output("part_3pc.ncd"), "G00X31000Y-13000Z4500\r\n");
    EXPECT_FALSE(exists("part_pm.ncd"));
}

// A macro program's jump goes to a sequence number that the linked program
// holds once per part: moved it is shifted, copied for the link refused.
TEST_F(Para, JumpsAreShiftedButNotCopied) {
    input("N10 G91 G01 Z-1.\nG90 X20.\nIF [#1 LT 3] GOTO 10\n");
    setPitch("30", "0", "0");
    EXPECT_EQ(ParaCpy(0, 0), 1);
    EXPECT_EQ(output("part_pm.ncd"), "N10 G91 G01 Z-1000\r\nG90 X50000\r\nIF [#1 LT 3] GOTO 10\r\n");
    EXPECT_EQ(ParaCpy(0, 1), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=65\nGOTOのあるプログラムのコピーは結合できません。"});
    EXPECT_FALSE(exists("part_1pc.ncd"));
}

TEST_F(Para, PitchFieldsAndRounding) {
    const struct {
        const char *x, *y, *z;
        const char* in;
        const char* out;
    } cases[] = {
        {"0", "0", "0", "G01X1.2345", "G01X1234"},  // the double of 1.2345 lies below it
        {"0", "0", "0", "G01X1.2355", "G01X1236"},
        {"0", "2", "", "G01X1.Y1.Z1.", "G01X1000Y3000Z1000"},  // an empty field: 0
        {"5", "0", "0", "G01X-5.", "G01X0"},
        {"1.5", "0", "0", "X1", "X1501"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        input(std::string(c.in) + "\n");
        setPitch(c.x, c.y, c.z);
        EXPECT_EQ(ParaCpy(0, 0), 1);
        EXPECT_EQ(output("part_pm.ncd"), std::string(c.out) + "\r\n");
    }
}

TEST_F(Para, ShiftJisRemarkInsideALineIsCarriedUnread) {
    // "スX" in a remark: the second byte of "ス" is the code of X.
    input("G01X1.(\x83\x58\x83\x47)\n");
    setPitch("1", "0", "0");
    EXPECT_EQ(ParaCpy(0, 0), 1);
    EXPECT_EQ(output("part_pm.ncd"), "G01X2000(\x83\x58\x83\x47)\r\n");
}

}  // namespace

namespace {

// Random words of every usual form against the rule worked out from first
// principles: atof, micrometres divided by 1000, the pitch added under G90,
// the exact product with 1000 rounded half away from zero.
TEST_F(Para, AgreesWithTheNumberRuleOnRandomWords) {
    unsigned seed = 2024;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffffff; };
    const char* pitches[][3] = {{"10", "-5.", "0.5"}, {"0.0005", "0.1", "-0.001"}, {"3.3333", "1e-7", "2147"}};
    for (const auto& pitch : pitches) {
        SCOPED_TRACE(pitch[0]);
        const double p[3] = {std::atof(pitch[0]), std::atof(pitch[1]), std::atof(pitch[2])};
        std::string in, out;
        bool absolute = true;
        for (int line = 0; line < 2000; ++line) {
            std::string l = line % 50 == 7 ? (absolute = false, "G91") : line % 50 == 30 ? (absolute = true, "G90") : "G01";
            std::string o = l;
            for (int a = 0; a < 3; ++a) {
                if (next() % 3 == 0) continue;
                const unsigned form = next() % 6, digits = next() % 1000000;
                const char* sign = next() % 3 == 0 ? "-" : "";
                // Micrometres, "mm.", one and three decimals, decimals only, four and a 5.
                const std::string word = randomValue(next, form < 4 ? form : form + 1, sign, digits);
                const double v = wordMillimetres(word.c_str()) + (absolute ? p[a] : 0);
                l += std::string(1, "XYZ"[a]) + word + (next() % 2 ? " " : "");
                o += std::string(1, "XYZ"[a]) + std::to_string(ruleMicrometres(v)) + (l.back() == ' ' ? " " : "");
            }
            in += l + "\n";
            out += o + "\r\n";
        }
        input(in);
        setPitch(pitch[0], pitch[1], pitch[2]);
        ASSERT_EQ(ParaCpy(0, 0), 1);
        ASSERT_NO_FATAL_FAILURE(expectSameLines(output("part_pm.ncd"), out));
    }
}

}  // namespace

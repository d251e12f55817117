// Unit and scale change: the worked lines of the unit conversions and free
// factors, the arc factor rule per plane, remarks carried unread, the range
// of micrometres, and the frame's own numbers for this transformation.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nc_fixture.h"

namespace {

using Fig = NcTest;

struct Choice {
    int format;
    point factors;
    const char* tag;
};
const Choice kMicro{0, {1, 1, 1}, "uni"};
const Choice kMilli{1, {1, 1, 1}, "uni"};
const Choice kTimes254{0, {25.4, 25.4, 25.4}, "uni"};
const Choice kBy254{0, {1 / 25.4, 1 / 25.4, 1 / 25.4}, "uni"};
Choice figu(double x, double y, double z) { return {0, {x, y, z}, "fig"}; }

TEST_F(Fig, WorkedLines) {
    const struct {
        Choice choice;
        const char* in;
        const char* out;
    } cases[] = {
        {kMicro, "G01 X1.5 Y-.25 F500", "G01 X1500 Y-250 F500"},
        {kMilli, "G01 X1000 Y-2500 Z3. F500", "G01 X1.000 Y-2.500 Z3.000 F500"},
        {kTimes254, "G02 X1. Y.5 I.5 J0 F10.", "G02 X25400 Y12700 I12700 J0 F10."},
        {kBy254, "G01 X25.4 Y50800 Z-12.7", "G01 X1000 Y2000 Z-500"},
        {figu(2, 1, 1), "G01 X10. Y10. Z10.", "G01 X20000 Y10000 Z10000"},
        {figu(2, 1, 2), "G18 G02 X20. Z0 I10. K0", "G18 G02 X40000 Z0 I20000 K0"},
        {figu(2, 1, 2), "G18\nG02 X0 Z10. R5.", "G18\r\nG02 X0 Z20000 R10000"},
        {figu(3, 3, 1), "G17 G03 X1. Y1. R1.", "G17 G03 X3000 Y3000 R3000"},
        {figu(-1, 1, 1), "G01 X5. Y5.", "G01 X-5000 Y5000"},
        {figu(0, 0, 1), "G01 X5. Y5. R2.", "G01 X0 Y0 R0"},
        {kMicro, "g01 x10. y5.", "g01 x10. y5."},
        {kTimes254, "G01 X1. F100 S2000 M03", "G01 X25400 F100 S2000 M03"},
        {figu(2, 1, 2), "G17 G18 G02 X1. Z1. K1.", "G17 G18 G02 X2000 Z2000 K2000"},
        {figu(1, 2, 2), "G19 G02 Y1. Z1. J1. K1. R1.", "G19 G02 Y2000 Z2000 J2000 K2000 R2000"},
        {kMilli, "X-0.0004 Y2147483648", "X-0.000 Y2147483.648"},
        // Remarks inside a line are carried unread: no word, no plane code.
        {kMicro, "G00 X1. (RAPID)", "G00 X1000 (RAPID)"},
        {figu(2, 1, 1), "G00 X1. (RAPID G18 K)", "G00 X2000 (RAPID G18 K)"},
        {figu(2, 2, 1), "N1 (G18) I1.", "N1 (G18) I2000"},
        {figu(2, 1, 1), "(G02 I1.)", "(G02 I1.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        input(std::string(c.in) + "\n");
        EXPECT_EQ(Figure(c.choice.format, c.choice.factors, c.choice.tag), 1);
        EXPECT_EQ(output(std::string("part_") + c.choice.tag + ".ncd"), std::string(c.out) + "\r\n");
        EXPECT_TRUE(boxes.texts().empty());
    }
}

// The arc factor rule is tested at I, J, K and R before the value is read,
// with the plane in force at that place of the line; a refusal leaves no file.
TEST_F(Fig, ArcFactorRuleAndRange) {
    const struct {
        Choice choice;
        const char* in;
        const char* box;
    } cases[] = {
        {figu(2, 1, 1), "G02 X20. Y0 I10. J0", "ERROR=42\nG17場合はXとYの倍率を同じにしてください。"},
        {figu(2, 1, 2), "K1. G18", "ERROR=42\nG17場合はXとYの倍率を同じにしてください。"},
        {figu(2, 1, 1), "G01 X1. R1.", "ERROR=42\nG17場合はXとYの倍率を同じにしてください。"},
        {figu(1, 1, 2), "G18 G02 I1.", "ERROR=43\nG18場合はXとZの倍率を同じにしてください。"},
        {figu(1, 1, 2), "G19\nG03 J.5", "ERROR=44\nG19場合はYとZの倍率を同じにしてください。"},
        {figu(2, 1, 1), "G02 X1. I", "ERROR=42\nG17場合はXとYの倍率を同じにしてください。"},
        {kMicro, "G02 X1. I", "ERROR=13\nこのNCデータは読み込みません。"},
        {kTimes254, "G01 X1.\nG01 X100000.", "ERROR=48\n変換後の値が範囲を超えています。"},
        {figu(1e300, 1, 1), "G01 X1.", "ERROR=48\n変換後の値が範囲を超えています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        boxes.clear();
        const std::string in = std::string(c.in) + "\n";
        input(in);
        EXPECT_EQ(Figure(c.choice.format, c.choice.factors, c.choice.tag), -1);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.box});
        EXPECT_EQ(qtest::listDir(dir.path()), std::vector<std::string>{"part.nc"});
        EXPECT_EQ(qtest::readFile(dir.file("part.nc")), in);
        EXPECT_TRUE(qtest::controlsSensitive());
    }
}

TEST_F(Fig, FrameFailuresCarryItsNumbers) {
    input("G01X1.\n");
    mkdir(dir.file("part_uni.ncd").c_str(), 0755);
    EXPECT_EQ(Figure(0, {1, 1, 1}, "uni"), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{std::string("ERROR=40\n") + kBodyCannotCreate});

    std::string lines;
    for (int i = 0; i < 200; ++i) lines += "G01X1.\n";
    input(lines);
    boxes.clear();
    cancelAt = 1;
    EXPECT_EQ(Figure(0, {2, 2, 2}, "fig"), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=41\n変換を中止しました。"});
    EXPECT_FALSE(exists("part_fig.ncd"));
}

}  // namespace

namespace {

// Millimetres are written as "%.3f" writes them, whatever the value.
TEST_F(Fig, MillimetresAsPrintfWritesThem) {
    unsigned seed = 7;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffffff; };
    std::string in, out;
    for (int i = 0; i < 3000; ++i) {
        char word[64];
        double v;
        if (i % 2) {
            const long um = static_cast<long>(next()) * (i % 4 == 1 ? 1 : -1) * (i % 7 + 1);
            std::snprintf(word, sizeof word, "%ld", um);
            v = static_cast<double>(um) / 1000;
        } else {
            std::snprintf(word, sizeof word, "%d.%04u", static_cast<int>(next() % 20000) - 10000, next() % 10000);
            v = std::atof(word);
        }
        in += std::string("X") + word + "\n";
        char expected[64];
        std::snprintf(expected, sizeof expected, "X%.3f\r\n", v);
        out += expected;
    }
    input(in + "X.0625\nX-.0625\nX1234567890123.5\n");
    out += "X0.062\r\nX-0.062\r\nX1234567890123.500\r\n";  // ties to even, as printf
    EXPECT_EQ(Figure(1, {1, 1, 1}, "uni"), 1);
    EXPECT_EQ(output("part_uni.ncd"), out);
}

}  // namespace

namespace {

// Random words under factors of every kind against the rule worked out from
// first principles: atof, micrometres divided by 1000, times the factor, the
// exact product with 1000 rounded half away from zero.
TEST_F(Fig, AgreesWithTheNumberRuleOnRandomWords) {
    unsigned seed = 99;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffffff; };
    const double factors[] = {25.4, 1 / 25.4, 2.5, 0.001, -3, 1e-9, 1500, 0.125, 1.1};
    for (double f : factors) {
        SCOPED_TRACE(f);
        std::string in, out;
        for (int line = 0; line < 1500; ++line) {
            std::string l = "G01", o = "G01";
            for (const char letter : {'X', 'Y', 'Z'}) {
                const unsigned form = next() % 5, digits = next() % 100000;
                const char* sign = next() % 3 == 0 ? "-" : "";
                const std::string word = randomValue(next, form, sign, digits);
                l += std::string(" ") + letter + word;
                o += std::string(" ") + letter + std::to_string(ruleMicrometres(wordMillimetres(word.c_str()) * f));
            }
            in += l + "\n";
            out += o + "\r\n";
        }
        input(in);
        ASSERT_EQ(Figure(0, {f, f, f}, "fig"), 1);
        ASSERT_NO_FATAL_FAILURE(expectSameLines(output("part_fig.ncd"), out));
    }
}

}  // namespace

namespace {

// Millimetres of any size are written whole, as printf writes them.
TEST_F(Fig, HugeMillimetresAreWrittenWhole) {
    const std::string pad(3000, ' ');
    input("X1. Y-2." + pad + "Z3.\n");
    EXPECT_EQ(Figure(1, {1e300, -1e300, 1e-300}, "uni"), 1);
    char x[400], y[400], z[400];
    std::snprintf(x, sizeof x, "X%.3f", 1e300);
    std::snprintf(y, sizeof y, "Y%.3f", 2e300);
    std::snprintf(z, sizeof z, "Z%.3f", 3e-300);
    EXPECT_EQ(output("part_uni.ncd"), std::string(x) + " " + y + pad + z + "\r\n");
}

}  // namespace

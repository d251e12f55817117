// NC words and numbers: the value reader and its number rule, the rounding to
// micrometres, its range, the writer of a value, the remark end, the
// work-file names and the plane rotation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "core/qv.h"
#include "support/fixture.h"

namespace {

const char kNotRead[] = "ERROR=13\nこのNCデータは読み込みません。";
const char kTooLong[] = "ERROR=12\n一つの値は16桁までです。";

struct GetValCase {
    const char* line;  // the address letter at index 0
    int result;
    double value;
    int pos;           // index of the value's last byte
    const char* box;   // the refusal, for result -1
};

TEST(GetVal, NumberRuleAndRefusals) {
    const GetValCase cases[] = {
        {"X10", 0, 10, 2, nullptr},          // micrometres: 0.01 mm after the caller's division
        {"X10.", 1, 10, 3, nullptr},         // millimetres
        {"X.5", 1, 0.5, 2, nullptr},
        {"X-.5", 1, -0.5, 3, nullptr},
        {"X-10", 0, -10, 3, nullptr},
        // Malformed: a second point or sign, a sign behind digits, no digit.
        {"X1.2.3 Y", -1, 0, 0, kNotRead},
        {"X--1", -1, 0, 0, kNotRead},
        {"X1-2", -1, 0, 0, kNotRead},
        {"X-", -1, 0, 0, kNotRead},
        {"X.", -1, 0, 0, kNotRead},
        {"X-.", -1, 0, 0, kNotRead},
        {"X-0", 0, -0.0, 2, nullptr},
        {"X12E3", 0, 12, 2, nullptr},        // E3 stays for the caller
        {"X1234567890123456", 0, 1234567890123456.0, 16, nullptr},
        {"X12345678901234567", -1, 0, 0, kTooLong},
        {"X1234567890.12345", 1, 1234567890.12345, 16, nullptr},
        {"X ", -1, 0, 0, kNotRead},
        {"X+1", -1, 0, 0, kNotRead},
        {"Xa", -1, 0, 0, kNotRead},
        {"X\n", -1, 0, 0, kNotRead},
        {"X", -1, 0, 0, kNotRead},
        {"X\x95\x5c", -1, 0, 0, kNotRead},   // a double-byte character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        qtest::Boxes boxes;
        strpoint sp;
        sp.line = c.line;
        sp.value = 77;
        EXPECT_EQ(GetVal(&sp), c.result);
        if (c.result == -1) {
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.box});
            EXPECT_EQ(sp.value, 77);  // unchanged on a refusal
        } else {
            EXPECT_TRUE(boxes.texts().empty());
            EXPECT_EQ(sp.value, c.value);
            EXPECT_EQ(sp.pos, c.pos);
        }
    }
}

TEST(GetVal, ReadsAtPosInsideTheLine) {
    strpoint sp;
    sp.line = "G01X1.5Y-20\n";
    sp.pos = 7;
    EXPECT_EQ(GetVal(&sp), 0);
    EXPECT_EQ(sp.value, -20);
    EXPECT_EQ(sp.pos, 10);
}

TEST(Adjust, RoundsTheExactProductHalfAwayFromZero) {
    const struct {
        double mm;
        long um;
    } cases[] = {
        {0, 0},         {0.0005, 1},    {-0.0005, -1},  {-0.0004, 0},   {0.4999, 500},
        {2.5, 2500},    {0.0045, 4},    {1.2345, 1234}, {-1.2345, -1234},  // stored just below the half
        {1.2355, 1236}, {-1.2355, -1236},                                  // stored just above it
        {2147483.647, 2147483647},      {-2147483.648, -2147483648L},
    };
    for (const auto& c : cases) EXPECT_EQ(Adjust(c.mm), c.um) << c.mm;
}

TEST(Adjust, MicrometresReadWithoutPointComeBackWhole) {
    for (long k = -2147483647; k < 2147483647 - 104729L * 997; k += 104729L * 997 / 13) {
        for (long d = 0; d < 1000; d += 37) EXPECT_EQ(Adjust(static_cast<double>(k + d) / 1000), k + d);
    }
}

TEST(Adjust, SaturatesFarBeyondTheRange) {
    EXPECT_EQ(Adjust(1e300), std::numeric_limits<long>::max());
    EXPECT_EQ(Adjust(-1e300), std::numeric_limits<long>::min());
    EXPECT_EQ(Adjust(std::nan("")), 0);
}

TEST(AdjustInRange, RefusesWhatDoesNotFitThirtyTwoBits) {
    const char refused[] = "ERROR=48\n変換後の値が範囲を超えています。";
    const struct {
        double mm;
        bool fits;
        long um;
    } cases[] = {
        {2147483.647, true, 2147483647},   {2147483.6474, true, 2147483647},
        {2147483.6476, false, 0},          {-2147483.648, true, -2147483648L},
        {-2147483.6486, false, 0},         {1e12, false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
        {std::nan(""), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mm);
        qtest::Boxes boxes;
        long um = 99;
        EXPECT_EQ(AdjustInRange(c.mm, &um), c.fits);
        if (c.fits) {
            EXPECT_EQ(um, c.um);
            EXPECT_TRUE(boxes.texts().empty());
        } else {
            EXPECT_EQ(um, 99);
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{refused});
        }
    }
}

TEST(RemarkEnd, PastTheCloseOrAtTheLineEnd) {
    EXPECT_EQ(RemarkEnd("N1 (A) X1.\n", 3), 6u);
    EXPECT_EQ(RemarkEnd("N1 (A (B) X1.\n", 3), 9u);  // the first ")" closes it
    EXPECT_EQ(RemarkEnd("N1 (OPEN X1.\n", 3), 12u);  // before the line break
    EXPECT_EQ(RemarkEnd("N1 (OPEN X1.", 3), 12u);
    EXPECT_EQ(RemarkEnd("(\n", 0), 1u);
}

TEST(CatExt, WorkFileNames) {
    const struct {
        const char* path;
        const char* tag;
        const char* name;
    } cases[] = {
        {"C:/nc/part.nc", "pm", "C:/nc/part_pm.ncd"},
        {"C:/nc/part", "pm", "C:/nc/part_pm"},
        {"C:/a.b/part", "pm", "C:/a.b/part_pm"},
        {"a.b.c", "pm", "a.b_pm.ncd"},
        {"part", "pm", "part_pm"},
        {".nc", "pm", ".nc_pm"},
        {"C:\\nc\\part.NC", "3pc", "C:\\nc\\part_3pc.ncd"},
        {"C:\\a.b\\part", "uni", "C:\\a.b\\part_uni"},
        {"", "pm", "_pm"},
    };
    for (const auto& c : cases) {
        char name[256];
        std::strcpy(name, c.path);
        EXPECT_TRUE(CatExt(name, c.tag));
        EXPECT_STREQ(name, c.name) << c.path;
    }
}

TEST(CatExt, RefusesANameBeyond255BytesAndLeavesItUnchanged) {
    char name[256];
    const std::string fits = std::string(246, 'a') + ".nc";  // 246 + "_9999pc" (7) = 253, + ".ncd" = 257
    std::strcpy(name, fits.c_str());
    EXPECT_FALSE(CatExt(name, "9999pc"));
    EXPECT_EQ(std::string(name), fits);
    const std::string edge = std::string(248, 'a') + ".nc";  // 248 + "_pm" + ".ncd" = 255
    std::strcpy(name, edge.c_str());
    EXPECT_TRUE(CatExt(name, "pm"));
    EXPECT_EQ(std::string(name), std::string(248, 'a') + "_pm.ncd");
}

TEST(Radian, NinetyDegrees) { EXPECT_EQ(Radian(90), 1.5707963267948966); }

TEST(CePoint, TurnsCounterClockwise) {
    const double a = 0.7;
    const struct {
        double x, y, a, rx, ry;
    } cases[] = {
        {1, 0, Radian(90), 0, 1},
        {0, -1, a, std::sin(a), -std::cos(a)},
        {-1, 0, 0, -1, 0},
        {0, 0, 1.3, 0, 0},
        {-3, 4, Radian(180), 3, -4},
    };
    for (const auto& c : cases) {
        const point p = CePoint(c.x, c.y, c.a);
        EXPECT_NEAR(p.x, c.rx, 1e-14) << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.ry, 1e-14) << c.x << "," << c.y;
    }
}

// A turned pair rounds to the micrometres of the polar form: random pairs on
// the micrometre grid and in millimetres with many decimals, about random
// offsets, and pairs placed so that the polar result lies at or next to a
// half micrometre, where only the polar form decides.
TEST(TurnedPair, RoundsAsThePolarForm) {
    std::mt19937_64 rng(20261214);
    std::uniform_int_distribution<long> grid(-2000000, 2000000);
    std::uniform_real_distribution<double> any(-5000, 5000);
    std::uniform_int_distribution<int> side(-3, 3);
    const double degrees[] = {30, 45, 1, 0.001, 123.456, 359.999, 90.0005, 270, 180, 7.77};
    long mismatches = 0;
    for (const double d : degrees) {
        const Turn turn = TurnBy(Radian(d));
        for (int i = 0; i < 100000; ++i) {
            const bool onGrid = i % 2 == 0;
            const double x = onGrid ? static_cast<double>(grid(rng)) / 1000 : any(rng);
            const double y = onGrid ? static_cast<double>(grid(rng)) / 1000 : any(rng);
            const point polar = CePoint(x, y, turn.angle);
            double ox = static_cast<double>(grid(rng)) / 1000, oy = static_cast<double>(grid(rng)) / 1000;
            if (i % 4 == 1) {
                // The polar result plus the offset at a half micrometre, or a
                // few units in the last place beside it.
                ox = (std::floor((polar.x + ox) * 1000) + 0.5) / 1000 - polar.x;
                ox = std::nextafter(ox, side(rng) > 0 ? 1e9 : -1e9);
                oy = (std::floor((polar.y + oy) * 1000) + 0.5) / 1000 - polar.y;
            }
            const point p = TurnedPair(x, y, turn, ox, oy);
            if (Adjust(p.x) != Adjust(polar.x + ox) || Adjust(p.y) != Adjust(polar.y + oy)) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The writer of a value: "%ld" of whole micrometres, and millimetres exactly
// as "%.3f" writes them, also where the double lies next to a half
// thousandth or beyond 2^53 micrometres.
TEST(PutValue, WritesWhatPrintfWrites) {
    std::string out;
    PutMicrometres(out, 'X', -2147483648L);
    PutMicrometres(out, 'Y', 0);
    EXPECT_EQ(out, "X-2147483648Y0");
    out.clear();
    PutMillimetres(out, 'X', 9007199254740991.0 / 1000);
    EXPECT_EQ(out, "X9007199254740.990");  // the double of .991 lies below it
    std::mt19937_64 rng(11);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = rng();
        double v;
        switch (i % 3) {
            case 0: v = (static_cast<double>(static_cast<std::int64_t>(bits % 2000000001) - 1000000000) + 0.5) / 1000; break;
            case 1: v = static_cast<double>(static_cast<std::int64_t>(bits >> 8)) / 1000 * (i & 4 ? -1 : 1); break;
            default: std::memcpy(&v, &bits, sizeof v); if (std::isnan(v) || std::isinf(v)) v = 0; break;
        }
        char want[400];
        std::snprintf(want, sizeof want, "Z%.3f", v);
        out.clear();
        PutMillimetres(out, 'Z', v);
        ASSERT_EQ(out, want) << v;
    }
}

}  // namespace

namespace {

// The value of any text of digits, "-" and "." is the one atof gives it.
// Every mix of digits, signs and points: a well-formed value (an optional
// "-" in front, at most one ".", a digit) reads as atof reads it; any other
// is refused.
TEST(GetVal, AgreesWithAtofOnEveryForm) {
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    const char alphabet[] = "0123456789012345678901234567890123456789-.";
    qtest::Boxes boxes;
    for (int round = 0; round < 200000; ++round) {
        const int len = 1 + static_cast<int>(next() % 16);
        std::string text;
        for (int i = 0; i < len; ++i) text += alphabet[next() % (sizeof alphabet - 1)];
        const std::size_t digits = std::strspn(text.c_str() + (text[0] == '-'), "0123456789.");
        const bool formed = digits == text.size() - (text[0] == '-') &&
                            std::count(text.begin(), text.end(), '.') <= 1 &&
                            text.find_first_of("0123456789") != std::string::npos;
        strpoint sp;
        sp.line = "X" + text + " ";
        boxes.clear();
        if (!formed) {
            ASSERT_EQ(GetVal(&sp), -1) << text;
            ASSERT_EQ(boxes.texts(), std::vector<std::string>{kNotRead}) << text;
            continue;
        }
        ASSERT_NE(GetVal(&sp), -1) << text;
        const double expected = std::atof(text.c_str());
        ASSERT_EQ(std::memcmp(&sp.value, &expected, sizeof expected), 0) << text << " " << sp.value << " " << expected;
        ASSERT_EQ(sp.pos, len);
    }
}

}  // namespace

namespace {

// Adjust is the exact product rounded half away from zero, also next to the
// halves where the product rounded to a double would decide wrongly.
TEST(Adjust, AgreesWithTheExactProduct) {
    unsigned long long seed = 88172645463325252ull;
    auto next = [&seed] { return seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17; };
    for (int round = 0; round < 300000; ++round) {
        const long long k = static_cast<long long>(next() % 4000000000ull) - 2000000000ll;
        double v;
        switch (round % 3) {
            case 0: v = (static_cast<double>(k) + 0.5) / 1000; break;           // next to a half
            case 1: v = std::nextafter((static_cast<double>(k) + 0.5) / 1000, (round & 4) ? 1e10 : -1e10); break;
            default: v = static_cast<double>(static_cast<long long>(next() >> 20)) / 1e7 - 8e5; break;
        }
        ASSERT_EQ(Adjust(v), std::llroundl(static_cast<long double>(v) * 1000)) << v;
    }
}

}  // namespace

// Unit and scale change: every X, Y, Z, I, J, K and R word is multiplied by
// the factor of its axis and written anew where it stands, as whole
// micrometres or as millimetres with three decimals.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/ncword.h"
#include "core/qv.h"

namespace {

constexpr int kFactorOfPlane = -1;  // R: the common factor of the plane in force
constexpr std::size_t kWordRoom = 400;  // a written word at most: "%.3f" of any double

// What a word letter takes: its factor, and whether it is an arc word under
// the arc factor rule.
struct Letter {
    int factor;  // 0 x, 1 y, 2 z, or kFactorOfPlane
    bool arc;
};
// Indexed by the letter's low five bits: X, Y, Z, I, J, K and R differ there.
constexpr std::array<Letter, 32> kLetters = [] {
    std::array<Letter, 32> t{};
    t['X' & 31] = {0, false};
    t['Y' & 31] = {1, false};
    t['Z' & 31] = {2, false};
    t['I' & 31] = {0, true};
    t['J' & 31] = {1, true};
    t['K' & 31] = {2, true};
    t['R' & 31] = {kFactorOfPlane, true};
    return t;
}();

// The bytes of a block that the change reads: the word letters, the "(" of
// a remark, and a G followed by 1 (a G17, G18 or G19 perhaps).
inline unsigned scaleMarks(const char* p) {
    const ncword::Block b = ncword::loadBlock(p);
    const ncword::Block after = ncword::loadBlock(p + 1);
    return ncword::bitsOf((b == 'X') | (b == 'Y') | (b == 'Z') | (b == 'I') | (b == 'J') | (b == 'K') |
                          (b == 'R') | (b == '(') | ((b == 'G') & (after == '1')));
}

// A factor that is a short decimal, F / 10^m with m from 0 to 3: an exact
// word times it is then worked out in integers. The computation in doubles
// stays within a millionth of a micrometre of that exact product, while the
// product lies at least a thousandth of a micrometre from every half unless
// it is one: so both round alike, and only exact halves are left to doubles.
struct DecimalFactor {
    bool usable = false;
    long long scaled = 0;  // F
    long long unit = 1;    // 10^m
};
DecimalFactor decimalFactor(double f) {
    long long unit = 1;
    for (int m = 0; m <= 3; ++m, unit *= 10) {
        const double scaled = f * static_cast<double>(unit);
        if (!(std::fabs(scaled) < 0x1p22)) return {};
        const double whole = std::nearbyint(scaled);
        if (std::fabs(scaled - whole) <= 0.5e-15 * std::fabs(whole)) return {true, static_cast<long long>(whole), unit};
    }
    return {};
}

// |product| / unit rounded half away from zero, its rest telling a half;
// constant divisors, so that no division instruction is needed.
template <long long Unit>
bool roundScaled(long long magnitude, long long* whole) {
    const long long rest = magnitude % Unit;
    if (Unit > 1 && 2 * rest == Unit) return false;
    *whole = magnitude / Unit + (2 * rest > Unit);
    return true;
}

// Whole micrometres of an exact word times the factor, rounded half away
// from zero, when that is no exact half and fits a signed 32-bit integer.
bool scaledExactly(const ncword::Value& word, const DecimalFactor& f, long* um) {
    if (!word.exact || !f.usable || word.um > (1ll << 40) || word.um < -(1ll << 40)) return false;
    const long long product = word.um * f.scaled;
    const long long magnitude = product < 0 ? -product : product;
    long long whole;
    bool rounded;
    switch (f.unit) {
        case 1: rounded = roundScaled<1>(magnitude, &whole); break;
        case 10: rounded = roundScaled<10>(magnitude, &whole); break;
        case 100: rounded = roundScaled<100>(magnitude, &whole); break;
        default: rounded = roundScaled<1000>(magnitude, &whole); break;
    }
    if (!rounded || whole > INT32_MAX + (product < 0 ? 1ll : 0ll)) return false;
    *um = static_cast<long>(product < 0 ? -whole : whole);
    return true;
}

// Per plane (G17, G18, G19): the two factors that an arc needs equal, the
// factor of R, and the refusal when they differ.
struct PlaneRule {
    int first, second, radius;
    int error;
    const char* body;
};
constexpr PlaneRule kPlaneRules[3] = {
    {0, 1, 0, 42, "G17場合はXとYの倍率を同じにしてください。"},
    {0, 2, 2, 43, "G18場合はXとZの倍率を同じにしてください。"},
    {1, 2, 2, 44, "G19場合はYとZの倍率を同じにしてください。"},
};

// Writes the letter and v as "%c%.3f" does, without its cost: the exact
// product v * 1000 (exact in the extended type) rounded to the nearest
// integer, ties to even as printf rounds, with three decimals. Values too
// large for that go to printf itself.
char* writeMillimetres(char* out, std::size_t size, char letter, double v) {
    const long double p = static_cast<long double>(v) * 1000.0L;
    if (!(std::fabs(p) < 0x1p62L)) {
        const int len = std::snprintf(out, size, "%c%.3f", letter, v);
        return out + (len < static_cast<int>(size) ? len : static_cast<int>(size) - 1);
    }
    const long double a = std::fabs(p);
    long long r = static_cast<long long>(a);
    const long double rest = a - static_cast<long double>(r);  // exact
    if (rest > 0.5L || (rest == 0.5L && (r & 1))) ++r;
    char* at = out;
    *at++ = letter;
    if (std::signbit(v)) *at++ = '-';  // printf writes "-0.000" for a small negative value
    at = std::to_chars(at, out + size, r / 1000).ptr;
    const int frac = static_cast<int>(r % 1000);
    *at++ = '.';
    *at++ = static_cast<char>('0' + frac / 100);
    *at++ = static_cast<char>('0' + frac / 10 % 10);
    *at++ = static_cast<char>('0' + frac % 10);
    return at;
}

// An exact word as "%c%.3f" writes it: its micrometres with the point
// three places in, "-" also for a negative zero.
char* writeExactMillimetres(char* w, char letter, const ncword::Value& word) {
    *w++ = letter;
    if (word.negative) *w++ = '-';
    const long long um = word.um < 0 ? -word.um : word.um;
    w = ncword::writeLong(w, static_cast<long>(um / 1000));
    const int frac = static_cast<int>(um % 1000);
    *w++ = '.';
    *w++ = static_cast<char>('0' + frac / 100);
    *w++ = static_cast<char>('0' + frac / 10 % 10);
    *w++ = static_cast<char>('0' + frac % 10);
    return w;
}

class ScaleRewriter : public LineRewriter {
public:
    ScaleRewriter(int format, point factors)
        : micrometres_(format == 0),
          factor_{factors.x, factors.y, factors.z},
          decimal_{decimalFactor(factors.x), decimalFactor(factors.y), decimalFactor(factors.z)} {}

    bool readParameters() override { return true; }  // the caller passes the factors

    int rewrite(strpoint& sp, TextFile& out) override {
        const char* const s = ncword::lineText(sp, padded_);
        const std::size_t n = sp.line.size();
        ncword::LineCursor line(out);
        std::size_t copied = 0;  // bytes before this are written
        const bool walked = ncword::walkMarks(s, n, scaleMarks, [&](std::size_t i) -> std::size_t {
            const char c = s[i];
            // A remark is carried unread: no word or plane code in it counts.
            if (c == '(') return RemarkEnd(sp.line, i);
            if (c == 'G') {
                // G17 / G18 / G19 set the plane from here on; copied as they stand.
                if (s[i + 2] >= '7' && s[i + 2] <= '9') plane_ = s[i + 2] - '7';
                return i + 1;
            }
            // The run before the word and the word: at most 400 bytes for a
            // double beyond every range with three decimals.
            line.need(i - copied + kWordRoom + ncword::kSlack);
            line.w = ncword::copyRun(line.w, s + copied, s + i);
            ncword::Value word;
            line.w = writeWord(sp, s, i, word, line.w);
            if (!line.w) return ncword::kStop;
            copied = word.last + 1;
            return i + 1;  // a value holds no mark
        });
        if (!walked) return -1;
        line.finish(sp.line, s, copied);
        return 1;
    }

private:
    // Reads the word at index at and writes it scaled at w; the end of what
    // it wrote, or null after a box.
    char* writeWord(strpoint& sp, const char* padded, std::size_t at, ncword::Value& word, char* w) {
        const char letter = padded[at];
        const Letter role = kLetters[letter & 31];
        const PlaneRule& rule = kPlaneRules[plane_];
        // Tested before the value is read, so the plane's refusal comes first.
        if (role.arc && factor_[rule.first] != factor_[rule.second]) {
            MBoxError(rule.error, rule.body);
            return nullptr;
        }
        if (ncword::readValue(sp, padded, at, &word) == -1) return nullptr;
        const int axis = role.factor == kFactorOfPlane ? rule.radius : role.factor;
        if (!micrometres_) {
            if (word.exact && factor_[axis] == 1) return writeExactMillimetres(w, letter, word);
            return writeMillimetres(w, kWordRoom, letter, word.millimetres() * factor_[axis]);
        }
        long um;
        if (!scaledExactly(word, decimal_[axis], &um) &&
            !ncword::toMicrometres(word.millimetres() * factor_[axis], &um))
            return nullptr;
        *w++ = letter;
        return ncword::writeLong(w, um);
    }

    bool micrometres_;
    double factor_[3];
    DecimalFactor decimal_[3];
    int plane_ = 0;  // index into kPlaneRules: G17 at the start of the call
    ncword::PaddedLine padded_;  // the line being read
};

}  // namespace

int Figure(int format, point factors, const char* tag) {
    const FrameKind kind{tag, "", 40, 41};
    ScaleRewriter scale(format, factors);
    return RunFrame(kind, 0, 0, scale);
}

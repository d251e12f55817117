// Unit and scale change: every X, Y, Z, I, J, K and R word is multiplied by
// the factor of its axis and written anew where it stands, as whole
// micrometres or as millimetres with three decimals.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/qv.h"

namespace {

constexpr int kFactorOfPlane = -1;  // R: the common factor of the plane in force

// What a byte means to the change, and for a word letter which factor it
// takes and whether it is an arc word under the arc factor rule.
struct ByteRole {
    enum Kind : unsigned char { Plain, Word, GCode, Remark } kind = Plain;
    signed char factor = 0;  // 0 x, 1 y, 2 z, or kFactorOfPlane
    bool arc = false;
};

constexpr std::array<ByteRole, 256> kRoles = [] {
    std::array<ByteRole, 256> t{};
    t['X'] = {ByteRole::Word, 0, false};
    t['Y'] = {ByteRole::Word, 1, false};
    t['Z'] = {ByteRole::Word, 2, false};
    t['I'] = {ByteRole::Word, 0, true};
    t['J'] = {ByteRole::Word, 1, true};
    t['K'] = {ByteRole::Word, 2, true};
    t['R'] = {ByteRole::Word, kFactorOfPlane, true};
    t['G'] = {ByteRole::GCode, 0, false};
    t['('] = {ByteRole::Remark, 0, false};
    return t;
}();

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

class ScaleRewriter : public LineRewriter {
public:
    ScaleRewriter(int format, point factors) : micrometres_(format == 0), factor_{factors.x, factors.y, factors.z} {}

    void readParameters() override {}

    int rewrite(strpoint& sp, std::string& out) override {
        const std::string& s = sp.line;
        const std::size_t n = s.size();
        std::size_t i = 0;
        while (i < n) {
            std::size_t run = i;
            while (run < n && kRoles[static_cast<unsigned char>(s[run])].kind == ByteRole::Plain) ++run;
            out.append(s, i, run - i);
            if (run == n) break;
            i = run;
            const ByteRole role = kRoles[static_cast<unsigned char>(s[i])];
            switch (role.kind) {
                case ByteRole::Remark: {
                    // A remark is carried unread: no word or plane code in it counts.
                    const std::size_t end = RemarkEnd(s, i);
                    out.append(s, i, end - i);
                    i = end;
                    break;
                }
                case ByteRole::GCode:
                    // G17 / G18 / G19 set the plane from here on; copied as they stand.
                    if (i + 2 < n && s[i + 1] == '1' && s[i + 2] >= '7' && s[i + 2] <= '9') plane_ = s[i + 2] - '7';
                    out.push_back(s[i++]);
                    break;
                default:
                    if (writeWord(sp, i, role, out) == -1) return -1;
                    i = static_cast<std::size_t>(sp.pos) + 1;
                    break;
            }
        }
        return 1;
    }

private:
    // Reads the word at index at, writes it scaled; -1 after a box.
    int writeWord(strpoint& sp, std::size_t at, ByteRole role, std::string& out) {
        const PlaneRule& rule = kPlaneRules[plane_];
        // Tested before the value is read, so the plane's refusal comes first.
        if (role.arc && factor_[rule.first] != factor_[rule.second]) {
            MBoxError(rule.error, rule.body);
            return -1;
        }
        const char letter = sp.line[at];
        sp.pos = static_cast<int>(at);
        const int kind = GetVal(&sp);
        if (kind == -1) return -1;
        const double v = (kind == 0 ? sp.value / 1000 : sp.value) *
                         factor_[role.factor == kFactorOfPlane ? rule.radius : role.factor];
        char text[400];
        char* end;
        if (micrometres_) {
            long um;
            if (!AdjustInRange(v, &um)) return -1;
            text[0] = letter;
            end = std::to_chars(text + 1, text + sizeof text, um).ptr;
        } else {
            end = writeMillimetres(text, sizeof text, letter, v);
        }
        out.append(text, end);
        return 0;
    }

    bool micrometres_;
    double factor_[3];
    int plane_ = 0;  // index into kPlaneRules: G17 at the start of the call
};

}  // namespace

int Figure(int format, point factors, const char* tag) {
    const FrameKind kind{tag, "", 40, 41};
    ScaleRewriter scale(format, factors);
    return RunFrame(kind, 0, 0, scale);
}

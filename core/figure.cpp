// Unit and scale change: every X, Y, Z, I, J, K and R word is multiplied by
// the factor of its axis and written anew where it stands, as whole
// micrometres or as millimetres with three decimals.
#include <array>

#include "core/qv.h"

namespace {

constexpr int kFactorOfPlane = -1;  // R: the common factor of the plane in force

// What a byte is to the change: a word letter with its factor (and whether
// it is an arc word under the arc factor rule), the G that may start a plane
// code, or the "(" of a remark. One look-up per byte rather than a chain of
// tests, whose outcome at the letters of real lines follows no pattern.
struct Letter {
    enum Kind : unsigned char { kPlain, kRemark, kCode, kWord } kind;
    signed char factor;  // 0 x, 1 y, 2 z, or kFactorOfPlane
    bool arc;
};
constexpr auto kLetters = [] {
    std::array<Letter, 256> t{};
    t['('] = {Letter::kRemark, 0, false};
    t['G'] = {Letter::kCode, 0, false};
    t['X'] = {Letter::kWord, 0, false};
    t['Y'] = {Letter::kWord, 1, false};
    t['Z'] = {Letter::kWord, 2, false};
    t['I'] = {Letter::kWord, 0, true};
    t['J'] = {Letter::kWord, 1, true};
    t['K'] = {Letter::kWord, 2, true};
    t['R'] = {Letter::kWord, kFactorOfPlane, true};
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

class ScaleRewriter : public LineRewriter {
public:
    ScaleRewriter(int format, point factors) : micrometres_(format == 0), factor_{factors.x, factors.y, factors.z} {}

    bool readParameters() override { return true; }  // the caller passes the factors

    int rewrite(strpoint& sp, TextFile& out) override {
        const std::string& s = sp.line;
        line_.clear();
        std::size_t copied = 0;  // bytes before this are written
        for (std::size_t i = 0; i < s.size(); ++i) {
            const Letter& letter = kLetters[static_cast<unsigned char>(s[i])];
            if (letter.kind == Letter::kPlain) continue;
            // A remark is carried unread: no word or plane code in it counts.
            if (letter.kind == Letter::kRemark) i = RemarkEnd(s, i) - 1;
            // G17 / G18 / G19 set the plane from here on; copied as they stand.
            if (letter.kind == Letter::kCode && i + 2 < s.size() && s[i + 1] == '1' && s[i + 2] >= '7' && s[i + 2] <= '9')
                plane_ = s[i + 2] - '7';
            if (letter.kind != Letter::kWord) continue;
            line_.append(s, copied, i - copied);
            sp.pos = static_cast<int>(i);
            if (!writeWord(sp, letter)) return -1;
            i = static_cast<std::size_t>(sp.pos);
            copied = i + 1;
        }
        line_.append(s, copied);
        out.write(line_);
        return 1;
    }

private:
    // Reads the word whose letter is at sp.pos and writes it scaled; false
    // after a box.
    bool writeWord(strpoint& sp, const Letter& letter) {
        const char c = sp.line[static_cast<std::size_t>(sp.pos)];
        const PlaneRule& rule = kPlaneRules[plane_];
        // Tested before the value is read, so the plane's refusal comes first.
        if (letter.arc && factor_[rule.first] != factor_[rule.second]) {
            MBoxError(rule.error, rule.body);
            return false;
        }
        const int kind = GetVal(&sp);
        if (kind == -1) return false;
        const double v = WordMillimetres(sp, kind) * factor_[letter.factor == kFactorOfPlane ? rule.radius : letter.factor];
        if (!micrometres_) {
            PutMillimetres(line_, c, v);
            return true;
        }
        long um;
        if (!AdjustInRange(v, &um)) return false;
        PutMicrometres(line_, c, um);
        return true;
    }

    bool micrometres_;
    double factor_[3];
    int plane_ = 0;     // index into kPlaneRules: G17 at the start of the call
    std::string line_;  // the line written anew
};

}  // namespace

int Figure(int format, point factors, const char* tag) {
    const FrameKind kind{tag, "", 40, 41};
    ScaleRewriter scale(format, factors);
    return RunFrame(kind, 0, 0, scale);
}

// Parallel shift: every X, Y and Z word in absolute positioning moves by the
// page's pitch times the copy number; every X, Y and Z word is written anew
// as whole micrometres, every other byte stays where it stands.
#include <array>

#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

// What a byte is to the shift: one look-up per byte rather than a chain of
// tests, whose outcome at the letters of real lines follows no pattern.
enum ShiftByte : unsigned char { kPlain, kRemark, kCode, kAxisX, kAxisY, kAxisZ };
constexpr auto kShiftBytes = [] {
    std::array<unsigned char, 256> t{};
    t['('] = kRemark;
    t['G'] = kCode;
    t['X'] = kAxisX;
    t['Y'] = kAxisY;
    t['Z'] = kAxisZ;
    return t;
}();

class ShiftRewriter : public LineRewriter {
public:
    explicit ShiftRewriter(double copyNumber) : copyNumber_(copyNumber) {}

    bool readParameters() override {
        WSCbase* const fields[3] = {newvifi_000, newvifi_003, newvifi_004};
        if (!AxisFieldNumbers(fields, kTitlePitch, FieldRule::EmptyIsZero, pitch_)) return false;
        for (double& p : pitch_) p *= copyNumber_;
        return true;
    }

    int rewrite(strpoint& sp, TextFile& out) override {
        const std::string& s = sp.line;
        line_.clear();
        std::size_t copied = 0;  // bytes before this are written
        for (std::size_t i = 0; i < s.size(); ++i) {
            const unsigned role = kShiftBytes[static_cast<unsigned char>(s[i])];
            if (role == kPlain) continue;
            // A remark is carried unread: no word in it moves.
            if (role == kRemark) i = RemarkEnd(s, i) - 1;
            // G90 / G91 switch the distance mode from here on; the code itself
            // is copied like any other text.
            if (role == kCode && i + 2 < s.size() && s[i + 1] == '9' && (s[i + 2] == '0' || s[i + 2] == '1'))
                absolute_ = s[i + 2] == '0';
            if (role < kAxisX) continue;
            sp.pos = static_cast<int>(i);
            const int kind = GetVal(&sp);
            if (kind == -1) return -1;
            double v = WordMillimetres(sp, kind);
            if (absolute_) v += pitch_[role - kAxisX];
            long um;
            if (!AdjustInRange(v, &um)) return -1;
            line_.append(s, copied, i - copied);
            PutMicrometres(line_, s[i], um);
            i = static_cast<std::size_t>(sp.pos);
            copied = i + 1;
        }
        line_.append(s, copied);
        out.write(line_);
        return 1;
    }

private:
    double copyNumber_;
    double pitch_[3] = {0, 0, 0};  // X, Y, Z in millimetres, already times n
    bool absolute_ = true;         // G90 at the start of every run
    std::string line_;             // the line written anew
};

constexpr FrameKind kShiftFrame{"pm", "pc", 9, 8};

}  // namespace

int ParaCpy(int index, int mode) {
    ShiftRewriter shift(static_cast<double>(index) + 1);
    return RunFrame(kShiftFrame, index, mode, shift);
}

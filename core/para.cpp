// Parallel shift: every X, Y and Z word in absolute positioning moves by the
// page's pitch times the copy number; every X, Y and Z word is written anew
// as whole micrometres, every other byte stays where it stands.
#include <cstdlib>

#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

class ShiftRewriter : public LineRewriter {
public:
    explicit ShiftRewriter(double copyNumber) : copyNumber_(copyNumber) {}

    void readParameters() override {
        WSCbase* const fields[3] = {newvifi_000, newvifi_003, newvifi_004};
        for (int a = 0; a < 3; ++a)
            pitch_[a] = std::atof(fields[a]->getProperty("labelString").toString()) * copyNumber_;
    }

    int rewrite(strpoint& sp, TextFile& out) override {
        const std::string& s = sp.line;
        line_.clear();
        std::size_t copied = 0;  // bytes before this are written
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            // A remark is carried unread: no word in it moves.
            if (c == '(') i = RemarkEnd(s, i) - 1;
            // G90 / G91 switch the distance mode from here on; the code itself
            // is copied like any other text.
            if (c == 'G' && i + 2 < s.size() && s[i + 1] == '9' && (s[i + 2] == '0' || s[i + 2] == '1'))
                absolute_ = s[i + 2] == '0';
            if (c != 'X' && c != 'Y' && c != 'Z') continue;
            sp.pos = static_cast<int>(i);
            const int kind = GetVal(&sp);
            if (kind == -1) return -1;
            double v = WordMillimetres(sp, kind);
            if (absolute_) v += pitch_[c - 'X'];
            long um;
            if (!AdjustInRange(v, &um)) return -1;
            line_.append(s, copied, i - copied);
            PutMicrometres(line_, c, um);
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

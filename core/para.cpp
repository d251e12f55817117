// Parallel shift: every X, Y and Z word in absolute positioning moves by the
// page's pitch times the copy number; every X, Y and Z word is written anew
// as whole micrometres, every other byte stays where it stands.
#include <algorithm>
#include <bit>
#include <vector>

#include "core/ncword.h"
#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

// The bytes of a block that the shift reads: X, Y and Z, the "(" of a
// remark, and a G followed by 9 (a G90 or G91 perhaps).
inline unsigned shiftMarks(const char* p) {
    const ncword::Block b = ncword::loadBlock(p);
    const ncword::Block after = ncword::loadBlock(p + 1);
    return ncword::bitsOf((b == 'X') | (b == 'Y') | (b == 'Z') | (b == '(') | ((b == 'G') & (after == '9')));
}

class ShiftRewriter : public LineRewriter {
public:
    explicit ShiftRewriter(double copyNumber) : copyNumber_(copyNumber) {}

    bool readParameters() override {
        WSCbase* const fields[3] = {newvifi_000, newvifi_003, newvifi_004};
        if (!AxisFieldNumbers(fields, kTitlePitch, FieldRule::EmptyIsZero, pitch_)) return false;
        for (int a = 0; a < 3; ++a) {
            pitch_[a] *= copyNumber_;
            pitchWhole_[a] = ncword::wholeMicrometres(pitch_[a], &pitchUm_[a]);
        }
        return true;
    }

    int rewrite(strpoint& sp, TextFile& out) override {
        const char* const s = ncword::lineText(sp, padded_);
        const std::size_t n = sp.line.size();
        ncword::LineCursor line(out);
        std::size_t copied = 0;  // bytes before this are written
        const bool walked = ncword::walkMarks(s, n, shiftMarks, [&](std::size_t i) -> std::size_t {
            const char c = s[i];
            if (c == '(') return RemarkEnd(sp.line, i);  // a remark is carried unread: no word in it moves
            if (c == 'G') {
                // G90 / G91 switch the distance mode from here on; the code
                // itself is copied like any other text.
                if (s[i + 2] == '0' || s[i + 2] == '1') absolute_ = s[i + 2] == '0';
                return i + 1;
            }
            ncword::Value word;
            if (ncword::readValue(sp, s, i, &word) == -1) return ncword::kStop;
            const int axis = c - 'X';
            long um;
            if (!(pitchWhole_[axis] && ncword::exactSum(word, absolute_ ? pitchUm_[axis] : 0, &um))) {
                double v = word.millimetres();
                if (absolute_) v += pitch_[axis];
                if (!ncword::toMicrometres(v, &um)) return ncword::kStop;
            }
            // The run before the word, the letter and at most 11 bytes of value.
            line.need(i - copied + 12 + ncword::kSlack);
            line.w = ncword::copyRun(line.w, s + copied, s + i);
            *line.w++ = c;
            line.w = ncword::writeLong(line.w, um);
            copied = word.last + 1;
            return i + 1;  // a value holds no mark
        });
        if (!walked) return -1;
        line.finish(sp.line, s, copied);
        return 1;
    }

private:
    double copyNumber_;
    double pitch_[3] = {0, 0, 0};  // X, Y, Z in millimetres, already times n
    long long pitchUm_[3] = {0, 0, 0};
    bool pitchWhole_[3] = {false, false, false};  // pitchUm_ holds the pitch exactly
    bool absolute_ = true;         // G90 at the start of every run
    ncword::PaddedLine padded_;    // the line being read
};

constexpr FrameKind kShiftFrame{"pm", "pc", 9, 8};

}  // namespace

int ParaCpy(int index, int mode) {
    ShiftRewriter shift(static_cast<double>(index) + 1);
    return RunFrame(kShiftFrame, index, mode, shift);
}

// Parallel shift: every X, Y and Z word in absolute positioning moves by the
// page's pitch times the copy number; every X, Y and Z word is written anew
// as whole micrometres, every other byte stays where it stands.
#include <array>
#include <charconv>
#include <cstdlib>

#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

// What a byte means to the shift; the walk copies runs of plain bytes whole.
enum ByteKind : unsigned char { Plain, Axis, GCode, Remark };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
    std::array<ByteKind, 256> t{};
    t['X'] = t['Y'] = t['Z'] = Axis;
    t['G'] = GCode;
    t['('] = Remark;
    return t;
}();

class ShiftRewriter : public LineRewriter {
public:
    explicit ShiftRewriter(double copyNumber) : copyNumber_(copyNumber) {}

    void readParameters() override {
        WSCbase* const fields[3] = {newvifi_000, newvifi_003, newvifi_004};
        for (int a = 0; a < 3; ++a)
            pitch_[a] = std::atof(fields[a]->getProperty("labelString").toString()) * copyNumber_;
    }

    int rewrite(strpoint& sp, std::string& out) override {
        const std::string& s = sp.line;
        const std::size_t n = s.size();
        std::size_t i = 0;
        while (i < n) {
            std::size_t run = i;
            while (run < n && kByteKinds[static_cast<unsigned char>(s[run])] == Plain) ++run;
            out.append(s, i, run - i);
            if (run == n) break;
            i = run;
            switch (kByteKinds[static_cast<unsigned char>(s[i])]) {
                case Remark: {
                    // A remark is carried unread: no word in it moves.
                    const std::size_t end = RemarkEnd(s, i);
                    out.append(s, i, end - i);
                    i = end;
                    break;
                }
                case GCode:
                    // G90 / G91 switch the distance mode from here on; the code
                    // itself is copied like any other text.
                    if (i + 2 < n && s[i + 1] == '9' && (s[i + 2] == '0' || s[i + 2] == '1'))
                        absolute_ = s[i + 2] == '0';
                    out.push_back(s[i++]);
                    break;
                default: {
                    const char letter = s[i];
                    sp.pos = static_cast<int>(i);
                    const int kind = GetVal(&sp);
                    if (kind == -1) return -1;
                    double v = kind == 0 ? sp.value / 1000 : sp.value;
                    if (absolute_) v += pitch_[letter - 'X'];
                    long um;
                    if (!AdjustInRange(v, &um)) return -1;
                    char text[24];
                    text[0] = letter;
                    char* end = std::to_chars(text + 1, text + sizeof text, um).ptr;
                    out.append(text, end);
                    i = static_cast<std::size_t>(sp.pos) + 1;
                    break;
                }
            }
        }
        return 1;
    }

private:
    double copyNumber_;
    double pitch_[3] = {0, 0, 0};  // X, Y, Z in millimetres, already times n
    bool absolute_ = true;         // G90 at the start of every run
};

constexpr FrameKind kShiftFrame{"pm", "pc", 9, 8};

}  // namespace

int ParaCpy(int index, int mode) {
    ShiftRewriter shift(static_cast<double>(index) + 1);
    return RunFrame(kShiftFrame, index, mode, shift);
}

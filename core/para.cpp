// Parallel shift: every X, Y and Z word in absolute positioning moves by the
// page's pitch times the copy number; every X, Y and Z word is written anew
// as whole micrometres, every other byte stays where it stands.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "core/ncword.h"
#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

// What a byte means to the shift. Plain bytes are copied as runs; the NUL
// that ends every line's text stops a run at the end of the line.
enum ByteKind : unsigned char { Plain, Axis, GCode, Remark, Nul };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
    std::array<ByteKind, 256> t{};
    t['X'] = t['Y'] = t['Z'] = Axis;
    t['G'] = GCode;
    t['('] = Remark;
    t[0] = Nul;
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
        const char* const s = sp.line.data();
        const std::size_t n = sp.line.size();
        // A word of two bytes or more becomes at most 12 ("X-2147483648");
        // every other byte stays one byte.
        if (buffer_.size() < 6 * n + 1) buffer_.resize(6 * n + 1);
        char* w = buffer_.data();
        std::size_t copied = 0;  // bytes before this are written
        for (std::size_t i = 0;;) {
            while (kByteKinds[static_cast<unsigned char>(s[i])] == Plain) ++i;
            if (i >= n) break;
            const char c = s[i];
            switch (kByteKinds[static_cast<unsigned char>(c)]) {
                case Remark:
                    // A remark is carried unread: no word in it moves.
                    i = RemarkEnd(sp.line, i);
                    break;
                case GCode:
                    // G90 / G91 switch the distance mode from here on; the code
                    // itself is copied like any other text.
                    if (i + 2 < n && s[i + 1] == '9' && (s[i + 2] == '0' || s[i + 2] == '1'))
                        absolute_ = s[i + 2] == '0';
                    ++i;
                    break;
                case Axis: {
                    ncword::Value word;
                    const int kind = ncword::readValue(sp, i, &word);
                    if (kind == -1) return -1;
                    double v = kind == 0 ? word.value / 1000 : word.value;
                    if (absolute_) v += pitch_[c - 'X'];
                    long um;
                    if (!ncword::toMicrometres(v, &um)) return -1;
                    w = std::copy(s + copied, s + i, w);
                    *w++ = c;
                    w = std::to_chars(w, w + 11, um).ptr;
                    i = copied = word.last + 1;
                    break;
                }
                default:  // a NUL inside the line: carried like any byte
                    ++i;
                    break;
            }
        }
        w = std::copy(s + copied, s + n, w);
        out.append(buffer_.data(), w);
        return 1;
    }

private:
    double copyNumber_;
    double pitch_[3] = {0, 0, 0};  // X, Y, Z in millimetres, already times n
    bool absolute_ = true;         // G90 at the start of every run
    std::vector<char> buffer_;     // the line being written; as long as the longest
};

constexpr FrameKind kShiftFrame{"pm", "pc", 9, 8};

}  // namespace

int ParaCpy(int index, int mode) {
    ShiftRewriter shift(static_cast<double>(index) + 1);
    return RunFrame(kShiftFrame, index, mode, shift);
}

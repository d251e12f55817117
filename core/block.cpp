// Reading a line as NC words, for the rotation and the mirror.
#include "core/block.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/ncline.h"

namespace {

// Files one G number. G codes are compared exactly with whole numbers, so
// G01.5 is an other code, and G1.0 the motion G01.
bool TakeCode(NcBlock& b, double g, bool distanceIsOther) {
    const int whole = g >= 0 && g <= 91 && g == static_cast<int>(g) ? static_cast<int>(g) : -1;
    if (whole >= 0 && whole <= 3) {
        b.motion = whole;
        return true;
    }
    if (whole >= 17 && whole <= 19) {
        b.plane = whole;
        return true;
    }
    if (whole == 90 || whole == 91) {
        b.distance = whole;
        if (!distanceIsOther) return true;
    }
    if (b.otherCount == NcBlock::kOtherRoom) {
        MBoxError(kErrTooManyCodes, kBodyTooManyCodes);
        return false;
    }
    b.other[b.otherCount++] = g;
    return true;
}

}  // namespace

int ReadBlock(strpoint& sp, NcBlock& b, const WordLetters& letters, bool distanceIsOther) {
    const std::string& line = sp.line;
    const auto& roles = RolesOf(letters);
    for (std::size_t i = letters.body; i < line.size(); ++i) {
        const unsigned role = RoleOf(roles, line[i]);
        if (role < kCodeLetter) {
            // Nothing inside a remark is a word.
            if (role == kRemarkOpen) {
                if (!AcceptRemark(line, i)) return -1;
                i = RemarkEnd(line, i) - 1;
            } else if (role == kOtherLetter) {
                // A direction given as an angle (Fanuc's direct drawing)
                // would have to be turned or reflected with the block.
                if (line[i] == 'A' && i > 0 && line[i - 1] == ',') {
                    MBoxError(kErrDirectionAngle, "「,A」(角度)で方向を指令した行は、回転・対称ではできません。");
                    return -1;
                }
                b.others |= 1u << (line[i] - 'A');
            }
            continue;
        }
        sp.pos = static_cast<int>(i);
        const int kind = GetVal(&sp);
        if (kind < 0) return -1;
        i = static_cast<std::size_t>(sp.pos);
        if (role == kCodeLetter) {
            // A G code's number is taken as written.
            if (!TakeCode(b, sp.value, distanceIsOther)) return -1;
            continue;
        }
        b.value[role - kWordLetter] = WordMillimetres(sp, kind);
        b.set(static_cast<int>(role - kWordLetter));
    }
    // Few lines name a rotary axis: only theirs are read again for them.
    if ((b.others & 7) != 0) b.rotaryTurned = RotaryAxesTurned(line, letters.body);
    return 1;
}

bool AdjustBlock(NcBlock& b) {
    for (int w = 0; w < kWords; ++w)
        if (b.has(w) && !AdjustInRange(b.value[w], &b.um[w])) return false;
    return true;
}

void AppendCode(std::string& out, double code, bool swapSide) {
    if (swapSide && (code == 41 || code == 42)) code = 83 - code;
    char buf[32];
    if (code == std::trunc(code)) {
        const int len = std::snprintf(buf, sizeof buf, "G%.f", code);
        out.append(buf, static_cast<std::size_t>(len) < sizeof buf ? static_cast<std::size_t>(len) : sizeof buf - 1);
        return;
    }
    // The shortest text that reads back as the same number: G54.1 stays G54.1.
    buf[0] = 'G';
    const auto r = std::to_chars(buf + 1, buf + sizeof buf, code, std::chars_format::fixed);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

// Reading and writing a line as NC words, for the rotation and the mirror.
#include "core/block.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The word an address letter fills, or -1 for G and every other byte.
constexpr int WordOf(char c) {
    switch (c) {
    case 'X': return kX;
    case 'Y': return kY;
    case 'Z': return kZ;
    case 'I': return kI;
    case 'J': return kJ;
    case 'K': return kK;
    default: return -1;
    }
}

// Files one G number. G codes are compared exactly with whole numbers, so
// G01.5 is an other code, and G1.0 the motion G01.
bool TakeCode(NcBlock& b, double g, bool distanceIsOther) {
    if (g == 0 || g == 1 || g == 2 || g == 3) {
        b.motion = static_cast<int>(g);
        return true;
    }
    if (g == 17 || g == 18 || g == 19) {
        b.plane = static_cast<int>(g);
        return true;
    }
    if (g == 90 || g == 91) {
        b.distance = static_cast<int>(g);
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

int ReadBlock(strpoint& sp, NcBlock& b, bool distanceIsOther) {
    const std::string& line = sp.line;
    const char* const s = line.data();
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ByteClass c = ClassOf(s[i]);
        if (c == kDropped || c == kOtherLetter || c == kLineBreak) continue;
        if (c == kRemarkOpen) {
            // Nothing inside a remark is a word.
            i = RemarkEnd(line, i) - 1;
            continue;
        }
        const char letter = s[i];
        sp.pos = static_cast<int>(i);
        const int kind = GetVal(&sp);
        if (kind < 0) return -1;
        i = static_cast<std::size_t>(sp.pos);  // on the value's last byte
        if (c == kCodeLetter) {
            if (!TakeCode(b, sp.value, distanceIsOther)) return -1;
        } else {
            const int w = WordOf(letter);
            b.value[w] = kind == 1 ? sp.value : sp.value / 1000;
            b.present[w] = true;
        }
    }
    return 1;
}

bool AdjustBlock(NcBlock& b) {
    for (int w = 0; w < kWords; ++w)
        if (b.present[w] && !AdjustInRange(b.value[w], &b.um[w])) return false;
    return true;
}

void AppendCode(LineOut& out, double code, bool swapSide) {
    if (swapSide && (code == 41 || code == 42)) code = 83 - code;
    char buf[32];
    if (code == std::trunc(code)) {
        const int len = std::snprintf(buf, sizeof buf, "G%.f", code);
        out.put(buf, static_cast<std::size_t>(len) < sizeof buf ? static_cast<std::size_t>(len) : sizeof buf - 1);
        return;
    }
    // The shortest text that reads back as the same number: G54.1 stays G54.1.
    buf[0] = 'G';
    const auto r = std::to_chars(buf + 1, buf + sizeof buf, code, std::chars_format::fixed);
    out.put(buf, static_cast<std::size_t>(r.ptr - buf));
}

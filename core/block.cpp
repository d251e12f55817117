// Reading and writing a line as NC words, for the rotation and the mirror.
#include "core/block.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr char kLetters[kWords + 1] = "XYZIJK";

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

void AppendNumber(std::string& out, char letter, long v) {
    char buf[24];
    buf[0] = letter;
    const auto r = std::to_chars(buf + 1, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

}  // namespace

int ReadBlock(strpoint& sp, NcBlock& b, bool distanceIsOther) {
    const std::string& line = sp.line;
    const int n = static_cast<int>(line.size());
    for (sp.pos = 0; sp.pos < n; ++sp.pos) {
        const char c = line[sp.pos];
        if (c == '(') {
            // Nothing inside a remark is a word.
            sp.pos = static_cast<int>(RemarkEnd(line, sp.pos)) - 1;
            continue;
        }
        const int w = WordOf(c);
        if (w < 0 && c != 'G') continue;
        const int kind = GetVal(&sp);
        if (kind < 0) return -1;
        if (w < 0) {
            if (!TakeCode(b, sp.value, distanceIsOther)) return -1;
        } else {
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

void AppendCode(std::string& out, double code, bool swapSide) {
    if (swapSide && (code == 41 || code == 42)) code = 83 - code;
    char buf[64];
    if (code == std::trunc(code)) {
        const int len = std::snprintf(buf, sizeof buf, "G%.f", code);
        out.append(buf, static_cast<std::size_t>(len) < sizeof buf ? len : sizeof buf - 1);
        return;
    }
    // The shortest text that reads back as the same number: G54.1 stays G54.1.
    buf[0] = 'G';
    const auto r = std::to_chars(buf + 1, buf + sizeof buf, code, std::chars_format::fixed);
    out.append(buf, r.ptr);
}

void AppendModeCode(std::string& out, int code) { AppendNumber(out, 'G', code); }

void AppendMotion(std::string& out, int code) {
    out += "G0";
    out += static_cast<char>('0' + code);
}

void AppendWords(std::string& out, const NcBlock& b, Word first) {
    for (int w = first; w < first + 3; ++w)
        if (b.present[w]) AppendNumber(out, kLetters[w], b.um[w]);
}

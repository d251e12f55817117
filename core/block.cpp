// Reading and writing a line as NC words, for the rotation and the mirror.
#include "core/block.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/ncword.h"

namespace {

// What a byte of a line is to the reading pass.
enum ByteClass : unsigned char {
    kDropped,         // written only inside the run of another letter
    kCodeLetter,      // G
    kPositionLetter,  // X, Y, Z
    kCentreLetter,    // I, J, K
    kOtherLetter,     // the other upper-case letters: each starts a run
    kRemarkOpen,      // "("
    kLineBreak,
};

constexpr auto kByteClasses = [] {
    std::array<ByteClass, 256> t{};
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = kOtherLetter;
    t['G'] = kCodeLetter;
    t['X'] = t['Y'] = t['Z'] = kPositionLetter;
    t['I'] = t['J'] = t['K'] = kCentreLetter;
    t['('] = kRemarkOpen;
    t['\n'] = kLineBreak;
    return t;
}();

inline ByteClass ClassOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

// The word an address letter fills.
int WordOf(char c) {
    switch (c) {
    case 'X': return kX;
    case 'Y': return kY;
    case 'Z': return kZ;
    case 'I': return kI;
    case 'J': return kJ;
    default: return kK;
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

int ReadBlock(strpoint& sp, NcBlock& b, bool distanceIsOther, Pieces& pieces) {
    bool placed[3] = {};
    const std::string& line = sp.line;
    const char* const s = line.data();
    const std::size_t n = line.size();
    pieces.start(n);
    std::size_t i = 0;
    while (i < n) {
        const ByteClass c = ClassOf(s[i]);
        switch (c) {
        case kDropped: ++i; break;
        case kLineBreak:
            pieces.add({false, Group::G, i, i + 1});
            ++i;
            break;
        case kRemarkOpen: {
            // Nothing inside a remark is a word; it is written as it stands.
            const std::size_t end = RemarkEnd(line, i);
            pieces.add({false, Group::G, i, end});
            i = end;
            break;
        }
        case kOtherLetter: {
            // The letter and every byte behind it up to the next upper-case
            // letter or remark, line break included.
            const std::size_t from = i++;
            for (ByteClass k; i < n && ((k = ClassOf(s[i])) == kDropped || k == kLineBreak);) ++i;
            pieces.add({false, Group::G, from, i});
            break;
        }
        default: {
            const Group g = c == kCodeLetter ? Group::G : c == kPositionLetter ? Group::XYZ : Group::IJK;
            if (!placed[static_cast<int>(g)]) {
                placed[static_cast<int>(g)] = true;
                pieces.add({true, g, i, i});
            }
            // The usual form of a value is read here; every other form, and
            // every refusal, by GetVal.
            double number, millimetres;
            std::size_t last;
            ncword::Value usual;
            if (ncword::readUsual(line, i, &usual)) {
                number = usual.number();
                millimetres = usual.millimetres();
                last = usual.last;
            } else {
                sp.pos = static_cast<int>(i);
                const int kind = GetVal(&sp);
                if (kind < 0) return -1;
                number = sp.value;
                millimetres = kind == 1 ? sp.value : sp.value / 1000;
                last = static_cast<std::size_t>(sp.pos);
            }
            if (g == Group::G) {
                if (!TakeCode(b, number, distanceIsOther)) return -1;
            } else {
                const int w = WordOf(s[i]);
                b.value[w] = millimetres;
                b.present[w] = true;
            }
            i = last + 1;  // behind the value
            break;
        }
        }
    }
    return 1;
}

bool AdjustBlock(NcBlock& b) {
    for (int w = 0; w < kWords; ++w)
        if (b.present[w] && !ncword::roundUsual(b.value[w], &b.um[w]) && !AdjustInRange(b.value[w], &b.um[w]))
            return false;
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

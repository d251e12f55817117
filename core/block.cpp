// Reading and writing a line as NC words, for the rotation and the mirror.
#include "core/block.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/ncword.h"

namespace {

// Marks the bytes at which the reading pass acts: the upper-case letters and
// the opening of a remark. Every other byte belongs to the piece before it.
inline unsigned BlockMarks(const char* p) {
    const ncword::Block b = ncword::loadBlock(p);
    return ncword::bitsOf((static_cast<ncword::Block>(b - static_cast<unsigned char>('A')) <= 25) | (b == '('));
}

// What an address letter is to the block: the group of words it starts and
// the word it fills (kWords for G), or no group.
struct LetterRole {
    bool grouped;
    Group group;
    unsigned char word;
};

constexpr auto kLetterRoles = [] {
    std::array<LetterRole, 256> t{};
    t['G'] = {true, Group::G, kWords};
    t['X'] = {true, Group::XYZ, kX};
    t['Y'] = {true, Group::XYZ, kY};
    t['Z'] = {true, Group::XYZ, kZ};
    t['I'] = {true, Group::IJK, kI};
    t['J'] = {true, Group::IJK, kJ};
    t['K'] = {true, Group::IJK, kK};
    return t;
}();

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

const char* Pieces::start(const std::string& line) {
    if (room_.size() < line.size()) room_.resize(line.size());
    end_ = room_.data();
    text_ = padded_.set(line);
    return text_;
}

int ReadBlock(strpoint& sp, NcBlock& b, bool distanceIsOther, Pieces& pieces) {
    bool placed[3] = {};
    const char* const s = pieces.start(sp.line);
    const std::size_t n = sp.line.size();
    // The run of another letter still open: it ends at the next mark.
    std::size_t run = ncword::kStop;
    auto closeRun = [&](std::size_t at) {
        if (run != ncword::kStop) pieces.add({false, Group::G, run, at});
        run = ncword::kStop;
    };
    const bool read = ncword::walkMarks(s, n, BlockMarks, [&](std::size_t i) -> std::size_t {
        closeRun(i);
        if (s[i] == '(') {
            // Nothing inside a remark is a word; it is written as it stands.
            const std::size_t end = RemarkEnd(sp.line, i);
            pieces.add({false, Group::G, i, end});
            return end;
        }
        const LetterRole role = kLetterRoles[static_cast<unsigned char>(s[i])];
        const Group g = role.group;
        if (!role.grouped) {
            // The letter and every byte behind it up to the next mark.
            run = i;
            return i + 1;
        }
        if (!placed[static_cast<int>(g)]) {
            placed[static_cast<int>(g)] = true;
            pieces.add({true, g, i, i});
        }
        // A G code takes the number as written, a word its millimetres. The
        // bytes behind the value up to the next mark are dropped.
        ncword::Value value;
        if (ncword::readValue(sp, s, i, &value) < 0) return ncword::kStop;
        if (g == Group::G) {
            if (!TakeCode(b, value.number(), distanceIsOther)) return ncword::kStop;
        } else {
            b.value[role.word] = value.millimetres();
            b.present[role.word] = true;
        }
        return i + 1;
    });
    if (!read) return -1;
    closeRun(n);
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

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

// What a letter is to the block: whether the block reads it, the group of
// words it starts, the slot its number fills (a word's, or kWords for a G
// code) and the unit of a number written without a point (10^-3 for a
// word's micrometres).
struct LetterRole {
    bool read;
    Group group;
    unsigned char slot;
    unsigned char unitDigits;
};

constexpr auto kLetterRoles = [] {
    std::array<LetterRole, 256> t{};
    t['G'] = {true, Group::G, kWords, 0};
    t['X'] = {true, Group::XYZ, kX, 3};
    t['Y'] = {true, Group::XYZ, kY, 3};
    t['Z'] = {true, Group::XYZ, kZ, 3};
    t['I'] = {true, Group::IJK, kI, 3};
    t['J'] = {true, Group::IJK, kJ, 3};
    t['K'] = {true, Group::IJK, kK, 3};
    return t;
}();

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

// The number of a G code (at p, of a line's text) of one or two digits
// alone, "G1" or "G01", the usual form of every motion code: what
// readNumber would give, read in a few steps.
inline bool ShortCode(const char* p, double* x) {
    auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; };
    const unsigned first = digit(p[1]), second = digit(p[2]);
    const bool two = second <= 9;
    const char after = p[2 + two];
    if (first > 9 || digit(after) <= 9 || after == '.' || after == '-') return false;
    *x = two ? first * 10 + second : first;
    return true;
}

}  // namespace

const char* Pieces::start(const strpoint& sp) {
    // One more than the line has bytes: addIf writes one piece past the
    // last, and the reading pass one letter past the last.
    const std::size_t room = sp.line.size() + 1;
    if (room_.size() < room) {
        room_.resize(room);
        reads_.resize(room);
        codes_.resize(room);
    }
    end_ = room_.data();
    text_ = ncword::lineText(sp, padded_);
    return text_;
}

// The line is read in two steps: a walk over its marked bytes finds the
// pieces of the line and the letters whose values are read, then the values
// are read. Behind a letter read, the text from the next marked byte up to
// the next letter read is the run of other letters (each with the bytes
// behind it), written as it stands; the bytes before it (a value, blanks)
// are dropped. The walk adds pieces and letters without a branch on what a
// letter is, since the letters of real lines follow no pattern that a
// processor could predict.
int ReadBlock(strpoint& sp, NcBlock& b, bool distanceIsOther, Pieces& pieces) {
    const char* const s = pieces.start(sp);
    const std::size_t n = sp.line.size();

    // Each piece is written whether it is kept or not, and the end moves on
    // only when it is (the room holds one piece more than the line can have).
    Piece* end = pieces.room();
    auto addIf = [&end](bool add, const Piece& p) {
        *end = p;
        end += add;
    };
    std::size_t* const reads = pieces.reads();  // the letters whose values are read
    std::size_t readCount = 0;
    unsigned placed = 0;  // the groups already placed, a bit each
    constexpr std::size_t kNone = ~std::size_t{0};
    std::size_t run = kNone;  // where the run of other letters behind the last letter read starts
    ncword::walkMarks(s, n, BlockMarks, [&](std::size_t i) -> std::size_t {
        if (s[i] == '(') {
            // Nothing inside a remark is a word; it is written as it stands,
            // and the bytes behind it up to the next mark are dropped.
            addIf(run != kNone, {false, Group::G, run, i});
            run = kNone;
            const std::size_t close = RemarkEnd(sp.line, i);
            *end++ = {false, Group::G, i, close};
            return close;
        }
        const LetterRole role = kLetterRoles[static_cast<unsigned char>(s[i])];
        run = std::min(run, role.read ? kNone : i);
        addIf(role.read && run != kNone, {false, Group::G, run, i});
        run = role.read ? kNone : run;
        const unsigned groupBit = static_cast<unsigned>(role.read) << static_cast<int>(role.group);
        addIf(groupBit & ~placed, {true, role.group, i, i});
        placed |= groupBit;
        reads[readCount] = i;
        readCount += role.read;
        return i + 1;
    });
    addIf(run != kNone, {false, Group::G, run, n});
    pieces.setEnd(end);

    // The values. A G code takes the number as written, a word its
    // millimetres; the numbers of G codes are kept in the order read and
    // filed into the block in that order: at the end, or before a value in a
    // rare form, whose refusal must come after the refusal of a code in
    // front of it.
    double* const codes = pieces.codes();
    std::size_t codeCount = 0, filed = 0;
    auto fileCodes = [&] {
        for (; filed < codeCount; ++filed)
            if (!TakeCode(b, codes[filed], distanceIsOther)) return false;
        return true;
    };
    for (std::size_t r = 0; r < readCount; ++r) {
        const std::size_t i = reads[r];
        const LetterRole role = kLetterRoles[static_cast<unsigned char>(s[i])];
        const bool code = role.slot == kWords;
        double x;
        if (!(code && ShortCode(s + i, &x)) && !ncword::readNumber(s, n, i, role.unitDigits, &x)) {
            ncword::Value v;
            if (!fileCodes() || ncword::readValue(sp, s, i, &v) < 0) return -1;
            x = code ? v.number() : v.millimetres();
        }
        b.value[role.slot] = x;
        b.set(role.slot);
        codes[codeCount] = x;
        codeCount += code;
    }
    return fileCodes() ? 1 : -1;
}

bool AdjustBlock(NcBlock& b) {
    for (int w = 0; w < kWords; ++w)
        if (b.has(w) && !ncword::roundUsual(b.value[w], &b.um[w]) && !AdjustInRange(b.value[w], &b.um[w]))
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

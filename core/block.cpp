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

// What a marked byte is to the block: whether the block reads it (its
// letters and the opening of a remark), the group of words it starts, the
// slot its number fills (a word's, or kWords for a G code) and the unit of
// a number written without a point (10^-3 for a word's micrometres).
struct LetterRole {
    bool read;
    Group group;
    unsigned char slot;
    unsigned char unitDigits;
};

constexpr auto kLetterRoles = [] {
    std::array<LetterRole, 256> t{};
    t['('] = {true, Group::G, kWords, 0};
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
    // last, and the reading pass looks one mark past the last.
    const std::size_t room = sp.line.size() + 1;
    if (room_.size() < room) {
        room_.resize(room);
        marks_.resize(room);
        targets_.resize(room);
        codes_.resize(room);
    }
    end_ = room_.data();
    text_ = ncword::lineText(sp, padded_);
    return text_;
}

// The line is read in three steps. The first lists every marked byte and,
// among them, those that the block reads (its letters and remarks); the
// second goes through the latter alone and finds the pieces: between two of
// them, the text from the first marked byte behind the one read up to the
// next one read is the run of other letters (each with the bytes behind
// it), written as it stands, and the bytes before it (a value, blanks) are
// dropped. The third reads the values. They add, store and count without a
// branch on what a letter is, since the letters of real lines follow no
// pattern that a processor could predict.
int ReadBlock(strpoint& sp, NcBlock& b, bool distanceIsOther, Pieces& pieces) {
    const char* const s = pieces.start(sp);
    const std::size_t n = sp.line.size();

    std::size_t* const marks = pieces.marks();      // the marked bytes' indices
    std::size_t* const targets = pieces.targets();  // which of the marks are read
    std::size_t count = 0, targetCount = 0;
    for (std::size_t base = 0; base < n; base += 16) {
        for (unsigned m = ncword::withinLine(BlockMarks(s + base), base, n); m; m &= m - 1) {
            const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(m));
            marks[count] = at;
            targets[targetCount] = count;
            targetCount += kLetterRoles[static_cast<unsigned char>(s[at])].read;
            ++count;
        }
    }

    // The pieces in their order, and the indices of the letters whose values
    // are read (in place of the targets, which are read ahead of them). Each
    // piece is written whether it is kept or not, and the end moves on only
    // when it is, so that no branch depends on the letters (the room holds
    // one piece more than the line can have).
    std::size_t* const reads = targets;
    std::size_t readCount = 0;
    Piece* end = pieces.room();
    auto addIf = [&end](bool add, const Piece& p) {
        *end = p;
        end += add;
    };
    unsigned placed = 0;   // the groups already placed, a bit each
    std::size_t keep = 0;  // the mark from which the run of other letters starts
    for (std::size_t t = 0; t < targetCount; ++t) {
        const std::size_t k = targets[t];
        if (k < keep) continue;  // inside a remark
        const std::size_t i = marks[k];
        addIf(keep < k, {false, Group::G, marks[keep], i});
        keep = k + 1;
        if (s[i] == '(') {
            // Nothing inside a remark is a word; it is written as it stands,
            // and the bytes behind it up to the next mark are dropped.
            const std::size_t close = RemarkEnd(sp.line, i);
            *end++ = {false, Group::G, i, close};
            while (keep < count && marks[keep] < close) ++keep;
            continue;
        }
        const Group g = kLetterRoles[static_cast<unsigned char>(s[i])].group;
        const unsigned bit = 1u << static_cast<int>(g);
        addIf(!(placed & bit), {true, g, i, i});
        placed |= bit;
        reads[readCount++] = i;
    }
    addIf(keep < count, {false, Group::G, marks[keep], n});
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

// A line rewritten as NC words, shared by the rotation and the mirror: the
// reading pass collects the line's G codes and its X, Y, Z, I, J and K words
// into a block, the transformation changes the block, and the writing pass
// writes it anew at the places of its letters, every remark unchanged at its
// own place and every run behind another letter as it stands.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/qv.h"

// The six words of a block, in the order in which their groups are written.
enum Word { kX, kY, kZ, kI, kJ, kK, kWords };

// This line's block: what the reading pass found on one line, nothing more.
struct NcBlock {
    // Room for the G codes of a line that are none of the codes the
    // transformation keeps as modes; a line with more is refused.
    static constexpr int kOtherRoom = 63;

    double value[kWords] = {};   // millimetres; 0 until read
    bool present[kWords] = {};
    long um[kWords] = {};        // whole micrometres to write (AdjustBlock)
    double other[kOtherRoom];    // the other G codes, in the order read
    int otherCount = 0;
    int motion = -1;    // last of G00..G03 on the line, -1 when none
    int plane = -1;     // last of G17..G19
    int distance = -1;  // last of G90, G91

    bool hasWords() const {
        for (bool p : present)
            if (p) return true;
        return false;
    }
};

// Reading pass over sp.line: fills block (which must be fresh). A value without
// a decimal point is in micrometres, except a G number. distanceIsOther: G90
// and G91 also join the other G codes, in their place. 1, or -1 after a box
// (a value GetVal refuses, or more other G codes than the block has room for).
int ReadBlock(strpoint& sp, NcBlock& block, bool distanceIsOther);

// Sets um of each present word; false after a box when one lies beyond the
// micrometre range.
bool AdjustBlock(NcBlock& block);

// The line under writing: a buffer with room for everything one line can give
// (each input byte at most once, plus the words and codes written anew), so
// that the writing pass never checks for room; handed over in one piece.
class LineOut {
public:
    // Longest text written anew on one line: every other G code, the three
    // mode codes and the six words.
    static constexpr std::size_t kNewBytes = NcBlock::kOtherRoom * 32 + 3 * 8 + kWords * 16;

    void start(std::size_t lineBytes) {
        if (buf_.size() < lineBytes + kNewBytes) buf_.resize(lineBytes + kNewBytes);
        end_ = buf_.data();
    }
    void put(char c) { *end_++ = c; }
    void put(const char* s, std::size_t n) {
        std::memcpy(end_, s, n);
        end_ += n;
    }
    // letter and v in decimal.
    void number(char letter, long v) {
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        char digits[20];
        char* p = digits + sizeof digits;
        unsigned long u = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
        for (; u >= 100; u /= 100) {
            p -= 2;
            std::memcpy(p, kPairs + 2 * (u % 100), 2);
        }
        if (u >= 10) {
            p -= 2;
            std::memcpy(p, kPairs + 2 * u, 2);
        } else {
            *--p = static_cast<char>('0' + u);
        }
        put(letter);
        if (v < 0) put('-');
        put(p, static_cast<std::size_t>(digits + sizeof digits - p));
    }
    void finish(std::string& out) const { out.append(buf_.data(), static_cast<std::size_t>(end_ - buf_.data())); }

private:
    std::vector<char> buf_;
    char* end_ = nullptr;
};

// Writes an other G code: a whole number without decimals (G04 as G4), any
// other number with its fraction (G54.1 stays G54.1). swapSide exchanges
// G41 and G42, for a line whose arcs turn the other way.
void AppendCode(LineOut& out, double code, bool swapSide);
// A plane or distance code as "G%d", a motion code as "G0%d".
inline void AppendModeCode(LineOut& out, int code) { out.number('G', code); }
inline void AppendMotion(LineOut& out, int code) {
    out.put("G0", 2);
    out.put(static_cast<char>('0' + code));
}

// The present words of the group X, Y, Z (first kX) or I, J, K (first kI).
inline void AppendWords(LineOut& out, const NcBlock& block, Word first) {
    static constexpr char kLetters[kWords + 1] = "XYZIJK";
    for (int w = first; w < first + 3; ++w)
        if (block.present[w]) out.number(kLetters[w], block.um[w]);
}

// What a byte of a line is to the two passes.
enum ByteClass : unsigned char {
    kDropped,         // written only inside the run of another letter
    kCodeLetter,      // G
    kPositionLetter,  // X, Y, Z
    kCentreLetter,    // I, J, K
    kOtherLetter,     // the other upper-case letters: each starts a run
    kRemarkOpen,      // "("
    kLineBreak,
};

inline constexpr auto kByteClasses = [] {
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

// The groups written at the place of their first letter on the line.
enum class Group { G, XYZ, IJK };

// Writing pass over line: at the first G, the first of X, Y, Z and the first
// of I, J, K it calls writeGroup with that group; a remark is written as it
// stands; another upper-case letter is written with every byte behind it up to
// the next upper-case letter or remark; a line break is written; every other
// byte (the values behind the block's letters, blanks, bytes before the first
// letter) is dropped.
template <class WriteGroup>
void WriteBlock(const std::string& line, LineOut& out, WriteGroup&& writeGroup) {
    bool done[3] = {};
    auto group = [&](Group g) {
        if (!done[static_cast<int>(g)]) {
            done[static_cast<int>(g)] = true;
            writeGroup(g);
        }
    };
    const char* const s = line.data();
    const std::size_t n = line.size();
    out.start(n);
    std::size_t i = 0;
    while (i < n) {
        switch (ClassOf(s[i])) {
        case kDropped:
            do ++i;
            while (i < n && ClassOf(s[i]) == kDropped);
            break;
        case kLineBreak: out.put('\n'); ++i; break;
        case kCodeLetter: group(Group::G); ++i; break;
        case kPositionLetter: group(Group::XYZ); ++i; break;
        case kCentreLetter: group(Group::IJK); ++i; break;
        case kRemarkOpen: {
            const std::size_t end = RemarkEnd(line, i);
            out.put(s + i, end - i);
            i = end;
            break;
        }
        case kOtherLetter: {
            const std::size_t from = i++;
            for (ByteClass c; i < n && ((c = ClassOf(s[i])) == kDropped || c == kLineBreak);) ++i;
            out.put(s + from, i - from);
            break;
        }
        }
    }
}

// A line rewritten as NC words, shared by the rotation and the mirror: the
// reading pass collects the line's G codes and its X, Y, Z, I, J and K words
// into a block, the transformation changes the block, and the writing pass
// writes the line anew: each group of words at the place of its first
// letter, every remark and every run behind another letter as it stands.
#pragma once

#include <array>
#include <string>

#include "core/qv.h"

// The words of a block, in the order in which their groups are written: the
// coordinates, the arc centres, and R of a drilling cycle, a level on its
// drilling axis.
enum Word { kX, kY, kZ, kI, kJ, kK, kR, kWords };

// Which letters of a line are words of the block: a dwell's line moves no
// axis (its X is a time), and in a drilling cycle K is a count, R a level,
// and I and J a boring tool's shift, whose direction the spindle's
// orientation sets. Words begin at body, behind the "/" of an optional block
// and its skip level.
struct WordLetters {
    std::size_t body = 0;
    bool dwell = false;
    bool cycle = false;
};

// This line's block: what the reading pass found on one line, nothing more.
// A transformation sees the whole line's words and codes here before
// anything of the line is written.
struct NcBlock {
    // Room for the G codes of a line that are none of the codes the
    // transformation keeps as modes; a line with more is refused.
    static constexpr int kOtherRoom = 63;

    double value[kWords] = {};  // millimetres, 0 until read
    unsigned present = 0;       // bit w: word w was read (or is to be written)
    long um[kWords] = {};       // whole micrometres to write (AdjustBlock)
    double other[kOtherRoom];   // the other G codes, in the order read
    int otherCount = 0;
    int motion = -1;    // last of G00..G03 on the line, -1 when none
    int plane = -1;     // last of G17..G19
    int distance = -1;  // last of G90, G91
    unsigned others = 0;  // the upper-case letters read as no word, a bit each (bit 0 A)
    // The rotary axes A, B, C (bit 0 A) that a word turns off 0: the table
    // or the tool stands turned, which the block's positions do not show.
    unsigned rotaryTurned = 0;

    bool has(int w) const { return present >> w & 1; }
    void set(int w) { present |= 1u << w; }
    void clear(int w) { present &= ~(1u << w); }
    bool hasWords() const { return present != 0; }
    bool names(char letter) const { return others >> (letter - 'A') & 1; }
    // U, V, W named (bit 0 U): axes parallel to X, Y and Z, which the block
    // does not read (a lathe's incremental X and Z, a wire's upper guide).
    unsigned parallel() const { return others >> ('U' - 'A') & 7; }
    // Whether the line names a rotary axis (A, B, C) or U, V, W, as few do.
    bool namesOtherAxes() const { return (others & (7u | 7u << ('U' - 'A'))) != 0; }
    bool hasCentres() const { return (present & (1u << kI | 1u << kJ | 1u << kK)) != 0; }
    // Whether the line moves: a coordinate or a centre is still to be written.
    bool moves() const { return (present & ((1u << kR) - 1)) != 0; }
};

// The groups written anew, each at the place of its first letter on the line.
enum class Group { G, XYZ, IJK, R };

// Reading pass over sp.line: fills block, which must be fresh, with the
// words that letters name. A value without a decimal point is in
// micrometres, except a G number. distanceIsOther: G90 and G91 also join the
// other G codes, in their place. 1, or -1 after a box (a value GetVal
// refuses, more other G codes than the block has room for, a second block
// behind ";", or a direction given as an angle, ",A", which the block's
// transformation would have to turn or reflect).
int ReadBlock(strpoint& sp, NcBlock& block, const WordLetters& letters, bool distanceIsOther);

// Sets um of each present word; false after a box when one lies beyond the
// micrometre range.
bool AdjustBlock(NcBlock& block);

// Writing pass over line into out: the "/" of an optional block and its
// skip level; at the first letter of each group writeGroup(group), which
// appends the group's words; every remark, and every run from another
// upper-case letter up to the next letter of a group or remark, as it
// stands, with a "," right in front of it; the line break; nothing else.
template <class WriteGroup>
void WriteBlock(const std::string& line, const WordLetters& letters, std::string& out, WriteGroup&& writeGroup);

// Writes an other G code: a whole number without decimals (G04 as G4), any
// other number with its fraction (G54.1 stays G54.1). swapSide exchanges
// G41 and G42, for a line whose arcs turn the other way.
void AppendCode(std::string& out, double code, bool swapSide);
// A plane or distance code as "G%d", a motion code as "G0%d".
inline void AppendModeCode(std::string& out, int code) { PutMicrometres(out, 'G', code); }
// The motion code as written where arcs turn the other way (exchanged):
// G02 and G03 change places.
inline int WrittenMotion(int motion, bool exchanged) { return exchanged && motion >= 2 ? 5 - motion : motion; }
inline void AppendMotion(std::string& out, int code) {
    out += "G0";
    out += static_cast<char>('0' + code);
}

// The present words of a group: X, Y, Z (first kX), I, J, K (first kI) or R.
inline void AppendWords(std::string& out, const NcBlock& block, Word first) {
    static constexpr char kLetters[kWords + 1] = "XYZIJKR";
    const int last = first == kR ? kR : first + 2;
    for (int w = first; w <= last; ++w)
        if (block.has(w)) PutMicrometres(out, kLetters[w], block.um[w]);
}

// What a byte of a line is to the block: one look-up per byte rather than a
// chain of tests, whose outcome at the letters of real lines follows no
// pattern a processor could predict.
enum ByteRole : unsigned char {
    kPlainByte,    // a value's byte, a blank, any other byte
    kRemarkOpen,   // "(" or ";": a remark, carried as it stands and not read
    kOtherLetter,  // an upper-case letter the block does not read
    kCodeLetter,   // G
    kWordLetter,   // X, Y, Z, I, J, K, R: kWordLetter + the word
};
// One table for each kind of line: index dwell + 2 * cycle (WordLetters).
inline constexpr auto kByteRoles = [] {
    std::array<std::array<unsigned char, 256>, 4> tables{};
    for (int kind = 0; kind < 4; ++kind) {
        auto& t = tables[kind];
        for (int c = 'A'; c <= 'Z'; ++c) t[c] = kOtherLetter;
        t['('] = t[';'] = kRemarkOpen;
        t['G'] = kCodeLetter;
        const char words[] = "XYZIJKR";
        for (int w = 0; w < kWords; ++w) t[static_cast<unsigned char>(words[w])] = static_cast<unsigned char>(kWordLetter + w);
        if (kind & 1) t['X'] = t['Y'] = t['Z'] = kOtherLetter;  // a dwell moves no axis
        if (kind & 2)
            t['I'] = t['J'] = t['K'] = kOtherLetter;  // a boring tool's shift, a cycle's count
        else
            t['R'] = kOtherLetter;  // an arc's radius
    }
    return tables;
}();
// The roles of the bytes of a line with these letters.
inline const std::array<unsigned char, 256>& RolesOf(const WordLetters& letters) {
    return kByteRoles[letters.dwell + 2 * letters.cycle];
}
inline unsigned RoleOf(const std::array<unsigned char, 256>& roles, char c) { return roles[static_cast<unsigned char>(c)]; }
// The group that a letter of the block starts.
inline Group GroupOfRole(unsigned role) {
    if (role == kCodeLetter) return Group::G;
    const unsigned w = role - kWordLetter;
    return w < kI ? Group::XYZ : w < kR ? Group::IJK : Group::R;
}

template <class WriteGroup>
void WriteBlock(const std::string& line, const WordLetters& letters, std::string& out, WriteGroup&& writeGroup) {
    const bool lineBreak = !line.empty() && line.back() == '\n';
    const std::size_t text = line.size() - lineBreak;
    const auto& roles = RolesOf(letters);
    out.append(line, 0, letters.body);
    unsigned placed = 0;  // the groups already written, a bit each
    for (std::size_t i = letters.body; i < text;) {
        const unsigned role = RoleOf(roles, line[i]);
        if (role == kPlainByte) {
            // A value read, blanks, the bytes before the first letter; but a
            // "," in front of a letter, which makes ",C" a chamfer and ",R" a
            // corner radius rather than the C axis or an arc's radius.
            while (++i < text && RoleOf(roles, line[i]) == kPlainByte) {
            }
            if (line[i - 1] == ',' && i < text && RoleOf(roles, line[i]) == kOtherLetter) out += ',';
        } else if (role == kRemarkOpen) {
            const std::size_t end = RemarkEnd(line, i);
            out.append(line, i, end - i);
            i = end;
        } else if (role == kOtherLetter) {
            // The run up to the next letter of the block or remark.
            std::size_t end = i + 1;
            while (end < text && RoleOf(roles, line[end]) <= kOtherLetter && RoleOf(roles, line[end]) != kRemarkOpen) ++end;
            out.append(line, i, end - i);
            i = end;
        } else {
            const Group group = GroupOfRole(role);
            const unsigned bit = 1u << static_cast<int>(group);
            if (!(placed & bit)) writeGroup(group);
            placed |= bit;
            ++i;
        }
    }
    if (lineBreak) out += '\n';
}

// A line rewritten as NC words, shared by the rotation and the mirror: the
// reading pass collects the line's G codes and its X, Y, Z, I, J and K words
// into a block, the transformation changes the block, and the writing pass
// writes it anew at the places of its letters, every remark unchanged at its
// own place and every run behind another letter as it stands.
#pragma once

#include <string>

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

// Writes an other G code: a whole number without decimals (G04 as G4), any
// other number with its fraction (G54.1 stays G54.1). swapSide exchanges
// G41 and G42, for a line whose arcs turn the other way.
void AppendCode(std::string& out, double code, bool swapSide);
// A plane or distance code as "G%d", a motion code as "G0%d".
void AppendModeCode(std::string& out, int code);
void AppendMotion(std::string& out, int code);
// The present words of the group X, Y, Z (first kX) or I, J, K (first kI).
void AppendWords(std::string& out, const NcBlock& block, Word first);

// The groups written at the place of their first letter on the line.
enum class Group { G, XYZ, IJK };

// Writing pass over line: at the first G, the first of X, Y, Z and the first
// of I, J, K it calls writeGroup with that group; a remark is written as it
// stands; another upper-case letter is written with every byte behind it up to
// the next upper-case letter or remark; a line break is written; every other
// byte (the values behind the block's letters, blanks, bytes before the first
// letter) is dropped.
template <class WriteGroup>
void WriteBlock(const std::string& line, std::string& out, WriteGroup&& writeGroup) {
    bool done[3] = {};
    const std::size_t n = line.size();
    auto group = [&](Group g) {
        if (!done[static_cast<int>(g)]) {
            done[static_cast<int>(g)] = true;
            writeGroup(g);
        }
    };
    std::size_t i = 0;
    while (i < n) {
        const char c = line[i];
        if (c == '(') {
            const std::size_t end = RemarkEnd(line, i);
            out.append(line, i, end - i);
            i = end;
            continue;
        }
        ++i;
        switch (c) {
        case 'G': group(Group::G); break;
        case 'X': case 'Y': case 'Z': group(Group::XYZ); break;
        case 'I': case 'J': case 'K': group(Group::IJK); break;
        case '\n': out += '\n'; break;
        default:
            if (c >= 'A' && c <= 'Z') {
                const std::size_t from = i - 1;
                while (i < n && !(line[i] >= 'A' && line[i] <= 'Z') && line[i] != '(') ++i;
                out.append(line, from, i - from);
            }
            break;
        }
    }
}

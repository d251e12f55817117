// A line rewritten as NC words, shared by the rotation and the mirror: the
// reading pass collects the line's G codes and its X, Y, Z, I, J and K words
// into a block and notes the pieces of the line in their order, the
// transformation changes the block, and the writing pass writes the pieces
// anew: each group of words at the place of its first letter, every remark
// and every run behind another letter as it stands.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/ncword.h"
#include "core/qv.h"

// The six words of a block, in the order in which their groups are written.
enum Word { kX, kY, kZ, kI, kJ, kK, kWords };

// This line's block: what the reading pass found on one line, nothing more.
struct NcBlock {
    // Room for the G codes of a line that are none of the codes the
    // transformation keeps as modes; a line with more is refused.
    static constexpr int kOtherRoom = 63;

    // Millimetres, 0 until read. One slot more than there are words: the
    // reading pass stores a G code's number there too, so that it stores
    // every number alike.
    double value[kWords + 1] = {};
    unsigned present = 0;        // bit w: word w was read (or is to be written)
    long um[kWords] = {};        // whole micrometres to write (AdjustBlock)
    double other[kOtherRoom];    // the other G codes, in the order read
    int otherCount = 0;
    int motion = -1;    // last of G00..G03 on the line, -1 when none
    int plane = -1;     // last of G17..G19
    int distance = -1;  // last of G90, G91

    bool has(int w) const { return present >> w & 1; }
    void set(int w) { present |= 1u << w; }
    void clear(int w) { present &= ~(1u << w); }
    bool hasWords() const { return (present & ((1u << kWords) - 1)) != 0; }
};

// The groups written anew, each at the place of its first letter on the line.
enum class Group : unsigned char { G, XYZ, IJK };

// One piece of the written line: a group's place, or a text of the line
// written as it stands (a remark, the run of another letter, a line break).
// Every other byte (the values behind the block's letters, blanks, bytes
// before the first letter) is dropped.
struct Piece {
    bool isGroup;
    Group group;
    std::size_t from, to;  // the text line[from, to)
};

// The pieces of one line in their order, and the line's text (see
// ncword::lineText) from which they are read and written. Each piece starts
// at a byte of its own, so a line never has more pieces than bytes; the room
// is made for that at the start of each line and kept for the next, together
// with the reading pass's own lists.
class Pieces {
public:
    // Starts the pieces of sp's line; gives its text (see ncword::lineText).
    const char* start(const strpoint& sp);
    // The room for the pieces, filled in order, and the end of what was filled.
    Piece* room() { return room_.data(); }
    void setEnd(Piece* end) { end_ = end; }
    const Piece* begin() const { return room_.data(); }
    const Piece* end() const { return end_; }
    const char* text() const { return text_; }

    // Room for the reading pass, as much as the line has bytes (and one more).
    std::size_t* reads() { return reads_.data(); }
    double* codes() { return codes_.data(); }

private:
    std::vector<Piece> room_;
    Piece* end_ = nullptr;
    ncword::PaddedLine padded_;
    const char* text_ = nullptr;
    std::vector<std::size_t> reads_;
    std::vector<double> codes_;
};

// Reading pass over sp.line: fills block (which must be fresh) and pieces. A
// value without a decimal point is in micrometres, except a G number.
// distanceIsOther: G90 and G91 also join the other G codes, in their place.
// 1, or -1 after a box (a value GetVal refuses, or more other G codes than
// the block has room for).
int ReadBlock(strpoint& sp, NcBlock& block, bool distanceIsOther, Pieces& pieces);

// Sets um of each present word; false after a box when one lies beyond the
// micrometre range.
bool AdjustBlock(NcBlock& block);

// The line under writing, straight in the work file's write buffer, with
// room for everything one line can give (each input byte at most once, its
// line break as two, plus the words and codes written anew), so that the
// writing pass never checks for room.
class LineOut {
public:
    // Longest text written anew on one line: every other G code, the three
    // mode codes and the six words.
    static constexpr std::size_t kNewBytes = NcBlock::kOtherRoom * 32 + 3 * 8 + kWords * 16;

    void start(TextFile& file, std::size_t lineBytes) {
        end_ = file.room(nullptr, lineBytes + 1 + kNewBytes + ncword::kSlack);
    }
    void put(char c) { *end_++ = c; }
    void put(const char* s, std::size_t n) {
        std::memcpy(end_, s, n);
        end_ += n;
    }
    // The text [from, to) of a line's text (see ncword::copyRun).
    void copy(const char* from, const char* to) { end_ = ncword::copyRun(end_, from, to); }
    // letter and v in decimal.
    void number(char letter, long v) {
        put(letter);
        end_ = ncword::writeLong(end_, v);
    }
    void finish(TextFile& file) const { file.commit(end_); }

private:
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
        if (block.has(w)) out.number(kLetters[w], block.um[w]);
}

// Writing pass: the pieces of line in their order, each group through
// writeGroup, written to file.
template <class WriteGroup>
void WriteBlock(const std::string& line, const Pieces& pieces, TextFile& file, LineOut& out,
                WriteGroup&& writeGroup) {
    out.start(file, line.size());
    // A line break can only be the line's last byte, so it ends the last
    // piece; it is stored as CR LF.
    const std::size_t text = !line.empty() && line.back() == '\n' ? line.size() - 1 : line.size();
    const char* const s = pieces.text();
    for (const Piece& p : pieces) {
        if (p.isGroup)
            writeGroup(p.group);
        else
            out.copy(s + p.from, s + std::min(p.to, text));
    }
    if (text < line.size()) out.put("\r\n", 2);
    out.finish(file);
}

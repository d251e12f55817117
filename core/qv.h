// The shared functions of the NC core: message boxes and the control lock,
// NC numbers, the input and work files, the transformation frame, the
// transformations and the linking of copies.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/textfile.h"
#include "platform/wsbase.h"

// ---- Message boxes and the control lock -------------------------------------

inline constexpr char kMainCaption[] = "Quolvane by Tepo";
inline constexpr char kHelpCaption[] = "Quolvane Help!";
// Bodies shared by several numbered messages ("ERROR=n\n" + body).
inline constexpr char kTextDone[] = "処理が終わりました。";
inline constexpr char kBodyCannotCreate[] =
    "Quolvane以外の原因でファイルを作成できません。\n・他のソフトでファイルを開いていませんか？\n・ファイル作成権限はありますか？";
inline constexpr char kBodyCancelled[] = "変換を中止しました。";
inline constexpr char kBodyInterrupted[] = "処理が中断されました。";
inline constexpr char kBodyLinkFailed[] = "結合処理に失敗しました。";
inline constexpr char kBodyPathTooLong[] = "ファイルパスが長すぎます。";
// A work file or linked file that could not be written completely (full disk,
// I/O error on write or close) is a failure, never a result.
inline constexpr int kErrWriteFailed = 47;
inline constexpr char kBodyWriteFailed[] =
    "ファイルを最後まで書き込めませんでした。\n・ディスクの空き容量はありますか？";
// An input that could not be read to its end (an I/O error) is a failure,
// never a shorter result.
inline constexpr int kErrReadFailed = 51;
inline constexpr char kBodyReadFailed[] =
    "NCファイルを最後まで読み込めませんでした。\n・ディスクやネットワークの接続に問題はありませんか？";
// A value whose micrometre count does not fit a signed 32-bit integer.
inline constexpr int kErrOutOfRange = 48;
inline constexpr char kBodyOutOfRange[] = "変換後の値が範囲を超えています。";
// The linking refuses a path whose linked-file or copy-file name would not fit.
inline constexpr int kErrLinkPathTooLong = 49;
// A line with more other G codes than the rotation and the mirror have room for.
inline constexpr int kErrTooManyCodes = 50;
inline constexpr char kBodyTooManyCodes[] = "一行のGコードが多すぎます。";
// The linking refuses a line that ends the program (M30, M02) and does more.
inline constexpr int kErrLinkEndWithMore = 55;
// The linking refuses NC data behind a part's end line (a subprogram kept in
// the same file): with the end line dropped, the program would run on into it.
inline constexpr int kErrLinkAfterEnd = 64;
inline constexpr int kErrLinkPositionSet = 66;
inline constexpr int kErrLinkReturn = 67;
// Lines the transformations cannot write right (the texts stand where they
// are raised): a mode that an optional block may or may not have changed, a
// rotated position whose partner's place is unknown, a drilling cycle turned
// out of its plane, arc centres given as positions (G90.1), a local origin
// (G52) of which only one axis of the turned pair is known, a program in
// inches (G20) but for its conversion to millimetres, a command that makes
// the controller read later coordinates otherwise than as written (polar,
// rotated, scaled or mirrored) where the transformation cannot follow it.
inline constexpr int kErrOptionalBlockMode = 56;
inline constexpr int kErrUnknownPosition = 57;
inline constexpr int kErrCycleAxis = 58;
inline constexpr int kErrAbsoluteCentres = 59;
inline constexpr int kErrLocalOriginPair = 60;
inline constexpr int kErrInchProgram = 61;
inline constexpr int kErrFrameCommand = 62;
inline constexpr int kErrMacroCall = 63;
inline constexpr int kErrJumpInCopy = 65;
inline constexpr int kErrSecondBlock = 68;
inline constexpr int kErrMixedUnits = 69;
inline constexpr int kErrDirectionAngle = 70;
// An incremental move along an axis whose place the program has not yet
// named: the pitch, origin or offset cannot reach it (below).
inline constexpr int kErrUnplacedIncrement = 71;
// A cycle of one controller maker whose words are no plain lengths.
inline constexpr int kErrOwnCycle = 72;
// A macro loop or jump, where the transformation follows the lines in order.
inline constexpr int kErrMacroJump = 73;
// A tool position offset (G45 to G48), which the rotation cannot turn.
inline constexpr int kErrPositionOffset = 74;
// G92 where a subprogram or macro, or the caller of one, may have left the
// tool: at a place the transformation moved or at one it did not.
inline constexpr int kErrCalledPlace = 75;
// U, V or W, parallel to an axis the rotation turns or the mirror reflects.
inline constexpr int kErrParallelAxis = 76;
// G52 with an angle (a wire's taper), which the mirror, or a scale that
// reverses the plane's sense, would have to move to the path's other side.
inline constexpr int kErrWireTaper = 77;
// A rotary axis turned off 0, whose tool axis the rotation or the mirror
// cannot turn or reflect.
inline constexpr int kErrRotaryAxis = 78;
// A position shifted while a rotary axis stands turned across the pitch.
inline constexpr int kErrTurnedPitch = 79;
// G52 with an angle and axis words that may be a wire's taper or a local origin.
inline constexpr int kErrTaperOrOrigin = 80;
// A value or code that no controller reads alike.
inline constexpr int kErrUnreadable = 13;
inline constexpr char kBodyUnreadable[] = "このNCデータは読み込みません。";

// Make the five main controls insensitive / sensitive again, in the fixed order
// menu bar, tab form, path field, "開く", "コピー時".
void NgOpe();
void OkOpe();
// A move or copy run holds the lock from its start to its end. While one is
// active, OkOpe leaves the controls locked, whoever calls it (a box of the
// calculator, the core's own failure paths), so that no second run can start
// inside it. BeginRun starts a run; false when one is active already.
// FinishRun ends the run and unlocks the controls.
bool BeginRun();
void FinishRun();
// Each locks the controls first and returns when the box is closed.
int MBox(const char* text);                          // information, OK
int MBoxYN(const char* text);                        // 1 only for Yes
void MBoxHe(const char* text);                       // help caption, question icon
void MBoxNoLo(const char* caption, const char* text);  // caller's caption, no icon
// MBox of "ERROR=number\nbody".
int MBoxError(int number, const char* body);

// ---- NC words and numbers ---------------------------------------------------

struct point {
    double x, y, z;
};

// One NC line under reading: the whole line as read, with its '\n' if any.
struct strpoint {
    std::string line;
    int pos = 0;       // index of the byte being read
    double value = 0;  // number read by the last successful GetVal
};

// Reads the value behind the address letter at sp->pos. 1: with a decimal
// point (mm); 0: without (micrometres); -1: refused after a box. On 1 or 0
// sets value and leaves pos on the value's last byte.
int GetVal(strpoint* sp);
// The millimetres of the value that GetVal has just read with result kind:
// a value without a decimal point is in micrometres.
inline double WordMillimetres(const strpoint& sp, int kind) { return kind == 1 ? sp.value : sp.value / 1000; }
// Index just past the remark that opens at index open: with "(", past its
// ")", or the end of the line's text (before its '\n') when none follows;
// with ";", the end of the line's text. ";" begins a remark in the programs
// of the controllers that allow text behind it, and ends a block where it is
// the last byte: either way no word stands behind it. Every transformation
// carries a remark unchanged and reads nothing in it.
std::size_t RemarkEnd(const std::string& line, std::size_t open);
// Where ";" ends blocks, a line that ends with ";" and holds a word (an
// upper-case letter with a number behind it) behind an earlier ";" holds a
// second block, which a remark would hide: refused with the box, false.
// True for any other remark opening at index open.
bool AcceptRemark(const std::string& line, std::size_t open);

// The bytes at which a walk over a line stops: the given letters, and "("
// and ";", which open a remark. One look-up passes over every other byte.
using WordBytes = std::array<bool, 256>;
constexpr WordBytes MakeWordBytes(std::string_view letters) {
    WordBytes t{};
    t['('] = t[';'] = true;
    for (const char c : letters) t[static_cast<unsigned char>(c)] = true;
    return t;
}

// Copies line into out with some of its words written anew, every other
// byte where it stands. From index from on, edit(i, before) is called at
// each byte of stops outside remarks; remarks are copied unread. edit gives
// -1 to refuse the line (after its box), 0 to leave the bytes as they stand,
// or the index just past the bytes it writes anew: it calls before(), which
// writes the bytes up to i and gives out, and appends its text to that.
// False when edit refused the line.
template <class Edit>
bool EditWords(const std::string& line, std::size_t from, const WordBytes& stops, std::string& out, Edit&& edit) {
    out.clear();
    std::size_t copied = 0;  // bytes before this are written
    for (std::size_t i = from; i < line.size(); ++i) {
        if (!stops[static_cast<unsigned char>(line[i])]) continue;
        if (line[i] == '(' || line[i] == ';') {
            if (!AcceptRemark(line, i)) return false;
            i = RemarkEnd(line, i) - 1;
            continue;
        }
        auto before = [&]() -> std::string& { return out.append(line, copied, i - copied); };
        const long past = edit(i, before);
        if (past < 0) return false;
        if (past > 0) {
            copied = static_cast<std::size_t>(past);
            i = copied - 1;
        }
    }
    out.append(line, copied);
    return true;
}
// Whole micrometres nearest to the exact product v * 1000, halves away from zero.
long Adjust(double v);
// Adjust(v) into *um when it fits a signed 32-bit integer; otherwise reports
// the value as out of range in a box and returns false.
bool AdjustInRange(double v, long* um);
// A run of incremental moves along one axis, written as whole micrometres
// so that their rounding does not add up: each move is written as the
// rounded sum of the exact moves so far, less what was written before, and
// every point of the run stays within half a micrometre of the exact one.
class IncrementalRun {
public:
    // The micrometres to write for the next move, exactly mm long.
    long next(double mm) {
        exact_ += mm;
        const long total = Adjust(exact_);
        const long um = total - written_;
        written_ = total;
        return um;
    }
    // The run ends: the next move starts from where the tool was put anew.
    void reset() { *this = IncrementalRun(); }

private:
    double exact_ = 0;  // millimetres moved by the exact moves
    long written_ = 0;  // micrometres moved by the written ones
};
// The one writer of a value: the letter and whole micrometres ("X%ld"), or
// the letter and millimetres with three decimals, exactly as "X%.3f" writes them.
void PutMicrometres(std::string& out, char letter, long um);
void PutMillimetres(std::string& out, char letter, double mm);
double Radian(double degrees);
// (x, y) turned counter-clockwise about the origin by a radians; z is unset.
point CePoint(double x, double y, double a);
// A turn by an angle in radians, with its cosine and sine.
struct Turn {
    double angle = 0, cos = 1, sin = 0;
};
Turn TurnBy(double angle);
// (x, y) turned counter-clockwise about the origin by the turn, then moved
// by (ox, oy): doubles whose micrometres (Adjust) are those of CePoint's
// result plus the offset.
point TurnedPair(double x, double y, const Turn& turn, double ox, double oy);

// ---- Numbers typed into the window ------------------------------------------

// A parameter field whose text is not wholly a number, and a scale factor of 0
// or a copy count below 1 or with a fraction.
inline constexpr int kErrFieldNotANumber = 53;
inline constexpr int kErrFieldZero = 54;

enum class FieldRule {
    EmptyIsZero,  // pitches, rotation origin, mirror offset: an empty field is 0
    Number,       // angle, retract height: a number is required
    NonZero,      // scale factors: a number other than 0
    Count,        // copy counts: a whole number, 1 or more
};
// Reads the field's text as one number, blanks around it aside (a sign,
// digits with at most one decimal point, an exponent), into *v. False after
// a box that names the field (name, as its page shows it), or ERROR=48 for a
// number beyond the range of a double.
bool FieldNumber(WSCbase* field, const char* name, FieldRule rule, double* v);
// FieldNumber of the X, Y and Z fields of a frame titled title.
bool AxisFieldNumbers(WSCbase* const (&fields)[3], const char* title, FieldRule rule, double (&v)[3]);

// ---- Input file, work files and the frame -----------------------------------

struct filestate {
    int state = 0;  // 1 while open
    long size = 0;  // bytes as stored
    char path[256] = {};
    TextFile file;
};

int GetInFN(filestate* fs);
void OpenNc(filestate* fs);
// Turns the path in name (a 256-byte buffer) into the work-file name for tag.
// False, with name unchanged, when that name would not fit in 255 bytes.
bool CatExt(char* name, const char* tag);
void DelCF(int n, const char* tag);

// What one transformation gives the common frame.
struct FrameKind {
    const char* moveTag;      // tag in move mode ("pm"), or the caller's tag
    const char* copyLetters;  // letters after the copy number in copy mode ("pc")
    int createError;          // ERROR number: work file cannot be created
    int cancelError;          // ERROR number: cancelled by the user
};

// The per-line part of a transformation.
class LineRewriter {
public:
    virtual ~LineRewriter() = default;
    // Reads the page's parameters, before any file is opened; false after
    // a box that refuses one.
    virtual bool readParameters() = 0;
    // Writes the rewritten form of one non-comment line to out.
    // 1: counted for the progress; 0: not counted; -1: failed, already reported.
    virtual int rewrite(strpoint& sp, TextFile& out) = 0;
};

// Runs the frame: lock, path, input, work file, progress, cancel, clean-up.
// mode 0 is move mode (kind.moveTag), any other copy mode (index + 1 and
// kind.copyLetters). 1 when the work file is complete; -1 after a reported failure.
int RunFrame(const FrameKind& kind, int index, int mode, LineRewriter& rewriter);

// ---- The transformations and the linking ------------------------------------

int ParaCpy(int index, int mode);
int RevoCpy(int index, int mode);
int SymmCpy(int index, int mode);
int Figure(int format, point factors, const char* tag);
int CombF(const char* tag, int count);
// The retract height of the link in micrometres, from its field; false after
// a box (not a number, or micrometres beyond the signed 32-bit range).
bool RetractHeight(long* um);

// The empty procedure of this unit.
void qv(WSCbase*);

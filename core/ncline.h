// What a line's G codes say about its other words, and the modes a program
// leaves in force from line to line, read alike by every transformation.
// A dwell's X is a time, the axis words of a move referred to the machine
// name no place in work coordinates, those of G10 and G43.1 are offset data
// and those of G52 move the local origin by a vector, R in a drilling cycle
// is a level, K a count and I and J a boring tool's shift; an optional
// block ("/") may run or not, so a mode it changes is known afterwards only
// once a line that always runs sets it again.
#pragma once

#include <initializer_list>
#include <string>

// A line of a macro program that holds no NC word: an assignment ("#1=..."),
// IF ... THEN, DPRNT and the other output commands (kPlain); WHILE ... DO
// and END, which run lines again (kLoop); GOTO and IF ... GOTO, which jump
// to a sequence number (kJump).
enum class Statement : unsigned char { kNone, kPlain, kLoop, kJump };

// The G codes of one line, and where its words begin.
struct LineKind {
    bool optional = false;  // begins with "/": the controller may skip it
    int skipLevel = 0;      // of an optional block: the switch that skips it, 1 ("/", "/1") to 9
    std::size_t body = 0;   // first byte behind "/" and its skip level (0 without)
    bool dwell = false;     // G04: X, U and P are a time; no axis moves
    bool machine = false;   // G28, G30, G53: the axis words name home or machine positions
    // G10, G43.1, G92.1 (offsets set or cleared), G22 (the machine's stroke
    // limit), G50.1 (the axes whose mirror ends): the axis words are data, no place
    bool offsetData = false;
    bool localOrigin = false;  // G52: the axis words move the local origin, a vector
    bool wireTaper = false;    // G52 with an angle A: a wire's taper to the right, its axis words places
    // G52 with an angle A and axis words, on a line that names no motion
    // code and no cutter compensation: a wire's taper with a move in the
    // motion in force, or a mill's local origin that names the rotary axis
    // too. Read as a local origin where the two read alike.
    bool taperOrOrigin = false;
    unsigned axes = 0;      // of such a line, a skip and G92 (below): bit a set where it names axis a (X 0, Y 1, Z 2)
    int distance = 0;       // the last of G90, G91 on the line; 0 for none
    int plane = 0;          // the last of G17, G18, G19; 0 for none
    int motion = -1;        // the last of G00 to G03; -1 for none
    int cycle = -1;         // 1: a drilling cycle is in force after the line, 0: cancelled, -1: untouched
    bool namesCycle = false;  // a drilling cycle code stands on the line (whatever follows it)
    int arcCentres = -1;    // the last of G90.1 (1: absolute centres), G91.1 (0: from the start); -1 for none
    int units = 0;          // the last of G20 (inch), G21 (millimetres); 0 for none
    // The last code that makes the controller read the coordinates of later
    // lines otherwise than as written: 16 (G16, polar), 68 (G68, rotated in
    // the plane), 681 (G68.1 to G68.4, a tilted working plane, whose later
    // coordinates are taken from its own origin), 51 (G51, scaled) or 511
    // (G51.1, mirrored), 101 (G101, mirrored about the work origin), 121
    // (G12.1, polar interpolation, whose X and C are a radius and an angle)
    // or 71 and 107 (G07.1, G107, cylindrical interpolation, whose rotary
    // axis is a length on the cylinder); 0 for none.
    int frame = 0;
    // The last of G43, G44 (length offset on), G49 (off), 434 (G43.4, G43.5:
    // tool tip control); 0 for none.
    int toolLength = 0;
    bool workOffset = false;     // G54 to G59 and their extended forms: a work coordinate system selected
    bool setsPosition = false;   // G92 (G50 with axis words, a lathe's): the named axes take the given values where the tool stands
    bool macroCall = false;      // G65, G66: the words are a macro's arguments
    // 1: G66 or G66.1, a macro called after every later move, until G67; 0:
    // G67, the call ended; -1: untouched.
    int modalCall = -1;
    // A cycle, interpolation or compensation of its own, whose words are no
    // plain lengths along the axes, or whose code a mirror would have to
    // exchange: G12, G13 (circular pocket: I and K radii, Q a step), G47
    // (engraving: I an angle, J a height), G150 (pocket: Q a step), hole
    // patterns (G34 to G36, G37.1, and G70 to G72 with I, J or L: J an
    // angle), G72.1 (figure copy: R an angle), G81.1 (chopping), G02.1 to
    // G03.3 (spiral, involute, exponential), G06.2 (NURBS: K knots), G41.1,
    // G42.1 (normal direction) and G41.2, G42.2 (five-axis compensation).
    bool ownCycle = false;
    bool levelR = false;  // G47, G150: R is the level the tool returns to, on the drilling axis
    bool positionOffset = false;  // G45, G46, G48: each axis word is lengthened or shortened by an offset
    bool conditionLevel = false;  // G05.1: R is a level of the machining condition, no length
    bool skip = false;      // G31 (and G31.1 to G31.4): the move ends where the probe touches
    // A G whose number does not stand right behind it: blanks (G 91), which
    // not every reader takes, or a variable or an expression (G#9, G[#9]),
    // whose code only the running program knows.
    bool unreadCode = false;
    // A macro statement, whose letters are its own and no NC words.
    Statement statement = Statement::kNone;
    bool programNumber = false;  // opens with a program number ("O1100", ":1100"): a program begins
};

// The whole number of the code (G or M) whose letter stands at index at: -1
// when it has a fraction other than zeros (G91.1) or no digits; *end is set
// past it.
int CodeAt(const std::string& line, std::size_t at, std::size_t* end);

// The kind of a line. G codes are read where a G is followed by a number
// (digits, a point and digits), outside remarks (in parentheses, or from
// ";" to the line's end); G90.1 and G91.1 are not G90 and G91. Reads
// nothing else and refuses nothing.
LineKind ClassifyLine(const std::string& line);

// The axes X, Y and Z that a line names outside its remarks, from byte from
// on: bit 0 X, 1 Y, 2 Z. parallel: U, V and W also name the axis they are
// parallel to, as on a return to the machine, where a lathe's G28 U0 W0
// returns X and Z (and a parallel axis's return, taken so, only makes a
// transformation wait for the axis's place again).
unsigned AxesNamed(const std::string& line, std::size_t from, bool parallel = false);

// Whether the value of a rotary axis's word (A, B, C), from byte at, turns
// the axis off 0: a digit other than 0, or a variable or an expression,
// whose value only the running program knows. The value is not checked
// otherwise: the word is carried as it stands.
bool TurnsOffZero(const std::string& line, std::size_t at);
// The rotary axes (bit 0 A, 1 B, 2 C) that a line's words turn off 0,
// outside its remarks, from byte from on (",C", a chamfer, is none).
unsigned RotaryAxesTurned(const std::string& line, std::size_t from);

// What a line's M codes do to the place of the tool: M06 changes the tool at
// its change position; M98, M97 (a subprogram of the same program, at a
// sequence number) and M198 (one from an external device) call a
// subprogram, which leaves the tool where no word of this program says, and
// so do M99, M02 and M30, which end a program that another may follow in the
// file (ends); at M00 and M01 the operator may move it.
struct ToolMoves {
    bool change = false, elsewhere = false;
    bool calls = false;  // M98, M97, M198: a subprogram runs in the modes the program has set
    bool ends = false;   // M02, M30, M99: what follows runs only where it is called
    bool jumps = false;  // M99 P: the program goes on at a sequence number
    bool stop = false;   // M00, M01
};
// The M codes of a line from byte from on, outside its remarks.
ToolMoves MCodesOf(const std::string& line, std::size_t from);

// Whether a line's axis words name no place the tool goes to: a dwell's
// time, offset data, a local origin's vector, the coordinates G92 gives the
// place where the tool stands.
inline bool AxesAreNoPlace(const LineKind& k) { return k.dwell || k.offsetData || k.localOrigin || k.setsPosition; }

// The drilling axis of a plane (17: Z, 18: Y, 19: X), 0 to 2.
inline int DrillingAxis(int plane) { return plane == 18 ? 1 : plane == 19 ? 0 : 2; }

// The modes in force between lines, and which of them an optional block may
// have left one way or the other. A run of optional blocks one after the
// other with the same skip level runs or is skipped whole, as its switch
// says: inside it the modes are those its blocks set; after it a mode is
// known where it is the same whether the run ran or not.
class ProgramModes {
public:
    enum Mode { kDistance, kPlane, kMotion, kCycle, kArcCentres, kModes };

    int distance() const { return value_[kDistance]; }
    int plane() const { return value_[kPlane]; }
    int motion() const { return value_[kMotion]; }
    bool cycle() const { return value_[kCycle] != 0; }
    // A line without a motion code of its own that moves goes on in an arc.
    bool arc() const { return motion() >= 2 && !cycle(); }
    // I, J and K name the centre itself (G90.1), not its offset from the start.
    bool absoluteCentres() const { return value_[kArcCentres] != 0; }

    // Sets a mode by a line, optional or not.
    void set(Mode m, int value, bool optional);
    // Takes the line: it ends the run of optional blocks before it, unless
    // it goes on with it, and sets every mode it names, which it gives as
    // bits (1 << Mode).
    unsigned take(const LineKind& k);
    // Whether the modes (bits) are known whichever way the optional blocks
    // before went. A line that names a mode knows it for itself.
    bool known(unsigned modes) const { return (unsure_ & ~runSet_ & modes) == 0; }
    // known(modes), or false after the box that refuses the line.
    bool need(unsigned modes) const;

private:
    int value_[kModes] = {90, 17, 0, 0, 0};
    unsigned unsure_ = 0;
    // The run of optional blocks in progress: its skip level (0 for none),
    // the modes before it and those its blocks have set (bits).
    int runLevel_ = 0;
    int runStart_[kModes] = {};
    unsigned runSet_ = 0;
};

// The axes along which the program has moved the tool to a place of its
// work coordinates, since its start or its last return to the machine. G92
// names the coordinates of the place where the tool stands: where that is
// none of the program's places (the start, a machine position), it is a
// place of the machine, which no transformation moves, and the G92 words
// set the coordinates that the transformed positions are read in. Where a
// subprogram or a macro may have moved the tool since such a G92, or a
// subprogram kept in the file starts from wherever its caller put it, the
// tool stands at a place that may be either, which no one G92 text fits
// (unknown).
class PlacedAxes {
public:
    // Takes the line, before its words: a return to the machine unplaces
    // the axes it names. What follows the end of a program that has put the
    // tool at places (a subprogram kept in the same file, from its number or
    // its sequence number on) and a program that follows one start where
    // their caller put the tool, a place of the program. After a call, and
    // after the end of a program that has not put the tool at places, the
    // axes whose coordinates a G92 at a place of the machine has set are
    // unknown: the subprogram may have moved the tool in them (a call before
    // any G92 sets up the machine, a tool change).
    void take(const LineKind& k, const std::string& line) {
        // The M codes matter only while an axis is not placed.
        const ToolMoves m = bits_ != 7 ? MCodesOf(line, k.body) : ToolMoves{};
        const bool ends = m.ends && !k.optional;
        if (ever_ != 0 && (k.programNumber || ends)) {
            bits_ = 7;
            unknown_ = 0;
        } else if (ends || m.calls || (k.macroCall && k.modalCall < 0)) {
            unknown_ |= setByG92_ & ~bits_;
        }
        if (k.machine) {
            bits_ &= ~k.axes;
            unknown_ &= ~k.axes;
            setByG92_ &= ~k.axes;
        }
        setsPosition_ = k.setsPosition;
        places_ = !k.machine && !AxesAreNoPlace(k);
        if (k.setsPosition) setByG92_ |= k.axes;
    }
    // An absolute position of the axis on the line taken.
    void moved(int axis) {
        if (places_) place(axis);
    }
    // The tool stands at a place of the work coordinates along the axis,
    // the same in the input and in the transformed program (G92 that names
    // a place the transformation leaves where it is).
    void place(int axis) {
        bits_ |= 1u << axis;
        ever_ |= bits_;
        unknown_ &= ~(1u << axis);
    }
    // Whether the axis's word on the line taken is a G92 word that names a
    // place of the machine, to be left as written.
    bool keeps(int axis) const { return setsPosition_ && !placed(axis); }
    // Whether the program has moved the tool along the axis to a place of
    // its work coordinates: only then does an incremental move start from a
    // place that the transformation has moved.
    bool placed(int axis) const { return bits_ >> axis & 1; }
    // Whether the axis's word on the line taken is a G92 word at a place
    // that may or may not be one the transformation has moved.
    bool unknown(int axis) const { return setsPosition_ && (unknown_ >> axis & 1); }

private:
    unsigned bits_ = 0;
    unsigned unknown_ = 0;       // the axes whose place is unknown
    unsigned setByG92_ = 0;      // the axes G92 has named since the start or the machine
    unsigned ever_ = 0;          // the axes ever placed
    bool setsPosition_ = false;  // the line taken is a G92 line
    bool places_ = false;        // its axis words are places the tool goes to
};

// Refuses a line whose transformation an optional block before it leaves
// undecided: the box, and false.
bool RefuseOptionalMode();
// What a transformation refuses beside what every one refuses.
struct LineRules {
    // Coordinate frame commands (LineKind::frame) it does not read.
    std::initializer_list<int> frames;
    // It turns, reflects or scales the program: a cycle of its own is
    // refused, and a macro call that passes any argument but F, S and T, any
    // of which may be a length, an angle or a place to the macro.
    bool shapes = false;
    // It follows the tool and the modes from line to line (the rotation, the
    // mirror): a macro loop or jump, which runs lines again or leaves them
    // out, is refused.
    bool inOrder = false;
    // It reads a program in inches (G20).
    bool inches = false;
    // It changes a place about the origin as it changes a vector (the
    // scale), so that G52's words read alike as a local origin or places.
    bool placesAsVectors = false;
};

// The refusals every transformation makes of a line, false after the box:
// - G20, unless inches are read: the transformations write millimetres as
//   whole micrometres, which an inch program reads as ten-thousandths of an
//   inch;
// - a coordinate frame command (LineKind::frame): polar coordinates, a tilted
//   working plane, G101, polar and cylindrical interpolation always, the
//   others where given;
// - a macro call (G65, G66) that passes X, Y, Z, I, J, K or R: what they are
//   to the macro (a place, a width, a radius, a count) only the macro says;
// - a G code whose number is not written right behind it (G 91, G#9): a
//   reader that looks for the code's bytes in a row would take the line in
//   another mode, and a variable's code only the running program knows;
// - G52 that may be a wire's taper with a move or a mill's local origin
//   (LineKind::taperOrOrigin), unless the two read alike;
// and the further ones the rules name. Most lines are none of these, which
// the kind tells without a call; CheckLine looks at the others.
bool CheckLine(const LineKind& k, const std::string& line, const LineRules& rules);
inline bool AcceptLine(const LineKind& k, const std::string& line, const LineRules& rules) {
    return ((k.units != 20 || rules.inches) && k.frame == 0 && !k.macroCall && !k.unreadCode && !k.ownCycle &&
            !k.taperOrOrigin && (k.statement == Statement::kNone || k.statement == Statement::kPlain)) ||
           CheckLine(k, line, rules);
}
// Refuses arc centres given as positions (G90.1), which the shift, the
// rotation and the mirror do not move as positions: the box.
void RefuseAbsoluteCentres();
// Refuses a program that runs lines again or leaves them out (a macro loop
// or jump, M99 P) where the transformation follows it line by line: the box.
void RefuseJump();
// Refuses an incremental move along an axis that the transformation moves,
// where the program has not yet put the tool at a place of its work
// coordinates along it (at its start, after a return to the machine): the
// move starts where the tool stands, untransformed, so the pitch, origin or
// offset would not reach it and the program would run where it was: the box.
void RefuseUnplacedIncrement();
// Refuses G92 along an axis the transformation changes where a subprogram
// or a macro, or the caller of a subprogram kept in the file, may have left
// the tool (PlacedAxes::unknown): the box.
void RefuseCalledPlace();
// Refuses U, V or W parallel to an axis that the rotation turns or the
// mirror reflects, which may be an axis of its own, a lathe's incremental X
// or Z, or a wire's upper guide: the box, and true.
bool RefuseParallelAxis();
// Whether the line's block names U, V or W (NcBlock::parallel, bit 0 U)
// parallel to one of the axes (bits, X 0), after the box. A dwell's U is
// its time.
inline bool RefuseParallelAxes(unsigned named, unsigned axes, const LineKind& k) {
    return (named & axes) != 0 && !k.dwell && RefuseParallelAxis();
}
// Whether the line is a wire's taper (LineKind::wireTaper) whose angle is
// not 0, which leans to one side of the path.
inline bool TaperLeans(const LineKind& k, const std::string& line) {
    return k.wireTaper && (RotaryAxesTurned(line, k.body) & 1) != 0;
}
// Refuses a wire's taper that leans (TaperLeans) where the transformation
// reflects the path, which would move the taper to its other side: the box.
void RefuseWireTaper();
// Refuses a rotary axis (A, B, C) turned off 0, which turns the table or the
// tool about its own axis: the rotation and the mirror move the positions
// but cannot turn or reflect the tool's axis with them. The box, and true.
bool RefuseRotaryAxis();

inline constexpr unsigned kModeBit(ProgramModes::Mode m) { return 1u << m; }
inline constexpr unsigned kAllModes = (1u << ProgramModes::kModes) - 1;

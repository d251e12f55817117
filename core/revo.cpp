// Rotation: turns every position of the NC file about an axis parallel to +X,
// +Y or +Z through the typed origin, clockwise by the typed angle times the
// copy number, together with its plane codes, arc directions and cutter
// compensation sides.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/block.h"
#include "core/ncline.h"
#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

const FrameKind kRotation{"rm", "rc", 20, 21};

constexpr unsigned kAllAxes = 1u << kX | 1u << kY | 1u << kZ;

// Whether a macro statement stops the program with a message (#3006 = ...),
// as M00 does: the operator may move the tool.
bool StopsWithMessage(const std::string& line) {
    const std::size_t at = line.find("#3006");
    return at != std::string::npos && (at + 5 == line.size() || line[at + 5] < '0' || line[at + 5] > '9');
}

// The holes a drilling cycle's line makes, each a displacement further in
// G91: its K (L on older controllers), 1 without; -1 where it is no whole
// number (a variable).
int CycleRepeats(const std::string& line, std::size_t from) {
    std::size_t k = std::string::npos, l = std::string::npos;
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == '(' || line[i] == ';')
            i = RemarkEnd(line, i) - 1;
        else if (line[i] == 'K' && k == std::string::npos)
            k = i;
        else if (line[i] == 'L' && l == std::string::npos)
            l = i;
    }
    const std::size_t at = k != std::string::npos ? k : l;
    if (at == std::string::npos) return 1;
    std::size_t end;
    return CodeAt(line, at, &end);
}

// Index past the sequence number (N and its digits) that opens the line's
// words at from, and the blanks behind it; from when there is none.
std::size_t PastSequenceNumber(const std::string& line, std::size_t from) {
    std::size_t i = from;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size() || line[i] != 'N') return from;
    for (++i; i < line.size() && ((line[i] >= '0' && line[i] <= '9') || line[i] == ' '); ++i) {
    }
    return i;
}

// Appends line from index from on without its plane and motion codes (G17
// to G19, G00 to G03), remarks as they stand.
void AppendWithoutModeCodes(std::string& out, const std::string& line, std::size_t from) {
    for (std::size_t i = from; i < line.size();) {
        if (line[i] == '(' || line[i] == ';') {
            const std::size_t end = RemarkEnd(line, i);
            out.append(line, i, end - i);
            i = end;
            continue;
        }
        if (line[i] == 'G') {
            std::size_t end;
            const int code = CodeAt(line, i, &end);
            if ((code >= 17 && code <= 19) || (code >= 0 && code <= 3)) {
                i = end;
                continue;
            }
        }
        out += line[i++];
    }
}

// Quarter turns of the counter-clockwise turn, as bits.
enum Quarter : unsigned char { kOff = 0, k90 = 1, k180 = 2, k270 = 4 };

// What a rotation axis selects. A pair turned counter-clockwise in its own
// (first, second) frame is turned right-handedly about the axis.
struct AxisRow {
    Word first, second;              // position pair
    Word centreFirst, centreSecond;  // arc-centre pair
    int axisPlane;                   // the plane across the axis, never converted
    int converted[2];                // converted into each other at 90 and 270
    // Per input plane G17, G18, G19: the turns that carry the plane's positive
    // normal onto the negative normal of the plane it is written in. There an
    // arc's sense, seen from the written plane, is reversed, so G02 and G03,
    // and G41 and G42, are exchanged.
    unsigned char exchanged[3];
    const char* planeRule;  // refusal of another plane at a turn off the quarters
};

constexpr AxisRow kAxes[] = {
    {kY, kZ, kJ, kK, 19, {17, 18}, {k90 | k180, k180 | k270, kOff}, "G19以外は90度刻みにして下さい"},
    {kZ, kX, kK, kI, 18, {17, 19}, {k180 | k270, kOff, k90 | k180}, "G18以外は90度刻みにして下さい"},
    {kX, kY, kI, kJ, 17, {18, 19}, {kOff, k90 | k180, k180 | k270}, "G17以外は90度刻みにして下さい"},
};

// The counter-clockwise turn in degrees, from 0 up to a whole turn, for a
// clockwise angle taken n times; 0 when it lies within half a thousandth of a
// degree of nothing or of a whole turn, and for an angle beyond any number.
double TurnDegrees(double angle, int n) {
    double t = n * -angle;
    if (!std::isfinite(t)) return 0;
    t = std::fmod(t, 360.0);
    if (t < 0) t += 360.0;
    const long thousandths = Adjust(t);
    return thousandths == 0 || thousandths == 360000 ? 0 : t;
}

// The quarter turn that a turn in radians counts as, to thousandths of a radian.
Quarter QuarterOf(double turn) {
    switch (Adjust(turn)) {
    case 1571: return k90;
    case 3142: return k180;
    case 4712: return k270;
    default: return kOff;
    }
}

// The state that lasts from line to line, beside the program's modes.
struct Modes {
    bool planePending = true;  // the starting G17 goes in front of the first coordinates
    bool motionPending = false;
    int writtenMotion = 0;     // the motion in force in the written program
    double position[3] = {};   // where the input program stands, from the program origin
    // position is where it stands whichever way things went: not before the
    // program names the axis, where the tool stands wherever it was left.
    bool known[3] = {false, false, false};
    // The program has moved the tool along the axis to a place of its work
    // coordinates, since its start or the machine last put it at one of its
    // own (a return to the machine, the tool change position).
    bool placed[3] = {false, false, false};
    // Not placed, and a subprogram or a macro, or the caller of a subprogram
    // kept in the file, may have moved the tool along the axis since G92 set
    // its coordinates at a place of the machine: it stands at a turned place
    // or at one of the machine.
    bool unknown[3] = {false, false, false};
    bool setByG92[3] = {false, false, false};  // since the start or the machine
    std::optional<long> written[3];      // the output's last written micrometres, when known
    IncrementalRun runs[3];              // displacements written since the last position
};

// A run of optional blocks in progress: its skip level, the state and the
// program's motion and plane before it.
struct OptionalRun {
    int level;
    Modes modes;
    int motion, plane;
};

class Rotation : public LineRewriter {
public:
    explicit Rotation(int index) : copyNumber_(index + 1) {}

    bool readParameters() override {
        WSCbase* const fields[3] = {newvifi_016, newvifi_017, newvifi_018};
        double angle;
        if (!AxisFieldNumbers(fields, kTitleOrigin, FieldRule::EmptyIsZero, origin_) ||
            !FieldNumber(newvifi_050, kTitleAngle, FieldRule::Number, &angle))
            return false;
        const unsigned long axis = newradi_022->getProperty("value").toULong();
        axis_ = axis >= 1 && axis <= 3 ? &kAxes[axis - 1] : nullptr;
        turn_ = TurnBy(Radian(TurnDegrees(angle, copyNumber_)));
        quarter_ = QuarterOf(turn_.angle);
        return true;
    }

    int rewrite(strpoint& sp, TextFile& out) override {
        // No turn: the work file repeats the input, and no line counts.
        if (turn_.angle == 0) {
            out.write(sp.line);
            return 0;
        }
        const LineKind kind = ClassifyLine(sp.line);
        if (!AcceptLine(kind, sp.line, {{68, 51, 511}, true, true})) return -1;
        // An offset that lengthens or shortens each axis word, a zero word
        // too, turns with no pair of words.
        if (kind.positionOffset) {
            MBoxError(kErrPositionOffset, "工具位置オフセット(G45～G48)の指令は、回転ではできません。");
            return -1;
        }
        // A run of optional blocks of one skip level runs or is skipped
        // whole: what it changed is weighed where it ends against the state
        // before it.
        const int level = kind.optional ? kind.skipLevel : 0;
        if (run_ && run_->level != level) {
            if (!afterOptional(*run_)) return -1;
            run_.reset();
        }
        if (level != 0 && !run_) run_ = OptionalRun{level, modes_, program_.motion(), program_.plane()};
        // A macro statement moves nothing; a stop with a message is a stop.
        if (kind.statement != Statement::kNone) {
            program_.take(kind);
            if (StopsWithMessage(sp.line)) loseWritten(kAllAxes);
            out.write(sp.line);
            return 0;
        }
        // A program that follows one that put the tool at places (a
        // subprogram kept in the same file) starts where its caller put the
        // tool, on the turned path.
        if (kind.programNumber && placedOnce_) placeAll();
        // A work offset selected, or the tool length offset changed, puts the
        // tool at other coordinates, in the input program and the written one.
        if (kind.workOffset) lose(kAllAxes);
        if (kind.toolLength) lose(1u << kZ);
        // A move referred to the machine and offset data (G10, G22, G50.1)
        // are copied as written; where the axes they name then stand in work
        // coordinates is not known.
        if (kind.machine || kind.offsetData) {
            // A rotary axis sent to a machine position stands turned there.
            if (kind.machine && RotaryAxesTurned(sp.line, kind.body) != 0 && RefuseRotaryAxis()) return -1;
            program_.take(kind);
            waitCodes(kind);
            if (kind.machine)
                forget(kind.axes);
            else
                lose(kind.axes);
            out.write(sp.line);
            return 0;
        }
        if (kind.localOrigin) return moveLocalOrigin(sp, kind, out);
        const unsigned named = program_.take(kind);
        const WordLetters letters{kind.body, kind.dwell, program_.cycle()};
        NcBlock b;
        if (ReadBlock(sp, b, letters, true) < 0) return -1;
        if (refusesOtherAxes(b, kind)) return -1;
        // A line without words is copied; its codes wait for the next words.
        // An optional block is always written anew, its codes on it.
        const bool bare = !b.hasWords() && b.otherCount == 0;
        const ToolMoves moves = b.names('M') ? MCodesOf(sp.line, kind.body) : ToolMoves{};
        if (moves.jumps) {
            RefuseJump();
            return -1;
        }
        if (bare && !kind.optional) {
            waitCodes(kind);
            // A subprogram runs in the plane and motion the program has set:
            // the codes waiting go on the line that calls it, behind its
            // sequence number, in place of the line's own.
            if (moves.calls && (modes_.planePending || modes_.motionPending)) {
                const std::size_t at = PastSequenceNumber(sp.line, kind.body);
                line_.assign(sp.line, 0, at);
                writePending(line_);
                AppendWithoutModeCodes(line_, sp.line, at);
                out.write(line_);
            } else {
                out.write(sp.line);
            }
            leave(moves, kind);
            return 0;
        }
        if (!bare && !check(b, named)) return -1;
        if (kind.motion >= 0) modes_.motionPending = true;
        if (kind.plane) modes_.planePending = true;
        takePositions(b, kind, sp.line);
        if (!turn(b, kind)) return -1;
        line_.clear();
        write(sp.line, letters, b, kind);
        leave(moves, kind);
        // A skip (G31) ends where the probe touches: the tool stands where
        // the written program moved it, but the axes it names at coordinates
        // no word names, and the written ones along all it moved (both of
        // the turned pair where it moved along either).
        if (kind.skip) {
            lose(kind.axes);
            loseWritten(pairOf(kind.axes));
        }
        out.write(line_);
        return 1;
    }

private:
    // The checks of a line with words or other codes; false after the box
    // that refuses it.
    bool check(const NcBlock& b, unsigned named) const {
        if (b.hasWords() && !program_.need(kAllModes & ~named)) return false;
        if (b.hasCentres() && program_.absoluteCentres()) {
            RefuseAbsoluteCentres();
            return false;
        }
        if (axis_ && program_.cycle() && program_.plane() != axis_->axisPlane) {
            MBoxError(kErrCycleAxis, "固定サイクル(G73～G89)は穴あけ軸(G17ではZ)のまわりにしか回転できません。");
            return false;
        }
        // Off the quarter turns no other plane has a code to be written in,
        // whether its code is still to be written or not.
        if (axis_ && quarter_ == kOff && program_.plane() != axis_->axisPlane) {
            MBox(axis_->planeRule);
            return false;
        }
        return true;
    }

    // The codes of a line copied as it stands: written again in front of
    // the next coordinates. The copy itself sets the written motion.
    void waitCodes(const LineKind& kind) {
        if (kind.optional) return;
        if (kind.motion >= 0) {
            modes_.motionPending = true;
            modes_.writtenMotion = kind.motion;
        }
        if (kind.plane) modes_.planePending = true;
    }

    // The coordinates of these axes (bits) are no longer known, in the
    // input program nor in the written one; the tool still stands where the
    // written program put it, on the turned path (a work offset or a local
    // origin changes its coordinates, not its place; a subprogram of the
    // program is turned alike).
    void lose(unsigned axes) {
        for (int a = kX; a <= kZ; ++a)
            if (axes >> a & 1) modes_.known[a] = false;
        loseWritten(axes);
    }
    // The written program's coordinates of these axes are no longer known.
    void loseWritten(unsigned axes) {
        for (int a = kX; a <= kZ; ++a)
            if (axes >> a & 1) {
                modes_.written[a].reset();
                modes_.runs[a].reset();
            }
    }
    // As lose, and the tool no longer stands at a place of the work
    // coordinates along them: the machine put it at one of its own (a
    // return to the machine, the tool change position).
    void forget(unsigned axes) {
        lose(axes);
        for (int a = kX; a <= kZ; ++a)
            if (axes >> a & 1) modes_.placed[a] = modes_.unknown[a] = modes_.setByG92[a] = false;
    }

    // The tool stands at places of the program along every axis.
    void placeAll() {
        for (int a = kX; a <= kZ; ++a) {
            modes_.placed[a] = true;
            modes_.unknown[a] = false;
        }
    }

    // Whether the line names U, V or W parallel to the turned pair, or a
    // rotary axis turned off 0 (a local origin's too), after the box. A
    // wire's taper angle stays with the path, which the turn leaves.
    bool refusesOtherAxes(const NcBlock& b, const LineKind& kind) const {
        if (!b.namesOtherAxes()) return false;
        if (RefuseParallelAxes(b.parallel(), turnedAxes(), kind)) return true;
        return b.rotaryTurned != 0 && !kind.wireTaper && RefuseRotaryAxis();
    }

    // The axes of the turned pair (bits), none without a turn.
    unsigned turnedAxes() const { return axis_ ? 1u << axis_->first | 1u << axis_->second : 0; }

    // The axes (bits) with, where they hold either axis of the turned pair,
    // both: a move along either goes along both when written.
    unsigned pairOf(unsigned axes) const {
        const unsigned pair = turnedAxes();
        return axes & pair ? axes | pair : axes;
    }

    // Where the tool stands after the line's M codes and macro call. A tool
    // change takes Z to the change position, and may move the other axes on
    // the way (a tool rack): the written program names all three again, the
    // input's Z is filled from nothing. After a subprogram, a macro (G65) or
    // the end of a program the tool stands where no word of this program
    // says; what follows the end runs only where it is called, from a place
    // of the program. After a stop the next position is written whole, as
    // the program may bring the tool back to where the operator found it;
    // so is every position while G66 calls a macro after each move, which
    // may go elsewhere before it returns, and so that no repeated position,
    // a call, is dropped.
    void leave(const ToolMoves& m, const LineKind& kind) {
        if (m.change) {
            forget(1u << kZ);  // the tool change position is a place of the machine
            for (auto& w : modes_.written) w.reset();
        }
        const bool called = m.calls || (kind.macroCall && kind.modalCall < 0);
        if (m.elsewhere || called) lose(kAllAxes);
        const bool ends = m.ends && !kind.optional;
        if (ends && placedOnce_) placeAll();
        if (called || ends)
            for (int a = kX; a <= kZ; ++a) modes_.unknown[a] = modes_.setByG92[a] && !modes_.placed[a];
        if (kind.modalCall == 1 || (kind.modalCall == 0 && !kind.optional)) modalCall_ = kind.modalCall == 1;
        if (m.stop || modalCall_) loseWritten(kAllAxes);
    }

    // G52 moves the origin of the local coordinates by a vector, which is
    // turned as a displacement is, about no origin; a pair of which it names
    // one axis is refused, since the other's part of the vector is not known.
    // Its codes wait for the next coordinates, and where the tool stands in
    // the new local coordinates is not known.
    int moveLocalOrigin(strpoint& sp, const LineKind& kind, TextFile& out) {
        program_.take(kind);
        waitCodes(kind);
        const WordLetters letters{kind.body, false, false};
        NcBlock b;
        if (ReadBlock(sp, b, letters, true) < 0) return -1;
        if (refusesOtherAxes(b, kind)) return -1;
        if (axis_ && b.has(axis_->first) != b.has(axis_->second)) {
            MBoxError(kErrLocalOriginPair, "G52(ローカル座標系)の行は、回転面の二軸を両方指令してください。");
            return -1;
        }
        if (axis_) turnPair(b, axis_->first, axis_->second, false);
        if (!AdjustBlock(b)) return -1;
        lose(kAllAxes);
        line_.clear();
        WriteBlock(sp.line, letters, line_, [&](Group g) {
            if (g == Group::G)
                for (int k = 0; k < b.otherCount; ++k) AppendCode(line_, b.other[k], false);
            else
                AppendWords(line_, b, g == Group::XYZ ? kX : g == Group::IJK ? kI : kR);
        });
        out.write(line_);
        return 1;
    }

    // Whether the line's positions are absolute: under G90, and G92's always.
    bool absolute(const LineKind& kind) const { return program_.distance() != 91 || kind.setsPosition; }

    void takePositions(const NcBlock& b, const LineKind& kind, const std::string& line) {
        // An incremental drilling cycle goes one displacement further for
        // each hole it repeats.
        const int holes = !absolute(kind) && program_.cycle() ? CycleRepeats(line, kind.body) : 1;
        for (int a = kX; a <= kZ; ++a) {
            if (!b.has(a)) continue;
            if (!absolute(kind)) {
                modes_.position[a] += b.value[a] * holes;
                if (holes < 0) modes_.known[a] = false;
            } else {
                modes_.position[a] = b.value[a];
                modes_.known[a] = true;
                modes_.placed[a] = modes_.placed[a] || !kind.setsPosition;
                modes_.unknown[a] = modes_.unknown[a] && !modes_.placed[a];
                modes_.setByG92[a] = modes_.setByG92[a] || kind.setsPosition;
                placedOnce_ = placedOnce_ || modes_.placed[a];
            }
        }
    }

    // After a run of optional blocks, which the controller may skip: what is
    // known is what both ways agree on, and the codes waiting before it wait
    // on for the next line, which runs either way. False after the box when
    // a code waiting before it would have to be written changed.
    bool afterOptional(const OptionalRun& run) {
        const Modes& before = run.modes;
        for (int a = kX; a <= kZ; ++a) {
            modes_.known[a] = before.known[a] && modes_.known[a] && modes_.position[a] == before.position[a];
            modes_.placed[a] = before.placed[a] && modes_.placed[a];
            modes_.unknown[a] = (before.unknown[a] || modes_.unknown[a]) && !modes_.placed[a];
            modes_.setByG92[a] = before.setByG92[a] || modes_.setByG92[a];
            if (modes_.written[a] != before.written[a]) modes_.written[a].reset();
        }
        if ((before.motionPending && program_.motion() != run.motion) ||
            (before.planePending && program_.plane() != run.plane))
            return RefuseOptionalMode();
        modes_.motionPending = modes_.motionPending || before.motionPending;
        modes_.planePending = modes_.planePending || before.planePending;
        return true;
    }

    // Turns the block in place and sets its micrometres: positions about the
    // origin (absolute) or as displacements (incremental), unless kept as
    // read, and centres as vectors; words that repeat the last written
    // value are dropped unless kept. False after a box.
    bool turn(NcBlock& b, const LineKind& kind) {
        const bool absolute = this->absolute(kind);
        // G92 names where the tool stands. Where the program has not yet put
        // it anywhere across the axis, that is a place of the machine, which
        // the rotation leaves: the words are written as read, and the program
        // is turned about the origin in the coordinates they set.
        const bool keepPositions =
            kind.setsPosition && axis_ && !modes_.placed[axis_->first] && !modes_.placed[axis_->second];
        if (axis_ && (b.has(axis_->first) || b.has(axis_->second))) {
            const Word first = axis_->first, second = axis_->second;
            bool& placedFirst = modes_.placed[first];
            bool& placedSecond = modes_.placed[second];
            // G92 that names the origin, which the turn leaves where it is.
            const bool namesOrigin = kind.setsPosition && b.has(first) && b.has(second) &&
                                     b.value[first] == origin_[first] && b.value[second] == origin_[second];
            if (kind.setsPosition && !namesOrigin && (modes_.unknown[first] || modes_.unknown[second])) {
                RefuseCalledPlace();
                return false;
            }
            if (!absolute) {
                // A displacement turned about where the tool stands reaches
                // the turned path only from a place the written program turned.
                if (!(placedFirst && placedSecond) && (b.value[first] != 0 || b.value[second] != 0)) {
                    RefuseUnplacedIncrement();
                    return false;
                }
            } else if (!kind.setsPosition || (keepPositions && namesOrigin)) {
                // A position written turned puts the tool on the turned path
                // along both axes of the pair, the one filled in as well; so
                // does G92 that names the origin where the tool stands,
                // which the turn leaves where it is.
                placedFirst = placedSecond = true;
                modes_.unknown[first] = modes_.unknown[second] = false;
            }
        }
        if (axis_) {
            if (!keepPositions && !turnPair(b, axis_->first, axis_->second, absolute)) return false;
            turnPair(b, axis_->centreFirst, axis_->centreSecond, false);
        }
        // The axis along the turn keeps its position, taken about the origin
        // and back as the turned ones are.
        if (absolute)
            for (int a = kX; a <= kZ; ++a)
                if (b.has(a) && (!axis_ || (a != axis_->first && a != axis_->second)))
                    b.value[a] = (modes_.position[a] - origin_[a]) + origin_[a];
        if (!AdjustBlock(b)) return false;

        // Every word of a drilling cycle's line stays: the line drills a
        // hole; and every word of G92, which names the coordinates.
        const bool keepRepeats = kind.setsPosition || program_.cycle();
        for (int a = kX; a <= kZ; ++a) {
            if (!absolute) {
                // A displacement is never a repeat, and after one the output's
                // position is no longer known to the micrometre. Along a run
                // of them the rounding does not add up; a cycle's holes
                // (which K repeats) and an optional block, which may not run,
                // keep their own and stay out of the run.
                modes_.written[a].reset();
                if (b.has(a) && !program_.cycle() && !kind.optional) b.um[a] = modes_.runs[a].next(b.value[a]);
            } else if (b.has(a)) {
                modes_.runs[a].reset();
                const bool repeat = modes_.written[a] == b.um[a];
                modes_.written[a] = b.um[a];
                if (repeat && !keepRepeats) b.clear(a);
            }
        }
        if (absolute)
            for (int c = kI; c <= kK; ++c)
                if (b.um[c] == 0) b.clear(c);
        // A line that goes on in an arc motion gets its code when the written
        // program's motion is not the one it needs here.
        if (b.moves() && program_.arc() && writtenMotion() != modes_.writtenMotion) modes_.motionPending = true;
        return true;
    }

    // Turns a pair. Absolute positions are turned about the origin (an absent
    // axis where the program stands); the others as they were read. False
    // after the box when an absent axis stands where nothing tells.
    bool turnPair(NcBlock& b, Word first, Word second, bool absolute) {
        if (!b.has(first) && !b.has(second)) return true;
        if (absolute && !(b.has(first) && b.has(second)) && !modes_.known[b.has(first) ? second : first]) {
            MBoxError(kErrUnknownPosition,
                      "位置が分からない軸を補えないため、回転できません。\n"
                      "・プログラムの最初の移動と、G28/G30/G53/G10/G52、スキップ(G31)、ワーク座標系(G54～G59)、"
                      "工具長補正(G43/G44/G49)、工具交換(M06)、サブプログラム(M98/M99)、"
                      "ブロックスキップ(/)の行の後は、回転面の二軸を両方指令してください。");
            return false;
        }
        const double ox = absolute ? origin_[first] : 0, oy = absolute ? origin_[second] : 0;
        const double x = absolute ? modes_.position[first] - ox : b.value[first];
        const double y = absolute ? modes_.position[second] - oy : b.value[second];
        const point p = TurnedPair(x, y, turn_, ox, oy);
        b.value[first] = p.x;
        b.value[second] = p.y;
        b.set(first);
        b.set(second);
        return true;
    }

    // The code in which the input plane is written.
    int writtenPlane() const {
        const int plane = program_.plane();
        if (!axis_ || !(quarter_ & (k90 | k270)) || plane == axis_->axisPlane) return plane;
        return plane == axis_->converted[0] ? axis_->converted[1] : axis_->converted[0];
    }

    // Whether arcs of the input plane turn the other way when written.
    bool exchanged() const { return axis_ && (axis_->exchanged[program_.plane() - 17] & quarter_); }
    // The code in which the input motion is written.
    int writtenMotion() const { return WrittenMotion(program_.motion(), exchanged()); }

    // Writes the codes waiting to be written.
    void writePending(std::string& out) {
        if (modes_.planePending) AppendModeCode(out, writtenPlane());
        if (modes_.motionPending) {
            modes_.writtenMotion = writtenMotion();
            AppendMotion(out, modes_.writtenMotion);
        }
        modes_.planePending = modes_.motionPending = false;
    }

    // Writes the line; the codes waiting go in front of its first words, or,
    // on an optional block without words, behind its other G codes, and on a
    // line that starts cutter compensation without words, in front of them.
    // On a line that names a drilling cycle they keep their order to it,
    // since a motion code ends a cycle named before it: in front of its G
    // codes when the cycle is in force after the line, else behind them on
    // the line.
    void write(const std::string& line, const WordLetters& letters, const NcBlock& b, const LineKind& kind) {
        std::string& out = line_;
        const bool swap = exchanged();
        const bool words = b.hasWords();
        // Cutter compensation starts in the plane in force on its line: a
        // plane code waiting must not come after it.
        const bool startsCompensation =
            std::any_of(b.other, b.other + b.otherCount, [](double g) { return g == 41 || g == 42; });
        const bool before = (kind.namesCycle && kind.cycle == 1) || (startsCompensation && !words);
        // A line that moves only rotary axes (an index to 0) moves in the
        // motion waiting, which goes behind its codes.
        const bool rotaryOnly = !words && (b.names('A') || b.names('B') || b.names('C'));
        const bool behind = (kind.optional && !words) || (kind.namesCycle && kind.cycle == 0) || rotaryOnly;
        auto pending = [&] { writePending(out); };
        WriteBlock(line, letters, out, [&](Group g) {
            switch (g) {
            case Group::G:
                if (before) pending();
                for (int k = 0; k < b.otherCount; ++k) AppendCode(out, b.other[k], swap);
                if (behind) pending();
                break;
            case Group::XYZ:
                if (!behind) pending();
                AppendWords(out, b, kX);
                break;
            case Group::IJK:
                if (!behind) pending();
                AppendWords(out, b, kI);
                break;
            case Group::R:
                if (!behind) pending();
                AppendWords(out, b, kR);
                break;
            }
        });
    }

    const int copyNumber_;
    double origin_[3] = {};
    const AxisRow* axis_ = nullptr;
    Turn turn_;
    Quarter quarter_ = kOff;
    ProgramModes program_;  // G90, G17 and G00 at the start of every run
    Modes modes_;
    std::optional<OptionalRun> run_;  // the run of optional blocks in progress
    bool placedOnce_ = false;  // the program has put the tool at a place
    bool modalCall_ = false;   // G66 in force: a macro is called after every move
    std::string line_;  // the line written anew
};

}  // namespace

// Writes the rotated NC file of the path field (move mode "rm", copy n "rc").
// 1 when complete; -1 after a reported failure, its work file removed.
int RevoCpy(int index, int mode) {
    Rotation rotation(index);
    return RunFrame(kRotation, index, mode, rotation);
}

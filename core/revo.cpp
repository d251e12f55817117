// Rotation: turns every position of the NC file about an axis parallel to +X,
// +Y or +Z through the typed origin, clockwise by the typed angle times the
// copy number, together with its plane codes, arc directions and cutter
// compensation sides.
#include <cmath>
#include <optional>

#include "core/block.h"
#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

const FrameKind kRotation{"rm", "rc", 20, 21};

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

// The state that lasts from line to line.
struct Modes {
    int distance = 90;
    int plane = 17;   // the plane of the input program: the last G17, G18 or G19 read
    int motion = 0;   // the last G00..G03 read
    bool planePending = true;  // the starting G17 goes in front of the first coordinates
    bool motionPending = false;
    double position[3] = {};  // where the input program stands, from the program origin
    std::optional<long> written[3];  // the output's last written micrometres, when known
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
        turn_ = Radian(TurnDegrees(angle, copyNumber_));
        quarter_ = QuarterOf(turn_);
        return true;
    }

    int rewrite(strpoint& sp, TextFile& out) override {
        // No turn: the work file repeats the input, and no line counts.
        if (turn_ == 0) {
            out.write(sp.line);
            return 0;
        }
        NcBlock b;
        if (ReadBlock(sp, b, true) < 0) return -1;
        takeModes(b);
        // A line without words is copied; its codes wait for the next words.
        if (!b.hasWords() && b.otherCount == 0) {
            out.write(sp.line);
            return 0;
        }
        // Off the quarter turns no other plane has a code to be written in,
        // whether its code is still to be written or not.
        if (axis_ && quarter_ == kOff && modes_.plane != axis_->axisPlane) {
            MBox(axis_->planeRule);
            return -1;
        }
        if (!turn(b)) return -1;
        line_.clear();
        write(sp.line, b);
        out.write(line_);
        return 1;
    }

private:
    void takeModes(const NcBlock& b) {
        if (b.motion >= 0) {
            modes_.motion = b.motion;
            modes_.motionPending = true;
        }
        if (b.plane >= 0) {
            modes_.plane = b.plane;
            modes_.planePending = true;
        }
        if (b.distance >= 0) modes_.distance = b.distance;
        for (int a = kX; a <= kZ; ++a)
            if (b.has(a))
                modes_.position[a] = modes_.distance == 91 ? modes_.position[a] + b.value[a] : b.value[a];
    }

    // Turns the block in place and sets its micrometres: positions about the
    // origin (absolute) or as displacements (incremental), centres as vectors.
    bool turn(NcBlock& b) {
        const bool absolute = modes_.distance != 91;
        if (axis_) {
            turnPair(b, axis_->first, axis_->second, absolute);
            turnPair(b, axis_->centreFirst, axis_->centreSecond, false);
        }
        // The axis along the turn keeps its position, taken about the origin
        // and back as the turned ones are.
        if (absolute)
            for (int a = kX; a <= kZ; ++a)
                if (b.has(a) && (!axis_ || (a != axis_->first && a != axis_->second)))
                    b.value[a] = (modes_.position[a] - origin_[a]) + origin_[a];
        if (!AdjustBlock(b)) return false;

        for (int a = kX; a <= kZ; ++a) {
            if (!absolute) {
                // A displacement is never a repeat, and after one the output's
                // position is no longer known to the micrometre.
                modes_.written[a].reset();
            } else if (b.has(a)) {
                const bool repeat = modes_.written[a] == b.um[a];
                modes_.written[a] = b.um[a];
                if (repeat) b.clear(a);
            }
        }
        if (absolute)
            for (int c = kI; c <= kK; ++c)
                if (b.um[c] == 0) b.clear(c);
        return true;
    }

    // Turns a pair. Absolute positions are turned about the origin (an absent
    // axis where the program stands); the others as they were read.
    void turnPair(NcBlock& b, Word first, Word second, bool absolute) const {
        if (!b.has(first) && !b.has(second)) return;
        const double ox = absolute ? origin_[first] : 0, oy = absolute ? origin_[second] : 0;
        const double x = absolute ? modes_.position[first] - ox : b.value[first];
        const double y = absolute ? modes_.position[second] - oy : b.value[second];
        const point p = CePoint(x, y, turn_);
        b.value[first] = p.x + ox;
        b.value[second] = p.y + oy;
        b.set(first);
        b.set(second);
    }

    // The code in which the input plane is written.
    int writtenPlane() const {
        const int plane = modes_.plane;
        if (!axis_ || !(quarter_ & (k90 | k270)) || plane == axis_->axisPlane) return plane;
        return plane == axis_->converted[0] ? axis_->converted[1] : axis_->converted[0];
    }

    void write(const std::string& line, const NcBlock& b) {
        std::string& out = line_;
        const bool exchanged = axis_ && (axis_->exchanged[modes_.plane - 17] & quarter_);
        auto pending = [&] {
            if (modes_.planePending) AppendModeCode(out, writtenPlane());
            if (modes_.motionPending) {
                const int m = modes_.motion;
                AppendMotion(out, exchanged && m >= 2 ? 5 - m : m);
            }
            modes_.planePending = modes_.motionPending = false;
        };
        WriteBlock(line, out, [&](Group g) {
            switch (g) {
            case Group::G:
                for (int k = 0; k < b.otherCount; ++k) AppendCode(out, b.other[k], exchanged);
                break;
            case Group::XYZ:
                pending();
                AppendWords(out, b, kX);
                break;
            case Group::IJK:
                pending();
                AppendWords(out, b, kI);
                break;
            }
        });
    }

    const int copyNumber_;
    double origin_[3] = {};
    const AxisRow* axis_ = nullptr;
    double turn_ = 0;
    Quarter quarter_ = kOff;
    Modes modes_;
    std::string line_;  // the line written anew
};

}  // namespace

// Writes the rotated NC file of the path field (move mode "rm", copy n "rc").
// 1 when complete; -1 after a reported failure, its work file removed.
int RevoCpy(int index, int mode) {
    Rotation rotation(index);
    return RunFrame(kRotation, index, mode, rotation);
}

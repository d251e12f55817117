// Unit and scale change: every X, Y, Z, I, J, K and R word is multiplied by
// the factor of its axis and written anew where it stands, as whole
// micrometres or as millimetres with three decimals. Times 25.4 on every
// axis converts a program in inches (G20) to millimetres (G21); any other
// factors refuse it.
#include <cmath>

#include "core/ncline.h"
#include "core/qv.h"

namespace {

// The letters of the words the change may scale, and G.
constexpr WordBytes kScaleBytes = MakeWordBytes("GXYZUVWIJKRQC");

// The frame commands the scale change refuses (LineKind::frame) besides
// those every transformation refuses, with the same factor on every axis
// and without.
constexpr std::initializer_list<int> kUniformRefused = {};
constexpr std::initializer_list<int> kUnequalRefused = {68};

// Per plane (G17, G18, G19): the two factors that an arc needs equal, the
// factor of R, and the refusal when they differ.
struct PlaneRule {
    int first, second, radius;
    int error;
    const char* body;
};
constexpr PlaneRule kPlaneRules[3] = {
    {0, 1, 0, 42, "G17場合はXとYの倍率を同じにしてください。"},
    {0, 2, 2, 43, "G18場合はXとZの倍率を同じにしてください。"},
    {1, 2, 2, 44, "G19場合はYとZの倍率を同じにしてください。"},
};

// How a word is scaled: by the factor of its axis (a length along it), by
// the factor's magnitude (a radius or a depth), or not at all (a count, a
// time, a position referred to the machine, an angle or a factor).
struct Scaling {
    enum Kind { kNone, kSigned, kMagnitude } kind = kNone;
    int axis = 0;
    bool arc = false;  // under the arc factor rule
};

class ScaleRewriter : public LineRewriter {
public:
    ScaleRewriter(int format, point factors)
        : micrometres_(format == 0),
          factor_{factors.x, factors.y, factors.z},
          equal_(factors.x == factors.y && factors.y == factors.z),
          negative_(factors.x < 0 || factors.y < 0 || factors.z < 0),
          fromInches_(equal_ && factors.x == 25.4) {}

    bool readParameters() override { return true; }  // the caller passes the factors

    int rewrite(strpoint& sp, TextFile& out) override {
        using M = ProgramModes;
        const std::string& s = sp.line;
        const LineKind kind = ClassifyLine(s);
        // A rotated frame scales with the program only where every axis has
        // the same factor.
        if (!AcceptLine(kind, s, {equal_ ? kUniformRefused : kUnequalRefused, true, false, fromInches_, true})) return -1;
        if (fromInches_ && kind.units != 0) {
            const bool inches = kind.units == 20;
            if (kind.optional && inches != inches_) {
                RefuseOptionalMode();
                return -1;
            }
            // A program that switches between inches and millimetres has
            // lengths of both kinds, which one factor cannot convert.
            if (units_ != 0 && kind.units != units_) {
                MBoxError(kErrMixedUnits, "G20(インチ)とG21(ミリメートル)の両方があるプログラムは変換できません。");
                return -1;
            }
            units_ = kind.units;
            inches_ = inches;
        }
        // The plane switches where its code stands (below); the other modes
        // hold for the whole line.
        LineKind whole = kind;
        whole.plane = 0;
        unsigned named = modes_.take(whole);
        // A factor that reverses the plane's sense reflects the path: a
        // wire's taper would lean to its other side.
        if (negative_ && TaperLeans(kind, s)) {
            if (!modes_.need(kModeBit(M::kPlane) & ~named)) return -1;
            if (reversesSense()) {
                RefuseWireTaper();
                return -1;
            }
        }
        placed_.take(kind, s);
        // A macro statement holds no word to scale: a length kept in a
        // variable stays as it is.
        if (kind.statement != Statement::kNone) {
            out.write(s);
            return 1;
        }
        // A return to the machine ends the runs of incremental moves along
        // the axes it names.
        for (int a = 0; a < 3; ++a)
            if (kind.machine && (kind.axes >> a & 1)) runs_[a].reset();
        // A remark is carried unread: no word or plane code in it counts.
        const bool edited = EditWords(s, kind.body, kScaleBytes, line_, [&](std::size_t i, auto& before) -> long {
            const char c = s[i];
            if (c == 'G') {
                // The code itself is copied like any other text, but for
                // G20: the converted program is in millimetres.
                std::size_t end;
                const int code = CodeAt(s, i, &end);
                if (code >= 17 && code <= 19) {
                    modes_.set(M::kPlane, code, kind.optional);
                    named |= kModeBit(M::kPlane);
                }
                // A negative factor on one axis of the plane reverses the
                // path's sense: the tool must stand on the other side of it.
                if ((code == 41 || code == 42) && negative_) {
                    if (!modes_.need(kModeBit(M::kPlane) & ~named)) return -1;
                    if (reversesSense()) {
                        PutMicrometres(before(), 'G', 83 - code);
                        return static_cast<long>(end);
                    }
                }
                if (code != 20 || !fromInches_) return 0;
                before() += "G21";
                return static_cast<long>(end);
            }
            // The modes a word's scaling depends on must be known.
            const bool cycleWord = c == 'R' || c == 'K' || c == 'Q' || c == 'I' || c == 'J';
            if (cycleWord && !modes_.need(kModeBit(M::kCycle) & ~named)) return -1;
            // G92 where the tool may stand at a scaled place or not (in
            // inches every length is converted alike) fits both only at 0,
            // which the scale leaves where it is.
            if (c >= 'X' && c <= 'Z' && placed_.unknown(c - 'X') && factor_[c - 'X'] != 1 && !inches_) {
                sp.pos = static_cast<int>(i);
                if (GetVal(&sp) == -1) return -1;
                if (sp.value != 0) {
                    RefuseCalledPlace();
                    return -1;
                }
                placed_.place(c - 'X');
            }
            const Scaling how = scalingOf(c, kind, i > 0 && s[i - 1] == ',');
            if (how.kind == Scaling::kNone) return 0;
            if ((how.arc || cycleWord) && !equal_ && !modes_.need(kModeBit(M::kPlane) & ~named)) return -1;
            // Along a run of incremental moves the rounding does not add up;
            // a cycle's holes (which K repeats) and an optional block, which
            // may not run, keep their own and stay out of the run; a position
            // ends the run.
            const bool axisWord = c >= 'X' && c <= 'Z' && !kind.machine && !kind.offsetData;
            const bool incremental = modes_.distance() == 91 && !kind.setsPosition;
            IncrementalRun* run =
                axisWord && incremental && !modes_.cycle() && !kind.optional ? &runs_[c - 'X'] : nullptr;
            if (axisWord && !incremental) runs_[c - 'X'].reset();
            sp.pos = static_cast<int>(i);
            if (!writeWord(sp, how, run, before)) return -1;
            if (c >= 'X' && c <= 'Z' && modes_.distance() == 90) placed_.moved(c - 'X');
            return sp.pos + 1;
        });
        if (!edited) return -1;
        out.write(line_);
        return 1;
    }

private:
    // Whether the factors of the plane in force have opposite signs.
    bool reversesSense() const {
        const PlaneRule& rule = kPlaneRules[modes_.plane() - 17];
        return (factor_[rule.first] < 0) != (factor_[rule.second] < 0);
    }

    // What the letter c is on a line of this kind, in the modes in force;
    // afterComma: it stands right behind a ",".
    Scaling scalingOf(char c, const LineKind& kind, bool afterComma) const {
        const PlaneRule& rule = kPlaneRules[modes_.plane() - 17];
        const int drilling = DrillingAxis(modes_.plane());
        const bool cycle = modes_.cycle();
        // Machine positions (G28, G30, G53) and offset data (G10, G43.1)
        // belong to the machine and its tools, which a scale leaves as they
        // are; in inches they are lengths to convert like any other.
        if ((kind.machine || kind.offsetData) && !inches_) return {};
        switch (c) {
            case 'X': case 'Y': case 'Z':
                // G92 at a place of the machine: a length only in inches.
                if (kind.dwell || (placed_.keeps(c - 'X') && !inches_)) return {};
                return {Scaling::kSigned, c - 'X', false};
            // Axes parallel to X, Y and Z (a lathe's incremental X and Z, a
            // wire's upper guide) are lengths along them; a dwell's U its time.
            case 'U': case 'V': case 'W':
                if (kind.dwell) return {};
                return {Scaling::kSigned, c - 'U', false};
            // On a G68 or G51 line I, J and K are a direction or factors,
            // and R of G68 is an angle. In a drilling cycle I and J are a
            // boring tool's shift away from the wall (G76, G87), whose
            // direction the spindle's orientation sets, as Q's.
            case 'I': case 'J':
                if (kind.frame == 68 || kind.frame == 51) return {};
                return cycle ? Scaling{Scaling::kMagnitude, c - 'I', false} : Scaling{Scaling::kSigned, c - 'I', true};
            case 'K':
                if (cycle || kind.frame == 68 || kind.frame == 51) return {};
                return {Scaling::kSigned, 2, true};
            // R is a level on the drilling axis in a cycle, else a radius
            // (",R" a corner's); R of G05.1 is a level of the machining
            // condition.
            case 'R':
                if (kind.frame == 68 || kind.conditionLevel) return {};
                return cycle ? Scaling{Scaling::kSigned, drilling, false} : Scaling{Scaling::kMagnitude, rule.radius, true};
            case 'Q': return cycle ? Scaling{Scaling::kMagnitude, drilling, false} : Scaling{};
            // ",C" is a chamfer's length in the plane; C alone an axis's angle.
            case 'C': return afterComma ? Scaling{Scaling::kMagnitude, rule.radius, true} : Scaling{};
            default: return {};
        }
    }

    // Reads the word whose letter is at sp.pos and writes it scaled behind
    // what before() writes; false after a box.
    // run: the axis's run of incremental moves the word continues, or none.
    template <class Before>
    bool writeWord(strpoint& sp, const Scaling& how, IncrementalRun* run, Before& before) {
        const char c = sp.line[static_cast<std::size_t>(sp.pos)];
        const PlaneRule& rule = kPlaneRules[modes_.plane() - 17];
        // Tested before the value is read, so the plane's refusal comes first.
        if (how.arc && factor_[rule.first] != factor_[rule.second]) {
            MBoxError(rule.error, rule.body);
            return false;
        }
        const int kind = GetVal(&sp);
        if (kind == -1) return false;
        const double f = how.kind == Scaling::kMagnitude ? std::fabs(factor_[how.axis]) : factor_[how.axis];
        // In inches a value without a decimal point counts ten-thousandths.
        const double v = (inches_ && kind == 0 ? sp.value / 10000 : WordMillimetres(sp, kind)) * f;
        if (!micrometres_) {
            PutMillimetres(before(), c, run ? static_cast<double>(run->next(v)) / 1000 : v);
            return true;
        }
        long um;
        if (!AdjustInRange(v, &um)) return false;
        PutMicrometres(before(), c, run ? run->next(v) : um);
        return true;
    }

    bool micrometres_;
    double factor_[3];
    bool equal_;           // all three factors alike: the plane changes nothing
    bool negative_;        // a factor below 0: a plane's sense may be reversed
    bool fromInches_;      // times 25.4: a program in inches becomes one in millimetres
    bool inches_ = false;  // G20 in force (only while converting from inches)
    int units_ = 0;        // the unit code named so far (20, 21; only while converting)
    ProgramModes modes_;   // G17 at the start of the call
    PlacedAxes placed_;    // G92 at a place of the machine is not scaled
    IncrementalRun runs_[3];  // incremental moves written since the last position
    std::string line_;     // the line written anew
};

}  // namespace

int Figure(int format, point factors, const char* tag) {
    const FrameKind kind{tag, "", 40, 41};
    ScaleRewriter scale(format, factors);
    return RunFrame(kind, 0, 0, scale);
}

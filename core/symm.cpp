// Mirror: reflects the NC file in the XY, ZX or YZ plane placed at the typed
// offset, exchanging arc directions and cutter compensation sides where the
// reflection reverses them.

#include "core/block.h"
#include "core/ncline.h"
#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

const FrameKind kMirror{"sm", "sc", 38, 39};

// What a mirror plane selects.
struct PlaneRow {
    Word reflected;  // the coordinate across the plane
    Word centre;     // the arc-centre word along it, which changes sign
    // The plane code that looks at the mirror plane itself: its arcs keep
    // their sense; in both other planes the reflection reverses it.
    int ownPlane;
};

constexpr PlaneRow kPlanes[] = {
    {kZ, kK, 17},  // XY
    {kY, kJ, 18},  // ZX
    {kX, kI, 19},  // YZ
};

class Mirror : public LineRewriter {
public:
    bool readParameters() override {
        if (!FieldNumber(newvifi_019, kTitleOffset, FieldRule::EmptyIsZero, &offset_)) return false;
        const unsigned long plane = newradi_004->getProperty("value").toULong();
        plane_ = plane >= 1 && plane <= 3 ? &kPlanes[plane - 1] : nullptr;
        return true;
    }

    int rewrite(strpoint& sp, TextFile& file) override {
        const LineKind kind = ClassifyLine(sp.line);
        if (!AcceptLine(kind, sp.line, {{68, 51, 511}, true, true})) return -1;
        // A taper stays on its side of the path, which the mirror reverses.
        if (TaperLeans(kind, sp.line)) {
            RefuseWireTaper();
            return -1;
        }
        const unsigned named = program_.take(kind);
        placed_.take(kind, sp.line);
        // A macro statement holds no word to reflect.
        if (kind.statement != Statement::kNone) {
            file.write(sp.line);
            return 1;
        }
        // A move referred to the machine and offset data (G10) are copied as
        // written. A motion code on such a line stays in force in the written
        // program as written, so a later line that goes on in an arc must
        // name the exchanged code again.
        if (kind.machine || kind.offsetData) {
            // A rotary axis sent to a machine position stands turned there.
            if (plane_ && kind.machine && (RotaryAxesTurned(sp.line, kind.body) & ~(1u << plane_->reflected)) != 0 &&
                RefuseRotaryAxis())
                return -1;
            if (kind.motion >= 0) writtenMotion_ = kind.motion;
            file.write(sp.line);
            return 1;
        }
        const WordLetters letters{kind.body, kind.dwell, program_.cycle()};
        NcBlock b;
        if (ReadBlock(sp, b, letters, false) < 0) return -1;
        if (plane_ && b.namesOtherAxes()) {
            if (RefuseParallelAxes(b.parallel(), 1u << plane_->reflected, kind)) return -1;
            // A turn about the reflected axis is the same in the mirror image.
            if ((b.rotaryTurned & ~(1u << plane_->reflected)) != 0 && RefuseRotaryAxis()) return -1;
        }
        // A line without words or G codes has nothing to reflect: it is
        // copied as it stands (a ":" program number, lower-case text).
        if (!b.hasWords() && b.otherCount == 0 && b.motion < 0 && b.plane < 0 && b.distance < 0) {
            file.write(sp.line);
            return 1;
        }
        if (b.hasWords() && !program_.need(kAllModes & ~named)) return -1;
        if (b.hasCentres() && program_.absoluteCentres()) {
            RefuseAbsoluteCentres();
            return -1;
        }
        // G92 names coordinates, absolute also under G91; where its word of
        // the reflected axis names a place of the machine, it stays. A place
        // on the mirror plane is its own image: G92 that names it there
        // puts the tool where both programs have it.
        const bool absolute = program_.distance() == 90 || kind.setsPosition;
        const bool keep = plane_ && placed_.keeps(plane_->reflected);
        bool onPlane = false;
        if (plane_ && kind.setsPosition && b.has(plane_->reflected)) {
            onPlane = b.value[plane_->reflected] == offset_;
            if (!onPlane && placed_.unknown(plane_->reflected)) {
                RefuseCalledPlace();
                return -1;
            }
        }
        if (absolute)
            for (int a = kX; a <= kZ; ++a)
                if (b.has(a)) placed_.moved(a);
        if (onPlane) placed_.place(plane_->reflected);
        if (plane_) {
            // A cycle's R is a level on its drilling axis, reflected with it.
            const bool levelReflected = DrillingAxis(program_.plane()) == plane_->reflected;
            for (const Word w : {plane_->reflected, kR}) {
                if (!b.has(w) || (w == kR ? !levelReflected : keep)) continue;
                // Displacements, and the local origin's vector (G52), turn
                // round without the plane's offset.
                double& v = b.value[w];
                if (w != kR && !absolute && !kind.localOrigin && v != 0 && !placed_.placed(w)) {
                    RefuseUnplacedIncrement();
                    return -1;
                }
                v = !absolute || kind.localOrigin ? -v : -v + 2 * offset_;
            }
            if (b.has(plane_->centre)) b.value[plane_->centre] = -b.value[plane_->centre];
        }
        if (!AdjustBlock(b)) return -1;

        // Seen from a plane that holds the reflected axis, arcs turn the other
        // way and the tool stands on the other side of the path.
        const bool exchanged = plane_ && program_.plane() != plane_->ownPlane;
        // The motion written: the line's own code at its G codes; for a line
        // that goes on in an arc motion, the code the written program needs
        // where the one in force is another, in front of its first words. A
        // G52 line moves no tool: its code waits for the next line that does.
        const bool own = b.motion >= 0;
        int motion = b.motion;
        const bool moves = b.moves() && !kind.localOrigin;
        if (!own && moves && program_.arc() && WrittenMotion(program_.motion(), exchanged) != writtenMotion_)
            motion = program_.motion();
        auto writeMotion = [&] {
            if (motion < 0) return;
            writtenMotion_ = WrittenMotion(motion, exchanged);
            AppendMotion(line_, writtenMotion_);
            motion = -1;
        };
        // A motion code that ends a drilling cycle named before it on the line
        // stays behind that code.
        const bool motionBehind = kind.namesCycle && kind.cycle == 0;
        std::string& out = line_;
        out.clear();
        WriteBlock(sp.line, letters, out, [&](Group g) {
            if (g != Group::G && !own) writeMotion();
            switch (g) {
            case Group::G:
                if (b.distance >= 0) AppendModeCode(out, b.distance);
                if (b.plane >= 0) AppendModeCode(out, b.plane);
                if (!motionBehind) writeMotion();
                for (int k = 0; k < b.otherCount; ++k) AppendCode(out, b.other[k], exchanged);
                if (motionBehind) writeMotion();
                break;
            case Group::XYZ: AppendWords(out, b, kX); break;
            case Group::IJK: AppendWords(out, b, kI); break;
            case Group::R: AppendWords(out, b, kR); break;
            }
        });
        file.write(out);
        return 1;
    }

private:
    double offset_ = 0;
    const PlaneRow* plane_ = nullptr;
    ProgramModes program_;  // G90, G17 and G00 at the start of every run
    int writtenMotion_ = 0;  // the motion in force in the written program
    PlacedAxes placed_;  // G92 at a place of the machine is not reflected
    std::string line_;  // the line written anew
};

}  // namespace

// Writes the mirrored NC file of the path field (move mode "sm", copy n "sc").
// 1 when complete; -1 after a reported failure, its work file removed.
int SymmCpy(int index, int mode) {
    Mirror mirror;
    return RunFrame(kMirror, index, mode, mirror);
}

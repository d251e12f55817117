// Mirror: reflects the NC file in the XY, ZX or YZ plane placed at the typed
// offset, exchanging arc directions and cutter compensation sides where the
// reflection reverses them.

#include "core/block.h"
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

// The state that lasts from line to line.
struct Modes {
    int distance = 90;
    int plane = 17;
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
        NcBlock b;
        if (ReadBlock(sp, b, false) < 0) return -1;
        if (b.distance >= 0) modes_.distance = b.distance;
        if (b.plane >= 0) modes_.plane = b.plane;
        if (plane_) {
            if (b.has(plane_->reflected)) {
                double& v = b.value[plane_->reflected];
                v = modes_.distance == 91 ? -v : -v + 2 * offset_;
            }
            if (b.has(plane_->centre)) b.value[plane_->centre] = -b.value[plane_->centre];
        }
        if (!AdjustBlock(b)) return -1;

        // Seen from a plane that holds the reflected axis, arcs turn the other
        // way and the tool stands on the other side of the path.
        const bool exchanged = plane_ && modes_.plane != plane_->ownPlane;
        std::string& out = line_;
        out.clear();
        WriteBlock(sp.line, out, [&](Group g) {
            switch (g) {
            case Group::G:
                if (b.distance >= 0) AppendModeCode(out, b.distance);
                if (b.plane >= 0) AppendModeCode(out, b.plane);
                if (b.motion >= 0) AppendMotion(out, exchanged && b.motion >= 2 ? 5 - b.motion : b.motion);
                for (int k = 0; k < b.otherCount; ++k) AppendCode(out, b.other[k], exchanged);
                break;
            case Group::XYZ: AppendWords(out, b, kX); break;
            case Group::IJK: AppendWords(out, b, kI); break;
            }
        });
        file.write(out);
        return 1;
    }

private:
    double offset_ = 0;
    const PlaneRow* plane_ = nullptr;
    Modes modes_;
    std::string line_;  // the line written anew
};

}  // namespace

// Writes the mirrored NC file of the path field (move mode "sm", copy n "sc").
// 1 when complete; -1 after a reported failure, its work file removed.
int SymmCpy(int index, int mode) {
    Mirror mirror;
    return RunFrame(kMirror, index, mode, mirror);
}

// Parallel shift: every X, Y and Z word in absolute positioning moves by the
// page's pitch times the copy number; every X, Y and Z word is written anew
// as whole micrometres, every other byte stays where it stands.
#include "core/ncline.h"
#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

// The letters of the words the shift may move, G, and the rotary axes.
constexpr WordBytes kShiftBytes = MakeWordBytes("GXYZRIJKABC");

class ShiftRewriter : public LineRewriter {
public:
    // copy: the written file is a copy to be linked behind the input.
    ShiftRewriter(double copyNumber, bool copy) : copyNumber_(copyNumber), copy_(copy) {}

    bool readParameters() override {
        WSCbase* const fields[3] = {newvifi_000, newvifi_003, newvifi_004};
        if (!AxisFieldNumbers(fields, kTitlePitch, FieldRule::EmptyIsZero, pitch_)) return false;
        for (double& p : pitch_) p *= copyNumber_;
        return true;
    }

    int rewrite(strpoint& sp, TextFile& out) override {
        using M = ProgramModes;
        const std::string& s = sp.line;
        const LineKind kind = ClassifyLine(s);
        // Only the frames no transformation reads are refused: the centres
        // of a rotated, scaled or mirrored frame are positions, shifted as
        // such. The positions of a cycle of its own (G12, G47, G150 and the
        // like) shift as positions, its other words stay.
        if (!AcceptLine(kind, s, {})) return -1;
        // A dwell's words (its time; it moves no axis), those of a move
        // referred to the machine, offset data (G10) and the local origin's
        // vector (G52, which takes no shift: the shifted positions it is
        // added to carry it) are copied as written.
        const bool noPosition = kind.dwell || kind.machine || kind.offsetData || kind.localOrigin;
        placed_.take(kind, s);
        // The distance mode switches where its code stands (below); the
        // other modes hold for the whole line.
        LineKind whole = kind;
        whole.distance = 0;
        unsigned named = modes_.take(whole);
        // A macro statement holds no word to shift: a place kept in a
        // variable stays as it is. A jump goes to a sequence number, which
        // the linked program holds once per part: a copy's jump would land
        // in another part.
        if (kind.statement != Statement::kNone) {
            if (copy_ && kind.statement == Statement::kJump) {
                MBoxError(kErrJumpInCopy, "GOTOのあるプログラムのコピーは結合できません。");
                return -1;
            }
            out.write(s);
            return 1;
        }
        if (kind.toolLength != 0) toolLength_ = kind.toolLength;
        bool placing = false;  // the line names a place of the tool to shift
        // A remark is carried unread: no word in it moves.
        const bool edited = EditWords(s, kind.body, kShiftBytes, line_, [&](std::size_t i, auto& before) -> long {
            const char c = s[i];
            // A rotary axis's word (not a chamfer ",C", no macro's argument
            // or offset data) turns the table or the tool, or back to 0; an
            // increment other than 0 leaves it turned for all the shift knows.
            if (c >= 'A' && c <= 'C') {
                if ((i == 0 || s[i - 1] != ',') && !kind.macroCall && !kind.offsetData) {
                    const unsigned bit = 1u << (c - 'A');
                    if (TurnsOffZero(s, i + 1))
                        rotaryTurned_ |= bit;
                    else if (modes_.distance() == 90 || kind.machine)
                        rotaryTurned_ &= ~bit;
                }
                return 0;
            }
            if (c == 'G') {
                // The code itself is copied like any other text.
                std::size_t end;
                const int code = CodeAt(s, i, &end);
                if (code == 90 || code == 91) {
                    modes_.set(M::kDistance, code, kind.optional);
                    named |= kModeBit(M::kDistance);
                }
                return 0;
            }
            // Arc centres are offsets from the start, which a shift leaves;
            // centres given as positions it cannot leave, nor move as
            // positions without their arcs.
            if ((c == 'I' || c == 'J' || c == 'K') && !modes_.cycle()) {
                if (!modes_.need(kModeBit(M::kArcCentres) & ~named)) return -1;
                if (modes_.absoluteCentres()) {
                    RefuseAbsoluteCentres();
                    return -1;
                }
                return 0;
            }
            // The axis the word lies on: X, Y, Z, and R of a drilling cycle,
            // of engraving (G47) and of a pocket (G150) as a level on the
            // drilling axis.
            int axis = -1;
            if (c >= 'X' && c <= 'Z' && !noPosition) axis = c - 'X';
            if (c == 'R') {
                if (!modes_.need(kModeBit(M::kCycle) & ~named)) return -1;
                if (modes_.cycle() || kind.levelR) axis = DrillingAxis(modes_.plane());
            }
            if (axis >= 0 && c != 'R' && placed_.unknown(axis) && pitch_[axis] != 0) {
                RefuseCalledPlace();
                return -1;
            }
            if (axis < 0 || (c != 'R' && placed_.keeps(axis))) return 0;
            const unsigned uses = kModeBit(M::kDistance) | (c == 'R' ? kModeBit(M::kPlane) : 0);
            if (!modes_.need(uses & ~named)) return -1;
            sp.pos = static_cast<int>(i);
            const int valueKind = GetVal(&sp);
            if (valueKind == -1) return -1;
            double v = WordMillimetres(sp, valueKind);
            // G92 names coordinates, absolute also under G91.
            if (modes_.distance() == 90 || kind.setsPosition) {
                v += pitch_[axis];
                if (c != 'R') placed_.moved(axis);
                placing = true;
            } else if (c != 'R' && v != 0 && pitch_[axis] != 0 && !placed_.placed(axis) &&
                       (modes_.motion() != 0 || modes_.cycle())) {
                // An incremental move before the program has put the tool at
                // a place along the axis starts where the tool stands,
                // unshifted: rightly for a rapid move (a lift, a move from
                // home), but a cut there would stay where the program cut.
                RefuseUnplacedIncrement();
                return -1;
            }
            long um;
            if (!AdjustInRange(v, &um)) return -1;
            PutMicrometres(before(), c, um);
            return sp.pos + 1;
        });
        if (!edited) return -1;
        // A table turned about an axis across the pitch carries the part the
        // other way: the tool's positions (under a length offset, without
        // tool tip control) would need the pitch turned with it, which the
        // shift cannot know. Without the offset they are retracts.
        if (placing && (toolLength_ == 43 || toolLength_ == 44) && turnsPitch(rotaryTurned_)) {
            MBoxError(kErrTurnedPitch,
                      "工具長補正(G43、G44)中に回転軸(A、B、C)が0以外の位置は、平行移動できません(工具先端点制御のG43.4、G43.5、G234ではできます)。\n"
                      "・ピッチを回転軸の向き(AならX、BならY、CならZ)だけにするか、回転軸を0にしてください。");
            return -1;
        }
        out.write(line_);
        return 1;
    }

private:
    // Whether a turn about one of the rotary axes (bits: A, B, C, about X, Y
    // and Z) turns the pitch: where it has a part across the axis.
    bool turnsPitch(unsigned rotary) const {
        for (int a = 0; a < 3; ++a)
            if ((rotary >> a & 1) && (pitch_[(a + 1) % 3] != 0 || pitch_[(a + 2) % 3] != 0)) return true;
        return false;
    }

    double copyNumber_;
    bool copy_;
    double pitch_[3] = {0, 0, 0};  // X, Y, Z in millimetres, already times n
    ProgramModes modes_;  // G90 and G17 at the start of every run
    PlacedAxes placed_;  // G92 at a place of the machine is not shifted
    unsigned rotaryTurned_ = 0;  // the rotary axes A, B, C (bits) standing off 0
    int toolLength_ = 49;        // the length offset in force (LineKind::toolLength)
    std::string line_;  // the line written anew
};

constexpr FrameKind kShiftFrame{"pm", "pc", 9, 8};

}  // namespace

int ParaCpy(int index, int mode) {
    ShiftRewriter shift(static_cast<double>(index) + 1, mode != 0);
    return RunFrame(kShiftFrame, index, mode, shift);
}

// NC words that real programs carry, through every transformation they
// concern: optional blocks ("/"), the arc-centre modes G90.1 and G91.1,
// dwells, moves referred to the machine (G28, G30, G53), offset data (G10)
// and local origins (G52), programs in inches (G20), polar, rotated, scaled
// and mirrored coordinates (G16, G68, G51, G51.1), drilling cycles,
// negative factors (arc radii, compensation sides), a modal arc across a
// plane change, malformed numbers, remarks and where the tool stands. Each
// row is a small program and what it must become, or the one box that
// refuses it.
#include <functional>

#include "nc_fixture.h"

namespace {

// One transformation with its parameters, set through the widgets as a user
// sets them, and the work file it writes.
struct Tf {
    const char* name;
    std::function<int()> run;
    const char* workFile;
};

Tf shift(const char* x, const char* y, const char* z) {
    return {"shift", [=] {
                qtest::setText(newvifi_000, x);
                qtest::setText(newvifi_003, y);
                qtest::setText(newvifi_004, z);
                return ParaCpy(0, 0);
            },
            "part_pm.ncd"};
}
// Clockwise by the typed angle about axis 1 (+X), 2 (+Y) or 3 (+Z) through
// the origin.
Tf turn(long axis, const char* angle) {
    return {"rotation", [=] {
                newradi_022->setProperty("value", WSCvariant(axis));
                qtest::setText(newvifi_050, angle);
                for (WSCbase* w : {newvifi_016, newvifi_017, newvifi_018}) qtest::setText(w, "0");
                return RevoCpy(0, 0);
            },
            "part_rm.ncd"};
}
// In plane 1 (XY), 2 (ZX) or 3 (YZ) at the offset.
Tf mirror(long plane, const char* offset) {
    return {"mirror", [=] {
                newradi_004->setProperty("value", WSCvariant(plane));
                qtest::setText(newvifi_019, offset);
                return SymmCpy(0, 0);
            },
            "part_sm.ncd"};
}
Tf scale(double x, double y, double z) {
    return {"scale", [=] { return Figure(0, {x, y, z}, "fig"); }, "part_fig.ncd"};
}
Tf millimetres() {
    return {"millimetres", [] { return Figure(1, {1, 1, 1}, "uni"); }, "part_uni.ncd"};
}

struct Row {
    Tf tf;
    std::vector<std::string> in;
    std::vector<std::string> out;  // empty when refused
    const char* box = nullptr;     // the refusal
};

const char kSkipMode[] =
    "ERROR=56\nブロックスキップ(/)の行がモード(G90/G91、G20/G21、平面、円弧、固定サイクル)を変えるため、"
    "後の行を正しく変換できません。";
const char kUnknownPosition[] =
    "ERROR=57\n位置が分からない軸を補えないため、回転できません。\n"
    "・プログラムの最初の移動と、G28/G30/G53/G10/G52、スキップ(G31)、ワーク座標系(G54～G59)、工具長補正(G43/G44/G49)、"
    "工具交換(M06)、サブプログラム(M98/M99)、ブロックスキップ(/)の行の後は、回転面の二軸を両方指令してください。";
const char kLocalOriginPair[] = "ERROR=60\nG52(ローカル座標系)の行は、回転面の二軸を両方指令してください。";
const char kCycleAxis[] = "ERROR=58\n固定サイクル(G73～G89)は穴あけ軸(G17ではZ)のまわりにしか回転できません。";
const char kInch[] =
    "ERROR=61\nG20(インチ)のNCデータは変換できません。\n"
    "・「単位」の「25.4倍にする。」でミリメートルに変換してから使ってください。";
const char kFrame[] =
    "ERROR=62\n極座標(G16)、座標回転(G68、G68.1～G68.4、G268)、スケーリング(G51)、ミラー(G51.1、G101)、"
    "極座標補間(G12.1、G112)、円筒補間(G07.1、G107)の指令があるプログラムは、この変換ではできません。";
const char kOwnCycle[] =
    "ERROR=72\n円ポケット(G12、G13)、文字彫刻(G47)、ポケット加工(G150)、"
    "穴パターン(G34～G36、G37.1、G70～G72)、図形コピー(G72.1)、チョッピング(G81.1)、"
    "スパイラル・インボリュート・指数関数補間(G02.1～G03.3)、NURBS補間(G06.2)、"
    "法線方向制御(G41.1、G42.1)、5軸の工具径補正(G41.2、G42.2)の指令は、この変換ではできません。";
const char kNotRead[] = "ERROR=13\nこのNCデータは読み込みません。";
const char kSecondBlock[] = "ERROR=68\n「;」の後ろに次のブロックがあります。\n・一行に一ブロックにしてください。";
const char kMixedUnits[] = "ERROR=69\nG20(インチ)とG21(ミリメートル)の両方があるプログラムは変換できません。";
const char kDirection[] = "ERROR=70\n「,A」(角度)で方向を指令した行は、回転・対称ではできません。";
const char kMacroCall[] = "ERROR=63\nマクロ呼出し(G65/G66)の引数X、Y、Z、I、J、K、Rは変換できません。";
const char kMacroArguments[] =
    "ERROR=63\nマクロ呼出し(G65/G66)の引数(F、S、T以外)は、回転・対称・単位と倍率の変更では変換できません。";
const char kMacroJump[] =
    "ERROR=73\nマクロの繰返し(WHILE～END)と分岐(GOTO、IF～GOTO、M99 P)があるプログラムは、回転・対称ではできません。";
const char kPositionOffset[] = "ERROR=74\n工具位置オフセット(G45～G48)の指令は、回転ではできません。";
const char kUnplaced[] =
    "ERROR=71\n位置決めの前のG91の移動には、ピッチ・原点・オフセットが効かないため、変換できません。\n"
    "・プログラムの最初と、G28/G30/G53などで機械の位置に戻した後は、G90で位置決めしてからG91で移動して下さい。";
const char kCalledPlace[] =
    "ERROR=75\nサブプログラムやマクロの呼び出しの後と、サブプログラムの中では、その軸の位置決めの前のG92は変換できません。\n"
    "・呼ばれるたびに工具のいる位置が変わるため、G92の値が一つに決まりません。\n"
    "・G54～G59のワーク座標系で書いたプログラムにしてください。";
const char kParallelAxis[] =
    "ERROR=76\nX、Y、Zに平行な軸U、V、W(旋盤の増分指令、ワイヤ放電加工の上ガイドなど)は、回転・対称ではできません。";
const char kWireTaper[] = "ERROR=77\n角度AのあるG52(ワイヤ放電加工のテーパなど)は、対称と、平面を裏返す負の倍率ではできません。";
const char kRotaryAxis[] =
    "ERROR=78\n回転軸(A、B、C)を0以外に指令するプログラムは、回転・対称ではできません。\n"
    "・工具やテーブルの向きは、回転・対称で変えられません。";
const char kTurnedPitch[] =
    "ERROR=79\n工具長補正(G43、G44)中に回転軸(A、B、C)が0以外の位置は、平行移動できません(工具先端点制御のG43.4、G43.5、G234ではできます)。\n"
    "・ピッチを回転軸の向き(AならX、BならY、CならZ)だけにするか、回転軸を0にしてください。";
const char kTaperOrOrigin[] =
    "ERROR=80\n角度AとX、Y、ZのあるG52は、ワイヤ放電加工のテーパ(移動)かローカル座標系かが分からないため、"
    "この変換ではできません。\n・テーパなら同じ行にG01を書いてください。";
const char kAbsoluteCentres[] =
    "ERROR=59\nG90.1(円弧中心の絶対指令)のI、J、Kは変換できません。\n"
    "・G91.1で円弧中心を始点からの増分で指令してください。";

class NcWords : public NcTest {
protected:
    // Each row from a fresh run: its output, or its box with nothing left
    // behind but the input and the controls unlocked.
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.tf.name) + ": " + r.in.front() + (r.in.size() > 1 ? " ..." : ""));
            boxes.clear();
            for (const std::string& f : qtest::listDir(dir.path())) std::remove(dir.file(f).c_str());
            std::string in;
            for (const std::string& l : r.in) in += l + "\n";
            input(in);
            const int result = r.tf.run();
            if (r.box) {
                EXPECT_EQ(result, -1);
                EXPECT_EQ(boxes.texts(), std::vector<std::string>{r.box});
                EXPECT_EQ(qtest::listDir(dir.path()), std::vector<std::string>{"part.nc"});
                EXPECT_TRUE(qtest::controlsSensitive());
                continue;
            }
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(boxes.texts().empty());
            std::string want;
            for (const std::string& l : r.out) want += l + "\r\n";
            EXPECT_EQ(output(r.tf.workFile), want);
        }
    }
};

// A part that a block skip switch leaves out, as multi-part programs have.
const std::vector<std::string> kSwitchedPart = {
    "G90 G54 G00 X0 Y0 Z50.", "/G00 X60. Y0", "/G01 Z-3. F300", "/G03 X50. Y10. I-10. J0",
    "/G01 X0",                "/G00 Z50.",    "X10. Y10.",      "M30"};

// An optional block is transformed with its "/" (and skip level) kept in
// front, and the rotation writes the next lines so that they move the tool
// alike whether the block ran or not.
TEST_F(NcWords, BlockSkip) {
    check({
        {shift("10", "0", "0"), {"G00X0Y0", "/G00X1.Y2.", "/2 X1.", "X0"},
         {"G00X10000Y0", "/G00X11000Y2000", "/2 X11000", "X10000"}},
        {scale(2, 2, 2), {"/G01X1.Y-1.", "G01X1."}, {"/G01X2000Y-2000", "G01X2000"}},
        {millimetres(), {"/X1000"}, {"/X1.000"}},
        {mirror(3, "0"), {"/ G01 X1. Y1.", "/3X1.", "/M01", "/(REMARK)"},
         {"/G01X-1000Y1000", "/3X-1000", "/M01", "/(REMARK)"}},
        {turn(3, "90"), {"/M01", "/(REMARK)"}, {"/M01", "/(REMARK)"}},
        // Off the quarter turns a block without words is no plane's line.
        {turn(3, "45"), {"G00X0Y0Z0", "G18", "/M01"}, {"G17G00X0Y0Z0", "G18", "/M01"}},
        // The return move stays: X0 repeats what both ways wrote, Y0 does not.
        {turn(3, "90"), {"G00X0Y0", "/G00X10.Y0", "X0Y0"}, {"G17G00X0Y0", "/G00Y-10000", "Y0"}},
        // Codes waiting to be written go on the optional block and again on
        // the next line that runs either way.
        {turn(3, "90"), {"/G00X10.Y0", "G00X20.Y0"}, {"/G17G00X0Y-10000", "G17G00X0Y-20000"}},
        // A block that goes where the program already stands changes nothing.
        {turn(3, "90"), {"G00X0Y0", "/G00X0Y0", "X5."}, {"G17G00X0Y0", "/G00", "Y-5000"}},
        // The X to turn Y5. with is 0 or 10.
        {turn(3, "90"), {"G00X0Y0", "/G00X10.Y0", "Y5."}, {}, kUnknownPosition},
        {turn(3, "90"), {"G00X0Y0", "/G00Y10.", "X5."}, {}, kUnknownPosition},
        // Modes: the same in force either way, or refused where a later line
        // depends on them.
        {shift("10", "0", "0"), {"G90X0", "/G91X1.", "G90X1."}, {"G90X10000", "/G91X1000", "G90X11000"}},
        {shift("10", "0", "0"), {"/G90X1.", "X1."}, {"/G90X11000", "X11000"}},
        {shift("10", "0", "0"), {"G90X0", "/G91X1.", "X1."}, {}, kSkipMode},
        {turn(3, "90"), {"G00X0Y0", "/G91", "X1.Y0"}, {}, kSkipMode},
        {mirror(3, "0"), {"G17G02X10.Y0I5.J0", "/G19", "Y10.Z0J5.K0"}, {}, kSkipMode},
        {scale(2, 2, 1), {"/G18", "G02X1.Y1.I1."}, {}, kSkipMode},
        {shift("0", "0", "10"), {"/G81X1.Y1.Z-1.R1.", "X2.R2."}, {}, kSkipMode},
        // Optional blocks one after the other with the same skip level run or
        // are skipped whole: inside the run the place and modes its blocks
        // name hold, and a run that ends in the modes it began with leaves
        // them known. Another level is another switch.
        {shift("10", "0", "0"), {"G90X0", "/G91", "/G90", "X1."}, {"G90X10000", "/G91", "/G90", "X11000"}},
        {shift("10", "0", "0"), {"G90X0", "/1G91", "/2G90", "X1."}, {}, kSkipMode},
        {turn(3, "90"), kSwitchedPart, {"G90G54G17G00X0Y0Z50000", "/G00Y-60000", "/G01Z-3000F300",
                                        "/G03X10000Y-50000J10000", "/G01Y0", "/G00Z50000", "X10000Y-10000", "M30"}},
        {mirror(3, "0"), kSwitchedPart, {"G90G00G54X0Y0Z50000", "/G00X-60000Y0", "/G01Z-3000F300",
                                         "/G02X-50000Y10000I10000J0", "/G01X0", "/G00Z50000", "X-10000Y10000",
                                         "M30"}},
        {turn(3, "90"), {"G00X0Y0Z50.", "/G98G81X10.Y10.Z-5.R3.F100", "/X20.Y10.", "/G80", "X30.Y30."},
         {"G17G00X0Y0Z50000", "/G98G81X10000Y-10000Z-5000R3000F100", "/X10000Y-20000", "/G80", "X30000Y-30000"}},
    });
}

// G90.1 and G91.1 choose how arc centres are read; only G90 and G91 switch
// the distance mode. Centres given as positions (G90.1) are refused where
// they would have to move as positions.
TEST_F(NcWords, ArcCentreModesAreNoDistanceModes) {
    check({
        {shift("10", "0", "0"), {"G90G17G91.1", "X1.", "G91.1X1.G90.1X2.", "G91X1.G90X1."},
         {"G90G17G91.1", "X11000", "G91.1X11000G90.1X12000", "G91X1000G90X11000"}},
        {mirror(3, "5"), {"G91.1X1."}, {"G91.1X9000"}},
        {turn(3, "90"), {"G90G17G91.1", "X1.Y0"}, {"G90G91.1", "G17X0Y-1000"}},
        {shift("10", "0", "0"), {"G90.1", "G91.1", "G02X10.Y0I5.J0"}, {"G90.1", "G91.1", "G02X20000Y0I5.J0"}},
        {scale(2, 2, 2), {"G90.1G02X10.Y0I5.J0"}, {"G90.1G02X20000Y0I10000J0"}},
        {shift("10", "0", "0"), {"G90.1", "G02X10.Y0I5.J0"}, {}, kAbsoluteCentres},
        {mirror(3, "0"), {"G90.1G02X10.Y0I5.J0"}, {}, kAbsoluteCentres},
        {turn(3, "90"), {"G90.1G02X10.Y0I5.J0"}, {}, kAbsoluteCentres},
    });
}

// On a line with G04, X, U and P are a time: copied as written.
TEST_F(NcWords, Dwell) {
    check({
        {shift("10", "0", "0"), {"G04X2.5", "G4 P500", "G04 U1.5", "X2.5 G04", "X1."},
         {"G04X2.5", "G4 P500", "G04 U1.5", "X2.5 G04", "X11000"}},
        {scale(2, 2, 2), {"G04X2.5", "G01X1."}, {"G04X2.5", "G01X2000"}},
        {millimetres(), {"G04X2500"}, {"G04X2500"}},
        {mirror(3, "5"), {"G04X2.5", "G01 X1. G04 P1."}, {"G4X2.5", "G01G4X1. P1."}},
        // Nor is the time a position: Y5. turns with the X of the first line.
        {turn(3, "90"), {"G00X0Y0", "G04X2.5", "Y5."}, {"G17G00X0Y0", "G4X2.5", "X5000"}},
        // A dwell moves no axis: nothing is added to its line.
        {turn(3, "90"), {"G00X0Y0", "G4X2.Y1."}, {"G17G00X0Y0", "G4X2.Y1."}},
        {mirror(2, "1"), {"G04 X2. Y1."}, {"G4X2. Y1."}},
    });
}

// G28, G30 and G53 name home or machine positions: their lines are copied
// as written, their modes taken; the rotation then knows nothing of where
// the axes they moved stand.
TEST_F(NcWords, MachineReferencedMoves) {
    check({
        {shift("10", "0", "5"), {"G28 X0 Y0", "G91G28Z0.", "G53 X-100. Z0", "G30 P2 Z0.", "G90X1.", "G91X1."},
         {"G28 X0 Y0", "G91G28Z0.", "G53 X-100. Z0", "G30 P2 Z0.", "G90X11000", "G91X1000"}},
        {millimetres(), {"G28X0Y0", "G53Z-10.", "X1000"}, {"G28X0Y0", "G53Z-10.", "X1.000"}},
        {scale(2, 2, 2), {"G53Z-10."}, {"G53Z-10."}},
        {mirror(1, "5"), {"G28Z100.", "G91G28Z0.", "G90Z1.", "G91Z1."}, {"G28Z100.", "G91G28Z0.", "G90Z9000", "G91Z-1000"}},
        // Its arc code stays as written; the arc after it is turned back.
        {mirror(1, "0"), {"G18G02X5.Z1.I1.", "G02X5.G28Y0", "X7.Z2.I1."},
         {"G18G03X5000Z-1000I1000", "G02X5.G28Y0", "G03X7000Z-2000I1000"}},
        {turn(1, "90"), {"G91G28Z0."}, {"G91G28Z0."}},
        // The approach move after the return to home is written again.
        {turn(3, "90"), {"G90G00X0Y0Z0.6", "G28G91Z0.", "G90", "G43Z0.6H13"},
         {"G90G17G00X0Y0Z600", "G28G91Z0.", "G90", "G43Z600H13"}},
        {turn(3, "90"), {"G00X0Y0", "G91G28Z0.", "G90X5."}, {"G17G00X0Y0", "G91G28Z0.", "G90Y-5000"}},
        {turn(3, "90"), {"G00X0Y0", "G28X0Y0", "X1.Y0", "Y5."}, {"G17G00X0Y0", "G28X0Y0", "X0Y-1000", "X5000"}},
        {turn(3, "90"), {"G00X0Y0", "G91G28X0Y0", "G90X5."}, {}, kUnknownPosition},
        {turn(1, "90"), {"G00X0Y0Z10.", "G91G28Z0.", "G90Y5."}, {}, kUnknownPosition},
        {turn(3, "90"), {"G00X0Y0", "G53X-100.Y-50.", "X5."}, {}, kUnknownPosition},
    });
}

// The axis words of G10 and G43.1 are offsets set for later: copied as
// written by every transformation; the conversion of an inch program
// converts them with its unit. G52's move the local origin by a vector, which the shift leaves (the
// positions carry the shift), the mirror and the rotation turn without their
// offset or origin. The rotation then knows nothing of where the axes stand.
TEST_F(NcWords, OffsetDataAndLocalOrigins) {
    check({
        {shift("10", "0", "5"), {"G10 L2 P1 X-250. Y-150. Z-300.", "G52 X50. Y0", "G00X1.Z0"},
         {"G10 L2 P1 X-250. Y-150. Z-300.", "G52 X50. Y0", "G00X11000Z5000"}},
        {scale(25.4, 25.4, 25.4), {"G10L2P1X-1.", "G52X2.Y0"}, {"G10L2P1X-1.", "G52X50800Y0"}},
        {scale(2, 1, 0.5), {"G10 L2 P2 X-300. Y-150. Z-380.", "G10 L12 P1 R5.", "G43.1 Z0.5", "X1."},
         {"G10 L2 P2 X-300. Y-150. Z-380.", "G10 L12 P1 R5.", "G43.1 Z0.5", "X2000"}},
        {scale(25.4, 25.4, 25.4), {"G20", "G10L2P1X-1.", "G10L12P1R.25"}, {"G21", "G10L2P1X-25400", "G10L12P1R6350"}},
        {shift("10", "0", "5"), {"G43.1 Z0.5", "Z1."}, {"G43.1 Z0.5", "Z6000"}},
        {mirror(1, "0"), {"G43.1 Z0.5", "Z1."}, {"G43.1 Z0.5", "Z-1000"}},
        {mirror(3, "5"), {"G10 L2 P1 X-250.", "G52 X50. Y-3.", "X1."}, {"G10 L2 P1 X-250.", "G52X-50000Y-3000", "X9000"}},
        // In an arc motion the G52 line gets no code; the next arc does.
        {mirror(3, "0"), {"G02X1.Y0I1.", "G02G28X0", "G52X5.", "X2.Y0I1."},
         {"G03X-1000Y0I-1000", "G02G28X0", "G52X-5000", "G03X-2000Y0I-1000"}},
        {turn(3, "90"), {"G00X0Y0", "G10L2P1X-250.Y1.", "G52 X50. Y0 Z2.", "X10.Y0", "G52X0Y0"},
         {"G17G00X0Y0", "G10L2P1X-250.Y1.", "G52X0Y-50000Z2000", "X0Y-10000", "G52X0Y0"}},
        {turn(3, "30"), {"G52X1.Y0"}, {"G52X866Y-500"}},
        {turn(3, "90"), {"G52 X50."}, {}, kLocalOriginPair},
        {turn(3, "90"), {"G00X0Y0", "G10L2P1Y-150.", "X5."}, {}, kUnknownPosition},
        {turn(3, "90"), {"G00X0Y0", "G52X1.Y1.", "X5."}, {}, kUnknownPosition},
        // G52 with an angle A is a wire's taper: its axis words are places,
        // and the mirror, which would move it to the path's other side,
        // refuses it.
        {shift("10", "0", "0"), {"G90 G00 X0 Y0", "G90 G52 G42 D1 A1.5 G01 X5. Y0"},
         {"G90 G00 X10000 Y0", "G90 G52 G42 D1 A1.5 G01 X15000 Y0"}},
        {turn(3, "90"), {"G90 G00 X0 Y0", "G52 A1.5 G01 X5. Y0"}, {"G90G17G00X0Y0", "G52A1.5 G01Y-5000"}},
        {mirror(3, "0"), {"G90 G00 X0 Y0", "G52 A1.5"}, {}, kWireTaper},
        {mirror(3, "0"), {"G52 A0"}, {"G52A0"}},
        // So does a factor that reverses the plane's sense; a turn by 180
        // degrees (two negative factors in the plane) leaves it.
        {scale(-1, 1, 1), {"G90 G17", "G52 A1.5"}, {}, kWireTaper},
        {scale(-1, -1, 1), {"G90 G17", "G52 A1.5"}, {"G90 G17", "G52 A1.5"}},
        // With axis words and no motion code or compensation on its line it
        // may be a taper with a move in the motion in force, or a mill's
        // local origin that names the rotary axis too: refused, but by the
        // scale, which reads both alike.
        {shift("10", "0", "0"), {"G90 G00 X0 Y0 A0.", "G52 X20. Y0 Z0 A0.", "G00 X0 Y0"}, {}, kTaperOrOrigin},
        {turn(3, "90"), {"G42 D1 G01 X5. Y0 F3.", "G52 A1.5 X5. Y10."}, {}, kTaperOrOrigin},
        {scale(2, 2, 2), {"G52 A1.5 X5. Y10."}, {"G52 A1.5 X10000 Y20000"}},
    });
}

// A program in inches (G20) is read only by the conversion to millimetres,
// where a value without a decimal point counts ten-thousandths of an inch
// and machine positions are lengths like any other; every other
// transformation would write micrometres that it reads as ten-thousandths.
TEST_F(NcWords, InchPrograms) {
    check({
        {scale(25.4, 25.4, 25.4), {"G20 G90 G17", "G01 X1.5 Y15000 Z-.25", "G91 G28 Z0.", "G53 X-10.", "G20", "X1000"},
         {"G21 G90 G17", "G01 X38100 Y38100 Z-6350", "G91 G28 Z0", "G53 X-254000", "G21", "X2540"}},
        // Millimetres in an inch program: one factor cannot convert both.
        {scale(25.4, 25.4, 25.4), {"G20", "X1.", "G21", "X50."}, {}, kMixedUnits},
        {scale(25.4, 25.4, 25.4), {"G21", "X50.", "G20", "X1."}, {}, kMixedUnits},
        // A chamfer (",C") and a corner radius (",R") are lengths; R of G05.1
        // a level.
        {scale(25.4, 25.4, 25.4), {"G20", "G05.1 Q1 R5", "G01 X2. ,C.05", "Y1. ,R.1", "C90."},
         {"G21", "G05.1 Q1 R5", "G01 X50800 ,C1270", "Y25400 ,R2540", "C90."}},
        {scale(25.4, 25.4, 25.4), {"/G20", "X1."}, {}, kSkipMode},
        {shift("1", "0", "0"), {"G21", "X1.", "G20", "X1."}, {}, kInch},
        {turn(3, "90"), {"G20 G00 X1. Y0"}, {}, kInch},
        {turn(3, "360"), {"G20", "X1."}, {"G20", "X1."}},
        {mirror(1, "0"), {"/G20"}, {}, kInch},
        {millimetres(), {"G20"}, {}, kInch},
        {scale(25.4, 25.4, 1), {"G20"}, {}, kInch},
    });
}

// Commands that make the controller read later coordinates otherwise than
// as written: the shift moves the centre of a rotated, scaled or mirrored
// frame as a position, and the scale change scales it and leaves G68's angle
// and direction and G51's factors; polar coordinates, and every such frame
// under the rotation and the mirror, are refused.
TEST_F(NcWords, CoordinateFrameCommands) {
    check({
        {shift("10", "0", "0"), {"G68 X5. Y0 R45.", "G01 X1.", "G69", "G51.1 X0", "G51X1.Y0P2."},
         {"G68 X15000 Y0 R45.", "G01 X11000", "G69", "G51.1 X10000", "G51X11000Y0P2."}},
        {scale(25.4, 25.4, 25.4), {"G68 X1. Y2. R45.", "G51 X1. Y0 I2. J2. K1.", "G68X0Y0Z0I0J0K1R30."},
         {"G68 X25400 Y50800 R45.", "G51 X25400 Y0 I2. J2. K1.", "G68X0Y0Z0I0J0K1R30."}},
        // A frame rotated in the plane scales only where every factor is the
        // same: under unequal or mirroring factors it is no rotation.
        {scale(2, 1, 1), {"G68 X1. Y0 R45."}, {}, kFrame},
        {scale(-1, 1, 1), {"G68 X10. Y0 R30."}, {}, kFrame},
        {scale(-2, -2, -2), {"G68 X1. Y0 R45."}, {"G68 X-2000 Y0 R45."}},
        {shift("1", "0", "0"), {"G16 X10. Y45."}, {}, kFrame},
        {scale(25.4, 25.4, 25.4), {"G17 G16"}, {}, kFrame},
        {turn(3, "90"), {"G68 X0 Y0 R45."}, {}, kFrame},
        {turn(3, "90"), {"G51.1 X0"}, {}, kFrame},
        // A tilted working plane's later coordinates count from its origin.
        {scale(2, 2, 2), {"G68.2 X1. Y0 Z0 I30. J0 K-30."}, {}, kFrame},
        {shift("5", "0", "0"), {"G68.2X10.Y0.Z0.I0.J30.K0.", "G53.1", "G00X0.Y0."}, {}, kFrame},
        {mirror(2, "0"), {"G68.2 X0 Y0 Z0 I0 J90. K0"}, {}, kFrame},
        {mirror(1, "0"), {"G51 X0 Y0 P2."}, {}, kFrame},
    });
}

// Codes of one controller maker or another whose words are no plain
// lengths: the shift moves their positions (and a return level) and leaves
// the rest; the transformations that would turn, reflect or scale radii,
// angles, knots or steps refuse them. Codes whose axis words are data (the
// end of a mirror, a stroke limit) move nothing and name no position.
TEST_F(NcWords, CodesOfOneController) {
    check({
        {shift("10", "0", "5"),
         {"G90G00X0Y0Z5.", "G12 I5. K25. Q5. D01 Z-5. F300.", "G47 P0 (SN 01) X10. Y10. I0. J5. R2. Z-0.2 F300.",
          "G150 P100 X0 Y0 Z-3. I4. J4. R2. Q1. F500.", "G81Z-5.R2.", "G70 I20. J15. L6", "G80",
          "G06.2 P3 K0. X0. Y0. Z0. R1.", "K1."},
         {"G90G00X10000Y0Z10000", "G12 I5. K25. Q5. D01 Z0 F300.",
          "G47 P0 (SN 01) X20000 Y10000 I0. J5. R7000 Z4800 F300.",
          "G150 P100 X10000 Y0 Z2000 I4. J4. R7000 Q1. F500.", "G81Z0R7000", "G70 I20. J15. L6", "G80",
          "G06.2 P3 K0. X10000 Y0 Z5000 R1.", "K1."}},
        {turn(3, "90"), {"G90G00X0Y0Z5.", "G12 I5. D01 Z-5. F300."}, {}, kOwnCycle},
        {mirror(3, "0"), {"G90G00X0Y0Z5.", "G13 I5. D01 Z-5."}, {}, kOwnCycle},
        {turn(3, "30"), {"G90G00X0Y0Z5.", "G47 P0 (A) X10. Y10. I0. J5. R2. Z-0.2"}, {}, kOwnCycle},
        {scale(25.4, 25.4, 25.4), {"G81Z-1.R1.", "G70 I1. J15. L6"}, {}, kOwnCycle},
        {millimetres(), {"G72 I10. J30. K5 L4"}, {}, kOwnCycle},
        {turn(3, "90"), {"G90G00X0Y0Z5.", "G06.2 P3 K0. X0. Y0. Z0. R1."}, {}, kOwnCycle},
        {mirror(3, "0"), {"G90G00X0Y10.", "G03.2 X0. Y20. I-10. J0. R10."}, {}, kOwnCycle},
        {millimetres(), {"G81 Z-10. R2. L0", "G34 X50. Y40. I20. J30. K6"}, {}, kOwnCycle},
        {mirror(3, "0"), {"G72.1 P2000 L4 X50. Y40. R90."}, {}, kOwnCycle},
        {mirror(3, "0"), {"G90G00X0Y0", "G41.1 G01 X10. F100."}, {}, kOwnCycle},
        {turn(3, "90"), {"G90G00X0Y0", "G2.1 X10. Y0 I5. J0 P2"}, {}, kOwnCycle},
        {scale(2, 2, 2), {"G81.1 Z-5. Q2. R1."}, {}, kOwnCycle},
        // Alone, G70 and G71 are the inch and metric codes of older controllers.
        {turn(3, "90"), {"G71", "G90G00X1.Y0"}, {"G71", "G90G17G00X0Y-1000"}},
        {turn(3, "90"), {"G101 X0."}, {}, kFrame},
        {shift("10", "0", "0"), {"G101 X0."}, {}, kFrame},
        {mirror(3, "0"), {"G12.1"}, {}, kFrame},
        {shift("10", "0", "0"), {"G268 X0. Y0. Z0. I0. J30. K0. Q123", "G00 X10. Y0."}, {}, kFrame},
        {millimetres(), {"G112", "G42 G01 X.8 F8.", "C.4"}, {}, kFrame},
        {scale(2, 2, 2), {"G07.1 C50."}, {}, kFrame},
        {shift("0", "10", "0"), {"G107 A0. Y0. R20."}, {}, kFrame},
        // Rigid tapping in the older format is a drilling cycle: R a level,
        // K a count.
        {shift("0", "0", "5"), {"G98 G84.2 Z-10. R2. F500", "G91 X10. K3"},
         {"G98 G84.2 Z-5000 R7000 F500", "G91 X10000 K3"}},
        {mirror(1, "0"), {"G90G00Z10.", "G99 G91 G84.3 X10. Z-12. R-8. K3"},
         {"G90G00Z-10000", "G91G99G84.3X10000Z12000R8000K3"}},
        // Work offsets of their own (G110 to G129), the floating reference
        // point (G30.1), the tool length of a five-axis machine (G143) and a
        // tool measured at a sensor (G37): the rotation writes the next move
        // whole, and copies the words that name the machine's places.
        {turn(3, "90"), {"G90G00X10.Y20.", "G110 G00 X10. Y20.", "G129 X10. Y20."},
         {"G90G17G00X20000Y-10000", "G110G00X20000Y-10000", "G129X20000Y-10000"}},
        {turn(3, "90"), {"G90G00X30.Y20.Z50.", "G30.1 X30. Y20. Z50.", "G00 X40. Y20."},
         {"G90G17G00X20000Y-30000Z50000", "G30.1 X30. Y20. Z50.", "G00X20000Y-40000"}},
        {turn(3, "90"), {"G90G00X0Y0Z50.", "G143 H01 Z50."}, {"G90G17G00X0Y0Z50000", "G143H01 Z50000"}},
        {shift("0", "0", "5"), {"G37 Z-20.", "G10.6 Z10."}, {"G37 Z-20.", "G10.6 Z10."}},
        // The end of a mirror in a safety line and a stroke limit put the
        // tool nowhere: the move behind them is written whole.
        {turn(3, "90"), {"G15 G40 G49 G80 G69 G50.1 X0. Y0.", "G90 G17", "G00 X0. Y0. Z50.", "G01 Z-1. F100.", "X20."},
         {"G15 G40 G49 G80 G69 G50.1 X0. Y0.", "G90", "G17G00X0Y0Z50000", "G01Z-1000F100.", "Y-20000"}},
        {turn(3, "90"), {"G90G00X10.Y10.", "G50.1 X0. Y0.", "G00 X0. Y0."}, {"G90G17G00X10000Y-10000", "G50.1 X0. Y0.", "G00X0Y0"}},
        {shift("10", "10", "10"), {"G22 X200. Y150. Z100. I-200. J-150. K-300."},
         {"G22 X200. Y150. Z100. I-200. J-150. K-300."}},
        {scale(2, 2, 2), {"G22 X200. Y150. Z100. I-200. J-150. K-300."}, {"G22 X200. Y150. Z100. I-200. J-150. K-300."}},
        // A named sequence labels a block; its letters are no words.
        {shift("1", "2", "3"), {"NX1 G00 Z50.", "NR1 G81 X5. Y5. Z-5. R2.", "/ NZ2 X1."},
         {"NX1 G00 Z53000", "NR1 G81 X6000 Y7000 Z-2000 R5000", "/ NZ2 X2000"}},
        {mirror(3, "0"), {"NR1 G81 X5. Y5. Z-5. R2."}, {"NR1 G81X-5000Y5000Z-5000R2000"}},
        {turn(3, "90"), {"G90 G00 X0 Y0 Z5.", "NLOOP G91 Y5.", "G90 X50.", "IF [VC1 LT 4] NLOOP"}, {}, kMacroJump},
        // G15 with H selects work coordinates; a tool position offset
        // lengthens even a zero word, which the rotation would write.
        {turn(3, "90"), {"G15 H1", "G90 G00 X10. Y20. Z50.", "G15 H2", "G00 X30."}, {}, kUnknownPosition},
        {turn(3, "90"), {"G90 G00 X10. Y20.", "G91 G46 X-50. D1"}, {}, kPositionOffset},
        {mirror(3, "0"), {"G90 G00 X10. Y20.", "G91 G46 X-50. D1"}, {"G90G00X-10000Y20000", "G91G46X50000D1"}},
    });
}

// Macro programs: a statement holds no NC word, and every transformation
// copies it as it stands; the rotation and the mirror, which follow the tool
// from line to line, refuse loops and jumps. A code given by a variable is
// read by none, and the rotation, the mirror and the scale refuse a macro
// call with any argument but F, S and T.
TEST_F(NcWords, MacroPrograms) {
    const std::vector<std::string> statements = {"#1=#2OR3", "DPRNT[HOLE*X2*#101[44]]", "N5 IF[#5221EQ0]THEN#3000=2(NO G54)",
                                                 "#3=FIX[6./1.5]"};
    auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
        before.insert(before.end(), statements.begin(), statements.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    check({
        {millimetres(), with({"G90X1"}, {"X2"}), with({"G90X0.001"}, {"X0.002"})},
        {scale(2, 2, 2), with({"G90X1."}, {"R3."}), with({"G90X2000"}, {"R6000"})},
        {shift("10", "0", "0"), with({"G90X1."}, {"X2."}), with({"G90X11000"}, {"X12000"})},
        {mirror(3, "0"), with({"G90X1."}, {"X2."}), with({"G90X-1000"}, {"X-2000"})},
        {turn(3, "90"), with({"G90X1.Y0"}, {"X2."}), with({"G90G17X0Y-1000"}, {"Y-2000"})},
        {shift("10", "0", "0"), {"G90X1.", "WHILE[#1LT4]DO1", "G91X5.", "#1=#1+1", "END1"},
         {"G90X11000", "WHILE[#1LT4]DO1", "G91X5000", "#1=#1+1", "END1"}},
        {turn(3, "90"), {"G90X1.Y0", "WHILE[#1LT4]DO1", "G91X5.", "END1", "G90Y5."}, {}, kMacroJump},
        {mirror(1, "0"), {"G90X1.Y0", "IF[#500EQ1]GOTO20", "G91", "N20G00X10.Y10."}, {}, kMacroJump},
        {turn(3, "90"), {"G90G00X0Y0", "N20G91G01X10.F100.", "G90Y5.", "M99P20"}, {}, kMacroJump},
        // Behind a block skip and blanks, a statement is still one.
        {turn(3, "90"), {"G90X1.Y0", "/ #100=#100+1 (COUNT)", "/1\t#5=3", "/ N10 IF[#1EQ0]THEN#3006=1"},
         {"G90G17X0Y-1000", "/ #100=#100+1 (COUNT)", "/1\t#5=3", "/ N10 IF[#1EQ0]THEN#3006=1"}},
        {shift("10", "20", "0"), {"#9=91", "G90G54G00X0Y0", "G#9G01X10.F100."}, {}, kNotRead},
        {scale(2, 2, 1), {"G90X0", "G[#11]G02X20.Z0I10.K0"}, {}, kNotRead},
        {turn(3, "90"), {"G65 P9100 A15. B6. D60."}, {}, kMacroArguments},
        {scale(2, 2, 2), {"G65 P9100 D60."}, {}, kMacroArguments},
        {mirror(1, "0"), {"G66 P9300 Q-10. R2."}, {}, kMacroArguments},
        {shift("10", "0", "0"), {"G65 P9100 A15. B6. D60."}, {"G65 P9100 A15. B6. D60."}},
        // A modal call runs the macro after every move: no position is
        // dropped as a repeat, and each is written whole.
        {turn(3, "90"), {"G90G00X10.Y10.", "G66 P9300 T1", "X10.Y10.", "X10.", "Y20.", "G67", "X30."},
         {"G90G17G00X10000Y-10000", "G66P9300 T1", "X10000Y-10000", "X10000Y-10000", "X20000Y-10000", "G67", "X20000Y-30000"}},
        // A stop with a message is a stop: the next position is written whole.
        {turn(3, "90"), {"G90G01X20.Y20.F100.", "#3006=1(CLEAN CHIPS)", "X20.Y40."},
         {"G90G17G01X20000Y-20000F100.", "#3006=1(CLEAN CHIPS)", "X40000Y-20000"}},
    });
}

// In a drilling cycle R is a level on the drilling axis, Q a depth, K, L
// and P counts and times.
TEST_F(NcWords, DrillingCycles) {
    check({
        {shift("0", "0", "10"), {"G81X5.Y5.Z-5.R2.", "X10.", "G80", "G02X1.Y0R1."},
         {"G81X5000Y5000Z5000R12000", "X10000", "G80", "G02X1000Y0R1."}},
        {shift("0", "0", "10"), {"G99G83X1.Y1.Z-10.R1.Q2.K3P500", "G00X0R1."},
         {"G99G83X1000Y1000Z0R11000Q2.K3P500", "G00X0R1."}},
        {shift("0", "0", "10"), {"G90Z10.", "G91G81X1.Z-5.R-2."}, {"G90Z20000", "G91G81X1000Z-5000R-2000"}},
        {shift("0", "7", "10"), {"G18G81X1.Z1.Y-5.R2."}, {"G18G81X1000Z11000Y2000R9000"}},
        {scale(2, 1, 3), {"G81X1.Y1.Z-1.R1.K2", "G80"}, {"G81X2000Y1000Z-3000R3000K2", "G80"}},
        {scale(1, 1, -2), {"G83X1.Y1.Z-5.R1.Q2."}, {"G83X1000Y1000Z10000R-2000Q4000"}},
        {millimetres(), {"G83Z-5000R1000Q500"}, {"G83Z-5.000R1.000Q0.500"}},
        {scale(2, 2, 2), {"G01X1.Q2."}, {"G01X2000Q2."}},
        {scale(2, 1, 1), {"G81X1.Y1.Z-1.R1.", "G80", "G02X1.Y1.R1."}, {},
         "ERROR=42\nG17場合はXとYの倍率を同じにしてください。"},
        {mirror(1, "5"), {"G81X1.Y1.Z-5.R2.K3", "X2.", "G80"}, {"G81X1000Y1000Z15000R8000K3", "X2000", "G80"}},
        {mirror(1, "0"), {"G90Z10.", "G91G81X1.Z-5.R-2."}, {"G90Z-10000", "G91G81X1000Z5000R2000"}},
        {mirror(3, "0"), {"G81X1.Y1.Z-5.R2.K3"}, {"G81X-1000Y1000Z-5000R2000K3"}},
        // Every hole is drilled: no word of a cycle is dropped as a repeat,
        // and K0 (no hole here) stays.
        {turn(3, "90"), {"G00X0Y0", "G81X5.Z-5.R2.K0", "X5.Y0", "G80"},
         {"G17G00X0Y0", "G81X0Y-5000Z-5000R2000K0", "X0Y-5000", "G80"}},
        {turn(3, "45"), {"G81X10.Y0Z-5.R2."}, {"G17G81X7071Y-7071Z-5000R2000"}},
        // A row of holes repeated in G91 ends K (or L) spacings further on.
        {turn(3, "90"), {"G90 G0 X10. Y10. Z30.", "G99 G81 Z-8. R3. F120", "G91 X15. K3", "G90 Y30.", "G80"},
         {"G90G17G00X10000Y-10000Z30000", "G99G81Z-8000R3000F120", "G91X0Y-15000K3", "G90X30000Y-55000", "G80"}},
        {turn(3, "90"), {"G90 G0 X10. Y10. Z30.", "G91 G99 G81 X15. Z-8. R-27. F120 L2 (DRILL L=5)", "G90 Y30.", "G80"},
         {"G90G17G00X10000Y-10000Z30000", "G91G99G81X0Y-15000Z-8000R-27000F120 L2 (DRILL L=5)", "G90X30000Y-40000", "G80"}},
        {turn(3, "90"), {"G90 G0 X10. Y10. Z30.", "G91 G99 G81 X15. Z-8. R-27. K#1", "G90 Y30."}, {}, kUnknownPosition},
        // A motion code ends a cycle named before it: codes written anew keep
        // their order to the cycle's code, so a drilling line stays one.
        {turn(3, "90"), {"G90 G00 G17 G40 G80", "G00 G99 G81 X10. Y10. Z-5. R2. F100.", "X20."},
         {"G90G40G80", "G17G00G99G81X10000Y-10000Z-5000R2000F100.", "X10000Y-20000"}},
        {turn(3, "90"), {"G82G01", "G82X1.Y2.Z-1.R1."}, {"G82G17G01", "G82X2000Y-1000Z-1000R1000"}},
        {mirror(3, "0"), {"G82G01X1.Y1.", "G01G82X1.Y1.Z-1.R1."}, {"G82G01X-1000Y1000", "G01G82X-1000Y1000Z-1000R1000"}},
        {turn(1, "90"), {"G81X5.Y5.Z-5.R2."}, {}, kCycleAxis},
        {turn(2, "180"), {"G00X0Y0Z0", "G83X5.Y5.Z-5.R2.Q1."}, {}, kCycleAxis},
        // A fine boring tool's shift (I, J or Q) points where the spindle's
        // orientation sets: turned and mirrored it stays, scaled its size
        // follows the axis.
        {turn(3, "90"), {"G98 G76 X20. Y0 Z-25. R2. I0.1 P100 F40"}, {"G17G98G76X0Y-20000Z-25000R2000I0.1 P100 F40"}},
        {mirror(3, "0"), {"G76 X20. Y0 Z-25. R2. I0.1 J-.1"}, {"G76X-20000Y0Z-25000R2000I0.1 J-.1"}},
        {scale(-1, 2, 1), {"G76 X20. Y0 Z-25. R2. I0.1 J-.1"}, {"G76 X-20000 Y0 Z-25000 R2000 I100 J-200"}},
    });
}

// An arc radius is scaled by the magnitude of its factor: a negative R asks
// for the long arc. A path whose sense a factor reverses has its cutter
// compensation on the other side.
TEST_F(NcWords, NegativeFactors) {
    check({
        {scale(-1, -1, 1), {"G02X5.Y5.R5."}, {"G02X-5000Y-5000R5000"}},
        {scale(-2, -2, 1), {"G03X1.Y1.R-1."}, {"G03X-2000Y-2000R-2000"}},
        {scale(1, -1, -1), {"G19G02Y1.Z1.R1."}, {"G19G02Y-1000Z-1000R1000"}},
        // A negative factor on one axis of the plane puts the tool on the
        // path's other side.
        {scale(-1, 1, 1), {"G41 D1 X-10. Y-10.", "G01 X40.", "G40", "G18 G042 D1 G01 X0 Z0", "G19 G41 Y1."},
         {"G42 D1 X10000 Y-10000", "G01 X-40000", "G40", "G18 G41 D1 G01 X0 Z0", "G19 G41 Y1000"}},
        {scale(-1, -1, 1), {"G41 D1 X-10. Y-10."}, {"G41 D1 X10000 Y10000"}},
    });
}

// Where a plane change flips whether G02 and G03 are exchanged, a line that
// goes on in the modal arc gets its motion code.
TEST_F(NcWords, ModalArcAcrossAPlaneChange) {
    check({
        {mirror(3, "0"), {"G17G02X10.Y0I5.J0", "G19Y10.Z0J5.K0"},
         {"G17G03X-10000Y0I-5000J0", "G19G02Y10000Z0J5000K0"}},
        {mirror(3, "0"), {"G17G02X10.Y0I5.J0", "G19", "Y10.Z0J5.K0", "G17", "X0Y10.I-5.J0"},
         {"G17G03X-10000Y0I-5000J0", "G19", "G02Y10000Z0J5000K0", "G17", "G03X0Y10000I5000J0"}},
        {mirror(3, "0"), {"G17G02X10.Y0I5.J0", "X20.Y0I5.J0"}, {"G17G03X-10000Y0I-5000J0", "X-20000Y0I-5000J0"}},
        {turn(3, "90"), {"G00X0Y0Z0", "G17G02X10.Y0I5.J0", "G19Y10.Z0J5.K0"},
         {"G17G00X0Y0Z0", "G17G02Y-10000J-5000", "G18G03X10000I5000"}},
        // Compensation that starts on a line without words starts in the
        // plane written on it.
        {turn(3, "90"), {"G00X-20.Y-10.Z50.", "G18G01Z-4.F300", "G02X0Z-4.I10.K0", "G17 G41 D1", "G01X-10.Y-10.F800"},
         {"G17G00X-10000Y20000Z50000", "G19G01Z-4000F300", "G02Y0J-10000", "G17G41D1", "G01Y10000F800"}},
    });
}

// A value with a second point, a second sign, a sign behind digits, or only
// a sign or a point ends the run in every transformation; the usual forms
// pass.
TEST_F(NcWords, MalformedNumbers) {
    const Tf all[] = {shift("1", "1", "1"), turn(3, "90"), mirror(3, "0"), scale(1, 1, 1), millimetres()};
    std::vector<Row> rows;
    for (const Tf& tf : all) {
        for (const char* bad : {"1.2.3", "--1", "1-2", "-", ".", "-.", "1.-", "..5"})
            rows.push_back({tf, {"G01X0Y0", std::string("G01X") + bad + "Y1."}, {}, kNotRead});
        rows.push_back({tf, {"G01Z1.-2"}, {}, kNotRead});
    }
    check(rows);

    // The usual forms, each read as the number rule reads it.
    check({
        {shift("0", "0", "0"), {"X.5Y-.5Z5.", "X-0Y007Z-0."}, {"X500Y-500Z5000", "X0Y7Z0"}},
        {mirror(3, "0"), {"X.5Y-.5Z5."}, {"X-500Y-500Z5000"}},
    });
}

// A ";" makes the rest of its line a remark, as controllers that allow text
// behind it read it (where it ends a block it is the last byte): carried as
// it stands, nothing in it read. A line that opens with a remark and goes on
// with words is transformed.
TEST_F(NcWords, Remarks) {
    check({
        {shift("10", "0", "0"), {"G1 X10. ; not G91 here", "G1 X20. Y5.;", "; TOOL 2 X5.", "(X1.) G01 X1.", "(A)(B) ;C"},
         {"G1 X20000 ; not G91 here", "G1 X30000 Y5000;", "; TOOL 2 X5.", "(X1.) G01 X11000", "(A)(B) ;C"}},
        {turn(3, "90"), {"G90 G0 X5. Y5. Z0.", "; origin: X0 Y0", "G2 X15. Y5. I5. J0. ; G3 would climb"},
         {"G90G17G00X5000Y-5000Z0", "; origin: X0 Y0", "G02Y-15000J-5000; G3 would climb"}},
        {mirror(3, "0"), {"G1 X1. Y1. ; RAPID", "G18 ; plane back to G17 below", "G2 X2. Z0 I1."},
         {"G01X-1000Y1000; RAPID", "G18; plane back to G17 below", "G03X-2000Z0I-1000"}},
        {millimetres(), {"X1000 ; X1000 (Y)", "(FINISH) Y1000"}, {"X1.000 ; X1000 (Y)", "(FINISH) Y1.000"}},
        {scale(2, 1, 2), {"G1 Z-1. F100. ; G18 side view", "G2 X10. Y0. I5. J0."}, {},
         "ERROR=42\nG17場合はXとYの倍率を同じにしてください。"},
        // Where ";" ends each block, a second block behind one is refused.
        {shift("5", "5", "0"), {"X10.;", "X10.;Y20.;"}, {}, kSecondBlock},
        {turn(3, "90"), {"X10.Y0;", "X10.; Y20. ;"}, {}, kSecondBlock},
        {mirror(3, "0"), {"X10.;;", "X10.; (TOOL 2);"}, {"X-10000;;", "X-10000; (TOOL 2);"}},
        // A direction given as an angle (",A") would need turning or
        // reflecting; the shift leaves it as it is.
        {turn(3, "90"), {"G01X0Y0", "X50.,A30."}, {}, kDirection},
        {mirror(3, "0"), {"X50. ,A30."}, {}, kDirection},
        {shift("5", "0", "0"), {"X50.,A30. (,A)"}, {"X55000,A30. (,A)"}},
        // A "," makes ",C" a chamfer and ",R" a corner radius: it stays.
        {turn(3, "90"), {"G01 X0 Y0", "G01 X50. ,C1.", "Y30.,R3."}, {"G17G01X0Y0", "G01Y-50000,C1.", "X30000,R3."}},
        {mirror(3, "0"), {"G01 X50. ,C1. F100", "Y30.,R3."}, {"G01X-50000,C1. F100", "Y30000,R3."}},
    });
}

// Where the tool stands. The rotation fills an axis a line leaves out only
// from a place the program has named, and leaves out a word that repeats
// the last one written only while nothing has moved the tool or its
// coordinates in between: a work offset, the tool length offset, a tool
// change, a subprogram or the end of a program. G92 at a place the program
// has not moved the tool to (its start, a return to the machine) names that
// place, which no transformation moves.
TEST_F(NcWords, WhereTheToolStands) {
    check({
        {turn(3, "90"), {"G90 G54 G00 X20. Y0", "G55 G00 X20. Y0", "G54.1 P2 X20. Y0"},
         {"G90G54G17G00X0Y-20000", "G55G00X0Y-20000", "G54.1P2 X0Y-20000"}},
        {turn(3, "90"), {"G00 X0 Y0 Z50.", "T2 M06", "G43 H2 Z50.", "X0 Y0"},
         {"G17G00X0Y0Z50000", "T2 M06", "G43H2 Z50000", "X0Y0"}},
        {turn(3, "90"), {"G00 X10. Y0", "M98 P10", "X10. Y0"}, {"G17G00X0Y-10000", "M98 P10", "X0Y-10000"}},
        {turn(3, "90"), {"G00 X10."}, {}, kUnknownPosition},
        {turn(1, "90"), {"G00 X0 Y0 Z10.", "T1 M06", "Y5."}, {}, kUnknownPosition},
        {turn(3, "90"), {"G00 X0 Y0", "M30", "O10", "X5."}, {}, kUnknownPosition},
        {turn(3, "90"), {"G00 X20. Y20.", "M198 P1000", "X40."}, {}, kUnknownPosition},
        {turn(3, "90"), {"G00 X20. Y20.", "G154 P5", "X40."}, {}, kUnknownPosition},
        {turn(3, "90"), {"G00 X20. Y20.", "G92.1 X0 Y0", "X40."}, {}, kUnknownPosition},
        {shift("10", "0", "0"), {"G00 X20.", "G92.1 X0"}, {"G00 X30000", "G92.1 X0"}},
        // G92 first names the start; after moves it is a place turned with them.
        {turn(3, "90"), {"G92 X10. Y0 Z100.", "G00 X20. Y0", "G92 X20. Y0"},
         {"G92G17X10000Y0Z100000", "G00X0Y-20000", "G92X0Y-20000"}},
        {shift("10", "0", "5"), {"G92 X0 Y0 Z100.", "G00 X20. Y0", "G92 X0", "G91 G28 Z0", "G92 Z100."},
         {"G92 X0 Y0 Z100.", "G00 X30000 Y0", "G92 X10000", "G91 G28 Z0", "G92 Z100."}},
        {mirror(3, "5"), {"G92 X0 Y0", "G00 X1.", "G92 X0"}, {"G92X0Y0", "G00X9000", "G92X10000"}},
        // G92 names coordinates also under G91; a return home in Z leaves X
        // and Y where the program put them.
        {shift("30", "0", "0"), {"G00 X50. Y50.", "G91 G28 Z0", "G92 X0 Y0 Z100.", "G90 G00 X10. Y0"},
         {"G00 X80000 Y50000", "G91 G28 Z0", "G92 X30000 Y0 Z100.", "G90 G00 X40000 Y0"}},
        {scale(2, 2, 2), {"G92 X0 Y0 Z100.", "G00 X20. Y5.", "G92 X0"}, {"G92 X0 Y0 Z100.", "G00 X40000 Y10000", "G92 X0"}},
        {scale(25.4, 25.4, 25.4), {"G20 G92 X0 Y0 Z4.", "G00 X1."}, {"G21 G92 X0 Y0 Z101600", "G00 X25400"}},
        // G50 with axis words sets coordinates as G92 does (a lathe's); alone
        // or with S it ends scaling or clamps the spindle speed.
        {shift("0", "0", "-10"), {"G50 X200. Z150.", "G00 X42. Z2.", "G50 S2000", "G00 Z5."},
         {"G50 X200. Z150.", "G00 X42000 Z-8000", "G50 S2000", "G00 Z-5000"}},
        {mirror(1, "0"), {"G50 X200. Z150.", "G00 X42. Z2."}, {"G50X200000Z150000", "G00X42000Z-2000"}},
        // A macro's arguments are what the macro makes of them.
        {shift("10", "0", "0"), {"G65 P9200 X30. Y20. I50."}, {}, kMacroCall},
        // A macro call's words are its arguments: no code is written on it.
        {turn(3, "90"), {"G65 P9000 T1 (X)"}, {"G65P9000 T1 (X)"}},
        // A subprogram runs in the plane the program has set, which a safety
        // line names before the first move; the codes waiting go on the call.
        {turn(1, "90"), {"G90 G17 G40 G80", "N20 M98 P100", "G00 X10. Y0 Z5.", "M98 P100"},
         {"G90G40G80", "N20 G18M98 P100", "G00X10000Y5000Z0", "M98 P100"}},
        // The call's own plane code is written as the turned program needs it.
        {turn(1, "90"), {"G00 X0 Y0 Z5.", "G17 M98 P100 (G17)"}, {"G18G00X0Y5000Z0", "G18 M98 P100 (G17)"}},
        // A local subprogram of the same program (M97) leaves the tool where
        // no word here says.
        {turn(3, "60"), {"G90 G54 G0 X10. Y10. Z30.", "M97 P2000", "G0 Y30."}, {}, kUnknownPosition},
        // What follows the end of a program runs only where it is called:
        // a subprogram at a sequence number starts from a place of the program.
        {turn(3, "90"), {"G90G00X10.Y10.", "G53 G49 Z0.", "G53 Y0.", "M30", "N1000 (SUB)", "G91 G01 Z-4. F200.", "X30.", "M99"},
         {"G90G17G00X10000Y-10000", "G53 G49 Z0.", "G53 Y0.", "M30", "N1000 (SUB)", "G91G01Z-4000F200.", "X0Y-30000", "M99"}},
        {mirror(2, "0"), {"G90G00X10.Y10.", "G53 Y0.", "M30", "N1000", "G91 G01 Y30."},
         {"G90G00X10000Y-10000", "G53 Y0.", "M30", "N1000", "G91G01Y-30000"}},
        {mirror(2, "0"), {"G90G00X10.Y10.", "G53 Y0.", "/M30", "N1000", "G91 G01 Y30."}, {}, kUnplaced},
        // A subprogram called at each start hole (as wire cutting programs
        // are written) begins with G92: on the first call the tool stands
        // at the machine's place, on the next ones where the transformed
        // moves left it, which no one text of its words fits.
        {shift("10", "0", "0"), {"G92 X0 Y0", "M98 P100 L4", "M30", "O100", "G92 X0 Y0", "G90 G01 X5.", "G91 G00 X40.", "M99"},
         {}, kCalledPlace},
        {turn(3, "90"), {"G92 X10. Y0", "M98 P100 L4", "M30", "O100", "G92 X5. Y0", "G90 G01 X10."}, {}, kCalledPlace},
        {mirror(3, "5"), {"G92 X0 Y0", "M98 P100", "M30", "O100", "G92 X0 Y0"}, {}, kCalledPlace},
        {scale(2, 2, 2), {"G92 X0 Y0", "M98 P100", "M30", "O100", "G92 X5. Y0"}, {}, kCalledPlace},
        // After a call the subprogram may have moved the tool from the start.
        {shift("10", "0", "0"), {"G92 X0 Y0", "M98 P100", "G91 G00 X40.", "G92 X0 Y0", "M98 P100"}, {}, kCalledPlace},
        // Where the transformation leaves the axis, where the program has
        // placed the tool since, and where G92 names a place that the
        // transformation leaves (the origin of the turn, a place on the
        // mirror plane), its words fit both.
        {shift("0", "0", "5"), {"G92 X0 Y0 Z50.", "M98 P100", "G92 X0 Y0"}, {"G92 X0 Y0 Z50.", "M98 P100", "G92 X0 Y0"}},
        {shift("10", "0", "0"), {"G92 X0", "M98 P100", "G90 G00 X40.", "G92 X0"},
         {"G92 X0", "M98 P100", "G90 G00 X50000", "G92 X10000"}},
        {turn(3, "90"), {"G92 X0 Y0", "M98 P100", "G92 X0 Y0", "G91 G01 X5."},
         {"G92G17X0Y0", "M98 P100", "G92X0Y0", "G91G01X0Y-5000"}},
        {mirror(3, "0"), {"G92 X0 Y0", "M98 P100", "G92 X0 Y0", "G91 G01 X5."}, {"G92X0Y0", "M98 P100", "G92X0Y0", "G91G01X-5000"}},
        {scale(25.4, 25.4, 25.4), {"G20 G92 X0 Y0", "M98 P100", "G92 X1. Y0"}, {"G21 G92 X0 Y0", "M98 P100", "G92 X25400 Y0"}},
        {scale(2, 2, 2), {"G92 X0 Y0", "M98 P101", "G91 G00 X30.", "G90 G92 X0 Y0", "G91 G00 X30."},
         {"G92 X0 Y0", "M98 P101", "G91 G00 X60000", "G90 G92 X0 Y0", "G91 G00 X60000"}},
        // A call before any G92 (a tool change) leaves the tool at a place
        // of the machine, where G92 then sets the coordinates.
        {shift("10", "0", "5"), {"T01 M98 P9000", "G92 X0 Y0 Z100.", "G90 G00 X20."},
         {"T01 M98 P9000", "G92 X0 Y0 Z100.", "G90 G00 X30000"}},
        // A lathe returns to the machine with G28 U0 W0; G50 then sets the
        // coordinates there again.
        {shift("0", "0", "-10"), {"G28 U0. W0.", "G50 X200. Z150.", "G00 X50. Z5.", "G28 U0. W0.", "G50 X200. Z150."},
         {"G28 U0. W0.", "G50 X200. Z150.", "G00 X50000 Z-5000", "G28 U0. W0.", "G50 X200. Z150."}},
        // After a stop the operator may have moved the tool: the next position is written whole.
        {turn(3, "90"), {"G00 X10. Y10.", "M00", "G00 X10. Y10."}, {"G17G00X10000Y-10000", "M00", "G00X10000Y-10000"}},
    });
}

// An incremental move starts where the tool stands. Before the program has
// put it at a place of its work coordinates along the axis (at its start,
// after a return to the machine, after G92 at such a place) that is no
// place the transformation moved, so a turn or reflection of the axis
// cannot reach the moves: refused where it would change them. A shift
// leaves a rapid move there rightly (a lift, a move from home), but a cut
// would stay where the program cut.
TEST_F(NcWords, IncrementalMovesBeforeAPosition) {
    // A main program that ends at home, and a subprogram kept behind it.
    const std::vector<std::string> withSub = {"G90G00X10.Y10.", "M98P1100", "G28X0Y0", "M30",
                                              "O1100",          "G91G01X30.", "M99"};
    check({
        // A nest written all in G91, as some cutting machines' posts do.
        {shift("100", "0", "0"), {"G91", "G00X100.Y100.", "G01X10."}, {}, kUnplaced},
        {shift("100", "0", "0"), {"G92X0Y0", "G91G00X100.Y100.", "G03X10.Y10.R10."}, {}, kUnplaced},
        {shift("100", "50", "0"), {"G91", "G00X100.Y100.", "G01X100.F3500", "G90G00X0Y0"}, {}, kUnplaced},
        {shift("0", "0", "5"), {"G91G28Z0.", "G91G81X10.Z-5.R-2."}, {}, kUnplaced},
        {shift("10", "20", "5"), {"G91G00Z10.", "G90G00X0Y0Z50.", "G28X0", "G91X5.", "M30"},
         {"G91G00Z10000", "G90G00X10000Y20000Z55000", "G28X0", "G91X5000", "M30"}},
        {turn(3, "90"), {"G91G00X100.Y0"}, {}, kUnplaced},
        {turn(3, "90"), {"G92X10.Y0", "G91G00X100.Y0"}, {}, kUnplaced},
        {turn(3, "90"), {"G92X0Y0", "G91G00X100.Y0"}, {"G92G17X0Y0", "G91G00X0Y-100000"}},
        {turn(3, "90"), withSub, {"G90G17G00X10000Y-10000", "M98P1100", "G28X0Y0", "M30", "O1100", "G91G01X0Y-30000", "M99"}},
        {mirror(3, "0"), withSub, {"G90G00X-10000Y10000", "M98P1100", "G28X0Y0", "M30", "O1100", "G91G01X-30000", "M99"}},
        {turn(1, "90"), {"G00X0Y0Z10.", "T1M06", "G91Z-5."}, {}, kUnplaced},
        {mirror(3, "610."), {"G91G00X100.Y100."}, {}, kUnplaced},
        // Where the transformation leaves the axis, or the move is none, or
        // the program has placed the tool, the moves are written.
        {shift("0", "10", "0"), {"G91G00X100.", "Y0", "G90Y5.", "G91Y1."}, {"G91G00X100000", "Y0", "G90Y15000", "G91Y1000"}},
        {turn(3, "90"), {"G91G00Z-5.", "G90X0Y0", "G91X1."}, {"G91G17G00Z-5000", "G90X0Y0", "G91X0Y-1000"}},
        {turn(3, "90"), {"G00X10.Y0", "G55", "M98P10", "G91X1."}, {"G17G00X0Y-10000", "G55", "M98P10", "G91X0Y-1000"}},
        {turn(3, "90"), {"G00X10.Y0", "G52X5.Y0", "G91X1."}, {"G17G00X0Y-10000", "G52X0Y-5000", "G91X0Y-1000"}},
        {mirror(3, "5"), {"G91G00Y1.", "G90X1.", "G91X1."}, {"G91G00Y1000", "G90X9000", "G91X-1000"}},
        {scale(2, 2, 2), {"G91G00X1."}, {"G91G00X2000"}},
    });
}

// A skip (G31) stops where the probe touches: the rotation fills and drops
// nothing of the axes it moved until the program names them again, while
// moves from the touched place turn as displacements.
TEST_F(NcWords, SkipMoves) {
    check({
        {turn(3, "90"), {"G00X0Y0Z5.", "G31X30.F200", "G00Y20."}, {}, kUnknownPosition},
        {turn(3, "90"), {"G00X0Y0Z5.", "G31X30.F200", "G91G00X-1.", "G90G31X30.F200", "G01X30.Y0"},
         {"G17G00X0Y0Z5000", "G31Y-30000F200", "G91G00X0Y1000", "G90G31X0Y-30000F200", "G01X0Y-30000"}},
        {turn(3, "90"), {"G00X0Y0Z5.", "G31.1Z-5.", "G00X10.Y20.Z-5."}, {"G17G00X0Y0Z5000", "G31.1Z-5000", "G00X20000Y-10000Z-5000"}},
    });
}

// U, V and W are lengths parallel to X, Y and Z (axes of their own, a
// lathe's incremental X and Z, a wire's upper guide): scaled with them,
// left by the shift, and refused where the rotation turns or the mirror
// reflects the axis they lie along, since what they are it cannot tell.
TEST_F(NcWords, AxesParallelToXYZ) {
    check({
        {scale(2, 3, 1), {"G01 X10. U1. V2. W-3."}, {"G01 X20000 U2000 V6000 W-3000"}},
        {scale(25.4, 25.4, 25.4), {"G20 G01 X1. U.01", "G71 P9 Q16 U.02 W.005"}, {"G21 G01 X25400 U254", "G71 P9 Q16 U508 W127"}},
        {scale(2, 2, 2), {"G04 U1.5", "G28 U0. W0."}, {"G04 U1.5", "G28 U0. W0."}},
        {shift("10", "0", "5"), {"G00 X10. Z2.", "G01 U-2. W-5."}, {"G00 X20000 Z7000", "G01 U-2. W-5."}},
        {turn(3, "90"), {"G90 G01 X10. Y0 U1. V0"}, {}, kParallelAxis},
        {turn(1, "90"), {"G90 G00 X0 Y0 Z0", "G01 Y10. W1."}, {}, kParallelAxis},
        {turn(1, "90"), {"G90 G00 X0 Y0 Z0", "G01 X10. U1.", "G04 U1.5"}, {"G90G18G00X0Y0Z0", "G01X10000U1.", "G4U1.5"}},
        {mirror(3, "0"), {"G90 G01 X10. U1."}, {}, kParallelAxis},
        {mirror(1, "0"), {"G90 G01 X10. U1."}, {"G90G01X10000U1."}},
    });
}

// A rotary axis turned off 0 turns the table or the tool, whose axis the
// rotation and the mirror cannot turn or reflect with the positions; a turn
// about the reflected axis is the same in the mirror image. An index to 0
// moves in the motion the program has set.
TEST_F(NcWords, RotaryAxes) {
    check({
        {turn(3, "90"), {"G90 G43.4 H1", "G00 X50. Y0 Z20. A-30. C0."}, {}, kRotaryAxis},
        {turn(3, "30"), {"G90 G00 X0 Y0 Z50.", "C90.", "G01 Z20. F300."}, {}, kRotaryAxis},
        {mirror(1, "0"), {"G90 G00 X0 Y0 A90."}, {}, kRotaryAxis},
        {mirror(3, "0"), {"G90 G00 X10. Y0 A90.", "C#1"}, {}, kRotaryAxis},
        {mirror(3, "0"), {"G90 G00 X10. Y0 A90.", "B0 C0."}, {"G90G00X-10000Y0A90.", "B0 C0."}},
        {turn(3, "30"), {"G90 G54 G00 A0. C0.", "G01 X10. Y0 Z5. F500.", "X20. ,C1."},
         {"G90G54G17G00A0. C0.", "G01X8660Y-5000Z5000F500.", "X17321Y-10000,C1."}},
        // The shift moves the positions while the table stands turned only
        // along the turn's axis (A about X), or under tool tip control.
        {shift("10", "0", "0"), {"G90 G00 X0 Y0 A90."}, {"G90 G00 X10000 Y0 A90."}},
        {shift("0", "20", "0"), {"G90 G54 G00 A90.", "G43 H1 Z50."}, {}, kTurnedPitch},
        {shift("0", "20", "0"), {"G43 H1 Z50.", "G90 G00 X0 Y0 C45.", "X10."}, {}, kTurnedPitch},
        // Without a length offset (after G49) a move is a retract.
        {shift("0", "0", "5"), {"G43 H1 Z50.", "G00 A30.", "G49", "G00 Z100."}, {"G43 H1 Z55000", "G00 A30.", "G49", "G00 Z105000"}},
        // An increment of 0 leaves the table where it stands.
        {shift("0", "10", "0"), {"G43 H1 Z50.", "G90 G00 A90.", "G91 G00 A0.", "G90 G00 X0 Y0"}, {}, kTurnedPitch},
        // A rotary axis sent to a machine position stands turned there.
        {turn(3, "90"), {"G90 G00 X0 Y0", "G53 A90.", "X10. Y10."}, {}, kRotaryAxis},
        {shift("0", "20", "0"), {"G43.4 H1", "G00 X0 Y0 Z50. B30. C90.", "G49", "G00 C0"},
         {"G43.4 H1", "G00 X0 Y20000 Z50000 B30. C90.", "G49", "G00 C0"}},
        {shift("0", "20", "0"), {"G00 A90.", "A0", "X0 Y0 ,C1."}, {"G00 A90.", "A0", "X0 Y20000 ,C1."}},
    });
}

// A G code written with a blank before its number is refused by every
// transformation: read as written it names no code, so a line in G91 would be
// taken as absolute.
TEST_F(NcWords, SpacedCodes) {
    check({
        {shift("10", "20", "0"), {"G90X10.Y20.", "G 91 G01 X5. Y5."}, {}, kNotRead},
        {scale(2, 2, 2), {"G\t90 X1."}, {}, kNotRead},
        {turn(3, "90"), {"G 91 X1."}, {}, kNotRead},
        // Macro statements hold G in their operators and jumps.
        {shift("10", "0", "0"), {"G90X1.", "IF [#1 GT 3] GOTO 10"}, {"G90X11000", "IF [#1 GT 3] GOTO 10"}},
    });
}

// A run of incremental moves is written so that its rounding does not add
// up: each point of the written path lies within half a micrometre of the
// exact one (ten moves of 0.707 um make 7 um, not 10; of 1.4 um 14, not 10).
TEST_F(NcWords, IncrementalRunsDoNotDrift) {
    const std::vector<std::string> tenSteps = {"G91G01X.001", "X.001", "X.001", "X.001", "X.001",
                                               "X.001",       "X.001", "X.001", "X.001", "X.001"};
    // The rotation's displacements start from a turned position.
    std::vector<std::string> placedSteps = {"G90G00X0Y0"};
    placedSteps.insert(placedSteps.end(), tenSteps.begin(), tenSteps.end());
    check({
        {turn(3, "45"), placedSteps,
         {"G90G17G00X0Y0", "G91G01X1Y-1", "X0Y0", "X1Y-1", "X1Y-1", "X1Y-1", "X0Y0", "X1Y-1", "X1Y-1", "X0Y0",
          "X1Y-1"}},
        {scale(1.4, 1.4, 1.4), tenSteps,
         {"G91G01X1", "X2", "X1", "X2", "X1", "X1", "X2", "X1", "X2", "X1"}},
        {millimetres(), {"G91X.0005", "X.0005"}, {"G91X0.001", "X0.000"}},
        // An optional block, which may not run, keeps its own rounding and
        // stays out of the run around it.
        {turn(3, "45"), {"G90G00X0Y0", "G91G01X.001", "/X.001", "X.001", "/X.001", "X.001"},
         {"G90G17G00X0Y0", "G91G01X1Y-1", "/X1Y-1", "X0Y0", "/X1Y-1", "X1Y-1"}},
        // A position ends the run; so does a return to the machine.
        {scale(1.5, 1.5, 1.5), {"G91X.001", "G90X1.", "G91X.001", "G28X0", "X.001"}, {"G91X2", "G90X1500", "G91X2", "G28X0", "X2"}},
    });
}

}  // namespace

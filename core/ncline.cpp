// The kind of a line and the modes a program leaves in force.
#include "core/ncline.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/qv.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Index past the blanks (and tabs) from index at.
std::size_t PastBlanks(const std::string& line, std::size_t at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    return at;
}

// Whether blanks stand at index at and a number follows them.
bool spacedNumberAt(const std::string& line, std::size_t at) {
    const std::size_t i = PastBlanks(line, at);
    return i > at && i < line.size() && (IsDigit(line[i]) || line[i] == '.');
}

// Whether the line names a word of one of the letters outside its remarks,
// from byte from on.
bool NamesAnyOf(const std::string& line, std::size_t from, const char* letters) {
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == '(' || line[i] == ';')
            i = RemarkEnd(line, i) - 1;
        else if (line[i] != '\0' && std::strchr(letters, line[i]) != nullptr)
            return true;
    }
    return false;
}

// Codes whose meaning the line's other words tell (below): G70 to G72 are
// bolt hole patterns with I, J or L; G15 with H selects work coordinates;
// G50 with axis words sets coordinates as G92 does (a lathe's); G52 with
// cutter compensation is a wire's taper (below).
enum WordsTell : unsigned { kBolt = 1, kOffsetByH = 2, kSetsByAxes = 4, kCompensation = 8 };

// What a whole G code that most programs never use says about its line:
// codes of one controller maker or another, and rarer ones of all.
void TakeRareCode(LineKind& k, int code, unsigned& wordsTell) {
    switch (code) {
    case 22: k.offsetData = true; break;  // the machine's stroke limit
    // Circular pockets, and hole patterns whose I and J are a radius and an
    // angle (G34 to G36).
    case 12: case 13: case 34: case 35: case 36: k.ownCycle = true; break;
    case 47: case 150:
        k.ownCycle = true;
        k.levelR = true;
        break;
    case 101: case 107: k.frame = code; break;
    case 112: k.frame = 121; break;  // polar interpolation, as G12.1
    case 268: k.frame = 681; break;  // a tilted working plane, as G68.2
    case 37: k.machine = true; break;  // the tool measured at a sensor fixed to the machine
    case 143: k.toolLength = 43; break;  // the length offset of a five-axis machine
    case 234: k.toolLength = 434; break;  // tool tip control, as G43.4
    case 70: case 71: case 72: wordsTell |= kBolt; break;
    case 15: wordsTell |= kOffsetByH; break;
    case 50: wordsTell |= kSetsByAxes; break;
    case 41: case 42: wordsTell |= kCompensation; break;
    // Tool position offset (increase, decrease, double): each axis word
    // is lengthened or shortened by the offset, a zero word too.
    case 45: case 46: case 48: k.positionOffset = true; break;
    default:
        // G110 to G129 select work coordinates as G54 to G59 do.
        if (code >= 110 && code <= 129) k.workOffset = true;
        break;
    }
}

// What a whole G code says about its line.
void TakeCode(LineKind& k, int code, unsigned& wordsTell) {
    switch (code) {
    case 0: case 1: case 2: case 3:
        k.motion = code;
        k.cycle = 0;  // a motion code ends a drilling cycle as G80 does
        break;
    case 4: k.dwell = true; break;
    case 10: k.offsetData = true; break;
    case 16: case 51: case 68: k.frame = code; break;
    case 17: case 18: case 19: k.plane = code; break;
    case 20: case 21: k.units = code; break;
    case 28: case 30: case 53: k.machine = true; break;
    case 31: k.skip = true; break;
    case 43: case 44: case 49: k.toolLength = code; break;
    case 52: k.localOrigin = true; break;
    // G154 P1 selects work coordinates as G54 to G59 do.
    case 54: case 55: case 56: case 57: case 58: case 59: case 154: k.workOffset = true; break;
    case 65: k.macroCall = true; break;
    case 66:
        k.macroCall = true;
        k.modalCall = 1;
        break;
    case 67: k.modalCall = 0; break;
    case 73: case 74: case 76: case 81: case 82: case 83: case 84: case 85: case 86: case 87: case 88: case 89:
        k.cycle = 1;
        k.namesCycle = true;
        break;
    case 80: k.cycle = 0; break;
    case 90: case 91: k.distance = code; break;
    case 92: k.setsPosition = true; break;
    default: TakeRareCode(k, code, wordsTell); break;
    }
}

// What a G code with a fraction says about its line; the G stands at index
// g. The code is read as ten times its value, to the first decimal: G43.1
// is 431, G02.2 and G2.2 are 22.
void TakeFractionCode(LineKind& k, const std::string& line, std::size_t g) {
    std::size_t i = g + 1;
    int code = 0;
    for (; i < line.size() && IsDigit(line[i]); ++i) code = std::min(code * 10 + (line[i] - '0'), 10000);
    code *= 10;
    if (i + 1 < line.size() && line[i] == '.' && IsDigit(line[i + 1])) code += line[i + 1] - '0';
    switch (code) {
    case 901: case 911: k.arcCentres = code == 901; break;
    // G43.1 sets the tool length offset to its Z, a length.
    case 431:
        k.toolLength = 43;
        k.offsetData = true;
        break;
    // Tool tip control: the positions are those of the tool's tip in the
    // turned table's coordinates (G43.5: with the tool's direction).
    case 434: case 435: k.toolLength = 434; break;
    // G92.1 clears the coordinates' shift along the axes it names (their
    // words are 0), G50.1 ends the mirror of the axes it names, G10.6 sets
    // a retract distance.
    case 921: case 501: case 106: k.offsetData = true; break;
    case 301: k.machine = true; break;  // the floating reference point
    case 511: k.frame = 511; break;
    case 121: k.frame = 121; break;
    case 71: k.frame = 71; break;
    // Spiral, involute and exponential interpolation, NURBS, normal
    // direction control and five-axis cutter compensation, hole patterns on
    // a grid (G37.1), figure copy by rotation (G72.1: R an angle) and
    // chopping (G81.1: Q a stroke).
    case 21: case 31: case 22: case 32: case 23: case 33: case 62:
    case 411: case 421: case 412: case 422: case 371: case 721: case 811:
        k.ownCycle = true;
        break;
    // Rigid tapping in the older format.
    case 842: case 843:
        k.cycle = 1;
        k.namesCycle = true;
        break;
    case 51: k.conditionLevel = true; break;  // G05.1
    // Whatever the fraction: G54.1 P1 and the like and G59.1 to G59.3
    // select work coordinates, G66.1 calls a macro, G68.1 to G68.4 tilt the
    // working plane, G31.1 to G31.4 skip.
    default:
        switch (code / 10) {
        case 54: case 59: k.workOffset = true; break;
        case 66:
            k.macroCall = true;
            k.modalCall = 1;
            break;
        case 68: k.frame = 681; break;
        case 31: k.skip = true; break;
        default: break;
        }
        break;
    }
}

// The macro statement that a line holds from byte from on, behind blanks
// and its sequence number.
Statement StatementAt(const std::string& line, std::size_t from) {
    const std::size_t size = line.size();
    std::size_t i = PastBlanks(line, from);
    if (i < size && line[i] == 'N') {
        for (++i; i < size && IsDigit(line[i]); ++i) {
        }
        i = PastBlanks(line, i);
    }
    if (i >= size) return Statement::kNone;
    auto is = [&](std::string_view word) {
        return size - i >= word.size() && std::equal(word.begin(), word.end(), line.begin() + static_cast<std::ptrdiff_t>(i));
    };
    switch (line[i]) {
    case '#': return Statement::kPlain;
    case 'I':
        // IF ... THEN assigns; any other IF jumps (GOTO n, or a named
        // sequence as some controllers write it).
        if (!is("IF")) return Statement::kNone;
        return line.find("THEN", i) != std::string::npos && line.find("GOTO", i) == std::string::npos
                   ? Statement::kPlain
                   : Statement::kJump;
    case 'G': return is("GOTO") ? Statement::kJump : Statement::kNone;
    case 'W': return is("WHILE") ? Statement::kLoop : Statement::kNone;
    case 'E': return is("END") ? Statement::kLoop : Statement::kNone;
    case 'D': return is("DO") ? Statement::kLoop : is("DPRNT") ? Statement::kPlain : Statement::kNone;
    case 'B': return is("BPRNT") ? Statement::kPlain : Statement::kNone;
    case 'P': return is("POPEN") || is("PCLOS") ? Statement::kPlain : Statement::kNone;
    case 'S': return is("SETVN") ? Statement::kPlain : Statement::kNone;
    default: return Statement::kNone;
    }
}

}  // namespace

int CodeAt(const std::string& line, std::size_t at, std::size_t* end) {
    std::size_t i = at + 1;
    int whole = 0;
    bool digits = false, fraction = false;
    for (; i < line.size() && IsDigit(line[i]); ++i, digits = true) whole = whole < 1000 ? whole * 10 + (line[i] - '0') : whole;
    if (i < line.size() && line[i] == '.')
        for (++i; i < line.size() && IsDigit(line[i]); ++i) fraction = fraction || line[i] != '0';
    *end = i;
    return digits && !fraction ? whole : -1;
}

LineKind ClassifyLine(const std::string& line) {
    LineKind k;
    if (!line.empty() && line[0] == '/') {
        k.optional = true;
        k.body = 1;
        int level = 0;
        for (; k.body < line.size() && IsDigit(line[k.body]); ++k.body) level = std::min(level * 10 + (line[k.body] - '0'), 10);
        k.skipLevel = std::max(level, 1);
    }
    k.programNumber = k.body + 1 < line.size() && (line[k.body] == 'O' || line[k.body] == ':') && IsDigit(line[k.body + 1]);
    // A named sequence ("NLOOP", "NX1": N, a letter, then letters and
    // digits), with which some controllers label a block for a jump, is no
    // word: the words begin behind it, and it is copied as it stands with
    // the blanks that end it.
    std::size_t name = PastBlanks(line, k.body);
    if (name + 1 < line.size() && line[name] == 'N' && IsUpper(line[name + 1])) {
        for (name += 2; name < line.size() && (IsUpper(line[name]) || IsDigit(line[name])); ++name) {
        }
        k.body = PastBlanks(line, name);
    }
    // A macro statement has no G code: its G is that of GOTO, GT or GE.
    k.statement = StatementAt(line, k.body);
    if (k.statement != Statement::kNone) return k;
    // From one G to the next, passing over remarks; most bytes of a line
    // are no G, so they are searched for rather than looked at one by one.
    // A ";" outside parentheses makes the rest of the line a remark; it is
    // looked for only in front of a G or a remark, where it matters.
    std::size_t remark = line.find('(', k.body);
    unsigned wordsTell = 0;
    for (std::size_t i = k.body;;) {
        const std::size_t g = line.find('G', i);
        if (g == std::string::npos) break;
        const std::size_t next = std::min(g, remark);
        if (next > i && std::memchr(line.data() + i, ';', next - i) != nullptr) break;
        if (remark < g) {
            i = RemarkEnd(line, remark);
            remark = line.find('(', i);
            continue;
        }
        const int code = CodeAt(line, g, &i);
        if (i == g + 1)
            k.unreadCode = k.unreadCode || spacedNumberAt(line, i) ||
                           (i < line.size() && (line[i] == '#' || line[i] == '['));
        if (code >= 0)
            TakeCode(k, code, wordsTell);
        else
            TakeFractionCode(k, line, g);
    }
    // G70 to G72 are bolt hole patterns where they have their words; alone
    // they are the inch and metric codes of older controllers. G15 with H
    // selects work coordinates (alone it ends polar coordinates).
    if ((wordsTell & kBolt) && NamesAnyOf(line, k.body, "IJL")) k.ownCycle = true;
    if ((wordsTell & kOffsetByH) && NamesAnyOf(line, k.body, "H")) k.workOffset = true;
    // G50 with axis words sets coordinates (alone, or with S, it ends
    // scaling or clamps the spindle speed).
    if ((wordsTell & kSetsByAxes) && NamesAnyOf(line, k.body, "XYZUVW")) k.setsPosition = true;
    // G52 with an angle A, where it sets no local origin (no X, Y, Z) or
    // moves the tool (a motion code, cutter compensation), is a wire's
    // taper (to the right; G51 A, to the left, reads as scaling), whose axis
    // words are the place the wire goes to. A mill's G52 names A as one of
    // the axes whose local origin it moves.
    if (k.localOrigin && NamesAnyOf(line, k.body, "A")) {
        if (k.motion >= 0 || (wordsTell & kCompensation) || !NamesAnyOf(line, k.body, "XYZ")) {
            k.localOrigin = false;
            k.wireTaper = true;
        } else {
            k.taperOrOrigin = true;
        }
    }
    // The axes that such a line names.
    if (k.machine || k.offsetData || k.localOrigin || k.skip || k.setsPosition) k.axes = AxesNamed(line, k.body, k.machine);
    return k;
}

ToolMoves MCodesOf(const std::string& line, std::size_t from) {
    ToolMoves t;
    // Most lines hold no M at all.
    if (line.find('M', from) == std::string::npos) return t;
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == '(' || line[i] == ';') {
            i = RemarkEnd(line, i) - 1;
        } else if (line[i] == 'M') {
            std::size_t end;
            const int code = CodeAt(line, i, &end);
            t.change = t.change || code == 6;
            t.calls = t.calls || code == 98 || code == 97 || code == 198;
            t.ends = t.ends || code == 99 || code == 2 || code == 30;
            t.jumps = t.jumps || (code == 99 && NamesAnyOf(line, end, "P"));
            t.stop = t.stop || code == 0 || code == 1;
        }
    }
    t.elsewhere = t.calls || t.ends;
    return t;
}

bool TurnsOffZero(const std::string& line, std::size_t at) {
    if (at < line.size() && line[at] == '-') ++at;
    if (at < line.size() && (line[at] == '#' || line[at] == '[')) return true;
    for (; at < line.size() && (IsDigit(line[at]) || line[at] == '.'); ++at)
        if (line[at] != '0' && line[at] != '.') return true;
    return false;
}

unsigned RotaryAxesTurned(const std::string& line, std::size_t from) {
    unsigned axes = 0;
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == '(' || line[i] == ';')
            i = RemarkEnd(line, i) - 1;
        else if (line[i] >= 'A' && line[i] <= 'C' && (i == 0 || line[i - 1] != ',') && TurnsOffZero(line, i + 1))
            axes |= 1u << (line[i] - 'A');
    }
    return axes;
}

unsigned AxesNamed(const std::string& line, std::size_t from, bool parallel) {
    unsigned axes = 0;
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == '(' || line[i] == ';')
            i = RemarkEnd(line, i) - 1;
        else if (line[i] >= 'X' && line[i] <= 'Z')
            axes |= 1u << (line[i] - 'X');
        else if (parallel && line[i] >= 'U' && line[i] <= 'W')
            axes |= 1u << (line[i] - 'U');
    }
    return axes;
}

void ProgramModes::set(Mode m, int value, bool optional) {
    if (optional)
        runSet_ |= kModeBit(m);
    else
        unsure_ &= ~kModeBit(m);
    value_[m] = value;
}

unsigned ProgramModes::take(const LineKind& k) {
    const int level = k.optional ? k.skipLevel : 0;
    if (level != runLevel_) {
        // What a mode changes in a transformation: the arc motions apart
        // from the straight ones, which are alike to every rule here.
        auto kind = [](int m, int v) { return m == kMotion && v < 2 ? 0 : v; };
        for (int m = 0; m < kModes; ++m)
            if ((runSet_ >> m & 1) && kind(m, value_[m]) != kind(m, runStart_[m])) unsure_ |= 1u << m;
        runSet_ = 0;
        runLevel_ = level;
        std::copy(std::begin(value_), std::end(value_), std::begin(runStart_));
    }
    unsigned named = 0;
    auto one = [&](Mode m, bool on, int value) {
        if (!on) return;
        set(m, value, k.optional);
        named |= kModeBit(m);
    };
    one(kDistance, k.distance != 0, k.distance);
    one(kPlane, k.plane != 0, k.plane);
    one(kMotion, k.motion >= 0, k.motion);
    one(kCycle, k.cycle >= 0, k.cycle);
    one(kArcCentres, k.arcCentres >= 0, k.arcCentres);
    return named;
}

bool ProgramModes::need(unsigned modes) const { return known(modes) || RefuseOptionalMode(); }

bool RefuseOptionalMode() {
    MBoxError(kErrOptionalBlockMode,
              "ブロックスキップ(/)の行がモード(G90/G91、G20/G21、平面、円弧、固定サイクル)を変えるため、"
              "後の行を正しく変換できません。");
    return false;
}

bool CheckLine(const LineKind& k, const std::string& line, const LineRules& rules) {
    if (k.units == 20 && !rules.inches) {
        MBoxError(kErrInchProgram,
                  "G20(インチ)のNCデータは変換できません。\n"
                  "・「単位」の「25.4倍にする。」でミリメートルに変換してから使ってください。");
        return false;
    }
    // Polar coordinates, a tilted working plane, a mirror about the work
    // origin and polar and cylindrical interpolation no transformation
    // reads; the other frames only some.
    constexpr int kNeverRead[] = {16, 681, 101, 121, 71, 107};
    if (std::find(std::begin(kNeverRead), std::end(kNeverRead), k.frame) != std::end(kNeverRead) ||
        (k.frame != 0 && std::find(rules.frames.begin(), rules.frames.end(), k.frame) != rules.frames.end())) {
        MBoxError(kErrFrameCommand,
                  "極座標(G16)、座標回転(G68、G68.1～G68.4、G268)、スケーリング(G51)、ミラー(G51.1、G101)、"
                  "極座標補間(G12.1、G112)、円筒補間(G07.1、G107)の指令があるプログラムは、この変換ではできません。");
        return false;
    }
    if (k.ownCycle && rules.shapes) {
        MBoxError(kErrOwnCycle,
                  "円ポケット(G12、G13)、文字彫刻(G47)、ポケット加工(G150)、"
                  "穴パターン(G34～G36、G37.1、G70～G72)、図形コピー(G72.1)、チョッピング(G81.1)、"
                  "スパイラル・インボリュート・指数関数補間(G02.1～G03.3)、NURBS補間(G06.2)、"
                  "法線方向制御(G41.1、G42.1)、5軸の工具径補正(G41.2、G42.2)の指令は、この変換ではできません。");
        return false;
    }
    if (k.unreadCode) {
        MBoxError(kErrUnreadable, kBodyUnreadable);
        return false;
    }
    if (k.taperOrOrigin && !rules.placesAsVectors) {
        MBoxError(kErrTaperOrOrigin,
                  "角度AとX、Y、ZのあるG52は、ワイヤ放電加工のテーパ(移動)かローカル座標系かが分からないため、"
                  "この変換ではできません。\n"
                  "・テーパなら同じ行にG01を書いてください。");
        return false;
    }
    if ((k.statement == Statement::kLoop || k.statement == Statement::kJump) && rules.inOrder) {
        RefuseJump();
        return false;
    }
    if (k.macroCall && rules.shapes && NamesAnyOf(line, k.body, "ABCDEHIJKMQRUVWXYZ")) {
        MBoxError(kErrMacroCall,
                  "マクロ呼出し(G65/G66)の引数(F、S、T以外)は、回転・対称・単位と倍率の変更では変換できません。");
        return false;
    }
    if (k.macroCall && NamesAnyOf(line, k.body, "XYZIJKR")) {
        MBoxError(kErrMacroCall, "マクロ呼出し(G65/G66)の引数X、Y、Z、I、J、K、Rは変換できません。");
        return false;
    }
    return true;
}

void RefuseJump() {
    MBoxError(kErrMacroJump,
              "マクロの繰返し(WHILE～END)と分岐(GOTO、IF～GOTO、M99 P)があるプログラムは、回転・対称ではできません。");
}

void RefuseUnplacedIncrement() {
    MBoxError(kErrUnplacedIncrement,
              "位置決めの前のG91の移動には、ピッチ・原点・オフセットが効かないため、変換できません。\n"
              "・プログラムの最初と、G28/G30/G53などで機械の位置に戻した後は、"
              "G90で位置決めしてからG91で移動して下さい。");
}

void RefuseCalledPlace() {
    MBoxError(kErrCalledPlace,
              "サブプログラムやマクロの呼び出しの後と、サブプログラムの中では、"
              "その軸の位置決めの前のG92は変換できません。\n"
              "・呼ばれるたびに工具のいる位置が変わるため、G92の値が一つに決まりません。\n"
              "・G54～G59のワーク座標系で書いたプログラムにしてください。");
}

bool RefuseParallelAxis() {
    MBoxError(kErrParallelAxis,
              "X、Y、Zに平行な軸U、V、W(旋盤の増分指令、ワイヤ放電加工の上ガイドなど)は、"
              "回転・対称ではできません。");
    return true;
}

bool RefuseRotaryAxis() {
    MBoxError(kErrRotaryAxis,
              "回転軸(A、B、C)を0以外に指令するプログラムは、回転・対称ではできません。\n"
              "・工具やテーブルの向きは、回転・対称で変えられません。");
    return true;
}

void RefuseWireTaper() {
    MBoxError(kErrWireTaper, "角度AのあるG52(ワイヤ放電加工のテーパなど)は、対称と、平面を裏返す負の倍率ではできません。");
}

void RefuseAbsoluteCentres() {
    MBoxError(kErrAbsoluteCentres,
              "G90.1(円弧中心の絶対指令)のI、J、Kは変換できません。\n"
              "・G91.1で円弧中心を始点からの増分で指令してください。");
}

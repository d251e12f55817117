// The kind of a line and the modes a program leaves in force.
#include "core/ncline.h"

#include <algorithm>
#include <cstring>

#include "core/qv.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether blanks stand at index at and a number follows them.
bool spacedNumberAt(const std::string& line, std::size_t at) {
    std::size_t i = at;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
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

// What a whole G code says about its line; bolt is set by G70 to G72,
// which the line's words tell apart (below).
void TakeCode(LineKind& k, int code, bool& bolt) {
    switch (code) {
    case 0: case 1: case 2: case 3:
        k.motion = code;
        k.cycle = 0;  // a motion code ends a drilling cycle as G80 does
        break;
    case 4: k.dwell = true; break;
    case 10: case 22: k.offsetData = true; break;
    case 12: case 13: k.ownCycle = true; break;
    case 47: case 150:
        k.ownCycle = true;
        k.levelR = true;
        break;
    case 16: case 51: case 68: case 101: k.frame = code; break;
    case 17: case 18: case 19: k.plane = code; break;
    case 20: case 21: k.units = code; break;
    case 28: case 30: case 53: k.machine = true; break;
    case 31: k.skip = true; break;
    case 43: case 44: case 49: k.toolLength = code; break;
    case 52: k.localOrigin = true; break;
    // G154 P1 selects work coordinates as G54 to G59 do.
    case 54: case 55: case 56: case 57: case 58: case 59: case 154: k.workOffset = true; break;
    case 65: case 66: k.macroCall = true; break;
    case 70: case 71: case 72: bolt = true; break;
    case 73: case 74: case 76: case 81: case 82: case 83: case 84: case 85: case 86: case 87: case 88: case 89:
        k.cycle = 1;
        k.namesCycle = true;
        break;
    case 80: k.cycle = 0; break;
    case 90: case 91: k.distance = code; break;
    case 92: k.setsPosition = true; break;
    default: break;
    }
}

// What a G code with a fraction (G43.1) says about its line; the G stands at
// index g.
void TakeFractionCode(LineKind& k, const std::string& line, std::size_t g) {
    auto is = [&](const char* text) { return line.compare(g + 1, std::strlen(text), text) == 0; };
    if (is("90.1") || is("91.1")) k.arcCentres = line[g + 2] == '0';
    // G43.1 sets the tool length offset to its Z, a length; G92.1 clears
    // the coordinates' shift along the axes it names (their words are 0).
    if (is("43.1")) k.toolLength = 43;
    if (is("43.1") || is("92.1") || is("50.1")) k.offsetData = true;
    if (is("51.1")) k.frame = 511;
    if (is("68.")) k.frame = 681;
    if (is("12.1")) k.frame = 121;
    if (is("07.1") || is("7.1")) k.frame = 71;
    for (const char* own : {"02.2", "2.2", "03.2", "3.2", "06.2", "6.2"})
        if (is(own)) k.ownCycle = true;
    // G54.1 P1 and the like, and G59.1 to G59.3, select work coordinates.
    if (is("54.") || is("59.")) k.workOffset = true;
    if (is("66.")) k.macroCall = true;
    if (is("05.1") || is("5.1")) k.conditionLevel = true;
    if (is("31.")) k.skip = true;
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
    // From one G to the next, passing over remarks; most bytes of a line
    // are no G, so they are searched for rather than looked at one by one.
    // A ";" outside parentheses makes the rest of the line a remark; it is
    // looked for only in front of a G or a remark, where it matters.
    std::size_t remark = line.find('(', k.body);
    bool boltCode = false;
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
        if (i == g + 1) k.spacedCode = k.spacedCode || spacedNumberAt(line, i);
        if (code >= 0)
            TakeCode(k, code, boltCode);
        else
            TakeFractionCode(k, line, g);
    }
    // G70 to G72 are bolt hole patterns where they have their words; alone
    // they are the inch and metric codes of older controllers.
    if (boltCode && NamesAnyOf(line, k.body, "IJL")) k.ownCycle = true;
    // The axes that such a line names.
    if (k.machine || k.offsetData || k.localOrigin || k.skip) k.axes = AxesNamed(line, k.body);
    return k;
}

unsigned AxesNamed(const std::string& line, std::size_t from) {
    unsigned axes = 0;
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == '(' || line[i] == ';')
            i = RemarkEnd(line, i) - 1;
        else if (line[i] >= 'X' && line[i] <= 'Z')
            axes |= 1u << (line[i] - 'X');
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

bool CheckLine(const LineKind& k, const std::string& line, std::initializer_list<int> frames, bool ownCycles,
               bool inches) {
    if (k.units == 20 && !inches) {
        MBoxError(kErrInchProgram,
                  "G20(インチ)のNCデータは変換できません。\n"
                  "・「単位」の「25.4倍にする。」でミリメートルに変換してから使ってください。");
        return false;
    }
    if (k.frame != 0 && std::find(frames.begin(), frames.end(), k.frame) != frames.end()) {
        MBoxError(kErrFrameCommand,
                  "極座標(G16)、座標回転(G68、G68.1～G68.4)、スケーリング(G51)、ミラー(G51.1、G101)、"
                  "極座標補間(G12.1)、円筒補間(G07.1)の指令があるプログラムは、この変換ではできません。");
        return false;
    }
    if (k.ownCycle && ownCycles) {
        MBoxError(kErrOwnCycle,
                  "円ポケット(G12、G13)、文字彫刻(G47)、ポケット加工(G150)、穴パターン(G70～G72)、"
                  "インボリュート補間(G02.2、G03.2)、NURBS補間(G06.2)の指令は、この変換ではできません。");
        return false;
    }
    if (k.spacedCode) {
        MBoxError(kErrUnreadable, kBodyUnreadable);
        return false;
    }
    if (k.macroCall && NamesAnyOf(line, k.body, "XYZIJKR")) {
        MBoxError(kErrMacroCall, "マクロ呼出し(G65/G66)の引数X、Y、Z、I、J、K、Rは変換できません。");
        return false;
    }
    return true;
}

void RefuseUnplacedIncrement() {
    MBoxError(kErrUnplacedIncrement,
              "位置決めの前のG91の移動には、ピッチ・原点・オフセットが効かないため、変換できません。\n"
              "・プログラムの最初と、G28/G30/G53などで機械の位置に戻した後は、"
              "G90で位置決めしてからG91で移動して下さい。");
}

void RefuseAbsoluteCentres() {
    MBoxError(kErrAbsoluteCentres,
              "G90.1(円弧中心の絶対指令)のI、J、Kは変換できません。\n"
              "・G91.1で円弧中心を始点からの増分で指令してください。");
}

// The rotation and the mirror checked against geometry, not against the
// rewriting: a small machine reads the input and the written program alike
// (positions, arc centres, the point halfway along each arc in its turning
// sense, the side on which cutter compensation puts the tool), and every move
// of the written program must be the rotated or mirrored move of the input.
#include <cmath>
#include <sstream>

#include "nc_fixture.h"

namespace {

struct Vec {
    double v[3] = {0, 0, 0};
    double& operator[](int i) { return v[i]; }
    double operator[](int i) const { return v[i]; }
};

Vec operator+(Vec a, const Vec& b) {
    for (int i = 0; i < 3; ++i) a[i] += b[i];
    return a;
}
Vec operator-(Vec a, const Vec& b) {
    for (int i = 0; i < 3; ++i) a[i] -= b[i];
    return a;
}
Vec cross(const Vec& a, const Vec& b) {
    return Vec{{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}};
}
double norm(const Vec& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// One move as a machine makes it.
struct Move {
    enum Kind { None, Line, Arc } kind = None;
    Vec end;
    Vec centre;  // arcs
    Vec mid;     // arcs: halfway along the arc, in its turning sense
    Vec side;    // lines under compensation: unit vector to the tool's side
};

// Plane codes: in-plane axes (a, b) and the normal n, right-handed; G02 turns
// clockwise seen from +n.
struct PlaneAxes {
    int a, b, n;
};
PlaneAxes axesOf(int plane) {
    switch (plane) {
    case 18: return {2, 0, 1};
    case 19: return {1, 2, 0};
    default: return {0, 1, 2};
    }
}

// Reads a program line by line as a machine does and gives each line's move,
// in work coordinates: G52 sets the origin of the local coordinates in which
// the program's positions are written (its axis words each set their axis).
// runOptional: an optional block ("/" and a skip level in front) runs; else
// it is skipped as a line without a move.
std::vector<Move> Interpret(const std::string& text, bool runOptional = true) {
    std::vector<Move> moves;
    Vec pos;          // local coordinates
    Vec localOrigin;  // G52
    bool incremental = false;
    int plane = 17, motion = 0, comp = 40;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Move m;
        if (!line.empty() && line[0] == '/') {
            std::size_t body = 1;
            while (body < line.size() && std::isdigit(static_cast<unsigned char>(line[body]))) ++body;
            line = runOptional ? line.substr(body) : "";
        }
        if (line.empty() || std::string("(*\\%").find(line[0]) != std::string::npos) {
            moves.push_back(m);
            continue;
        }
        double word[26] = {};
        bool has[26] = {};
        bool setsLocalOrigin = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '(') {
                const std::size_t close = line.find(')', i);
                if (close == std::string::npos) break;
                i = close;
                continue;
            }
            if (c < 'A' || c > 'Z') continue;
            std::size_t j = i + 1;
            while (j < line.size() && (std::isdigit(static_cast<unsigned char>(line[j])) || line[j] == '-' || line[j] == '.'))
                ++j;
            const std::string number = line.substr(i + 1, j - i - 1);
            double v = std::atof(number.c_str());
            if (c == 'G') {
                const int g = static_cast<int>(v);
                if (g <= 3) motion = g;
                if (g >= 17 && g <= 19) plane = g;
                if (g == 90 || g == 91) incremental = g == 91;
                if (g >= 40 && g <= 42) comp = g;
                if (g == 52) setsLocalOrigin = true;
            } else {
                // A number without a decimal point is in micrometres.
                if (std::string("XYZIJKR").find(c) != std::string::npos && number.find('.') == std::string::npos)
                    v /= 1000;
                word[c - 'A'] = v;
                has[c - 'A'] = true;
            }
            i = j - 1;
        }
        const char coord[] = "XYZ", centre[] = "IJK";
        if (setsLocalOrigin) {
            // The tool stays; its local coordinates change with the origin.
            for (int k = 0; k < 3; ++k) {
                if (!has[coord[k] - 'A']) continue;
                pos[k] -= word[coord[k] - 'A'] - localOrigin[k];
                localOrigin[k] = word[coord[k] - 'A'];
            }
            moves.push_back(m);
            continue;
        }
        bool moved = false;
        Vec end = pos;
        for (int k = 0; k < 3; ++k) {
            if (!has[coord[k] - 'A']) continue;
            moved = true;
            end[k] = incremental ? pos[k] + word[coord[k] - 'A'] : word[coord[k] - 'A'];
        }
        if (moved && norm(end - pos) > 1e-9) {
            m.end = end;
            const PlaneAxes p = axesOf(plane);
            Vec n;
            n[p.n] = 1;
            if (motion <= 1) {
                m.kind = Move::Line;
                if (comp != 40) {
                    const Vec s = comp == 41 ? cross(n, end - pos) : cross(end - pos, n);
                    if (norm(s) > 1e-9)
                        for (int k = 0; k < 3; ++k) m.side[k] = s[k] / norm(s);
                }
            } else {
                m.kind = Move::Arc;
                const double sa = pos[p.a], sb = pos[p.b], ea = end[p.a], eb = end[p.b];
                double ca, cb;
                if (has['R' - 'A']) {
                    // The shorter arc of radius R (the longer one for a negative
                    // R): its centre lies left of the chord for G03, right of
                    // it for G02, and the other way for the longer arc.
                    const double r = word['R' - 'A'], da = ea - sa, db = eb - sb, len = std::hypot(da, db);
                    const double d = std::sqrt(std::max(0.0, r * r - len * len / 4)) * (motion == 3 ? 1 : -1) *
                                     (r < 0 ? -1 : 1);
                    ca = (sa + ea) / 2 - d * db / len;
                    cb = (sb + eb) / 2 + d * da / len;
                } else {
                    ca = sa + word[centre[p.a] - 'A'];
                    cb = sb + word[centre[p.b] - 'A'];
                }
                const double from = std::atan2(sb - cb, sa - ca), to = std::atan2(eb - cb, ea - ca);
                double sweep = to - from;  // counter-clockwise, into (0, 2 pi]
                while (sweep <= 0) sweep += 2 * M_PI;
                while (sweep > 2 * M_PI) sweep -= 2 * M_PI;
                if (motion == 2) sweep -= 2 * M_PI;  // clockwise
                const double r = std::hypot(sa - ca, sb - cb), half = from + sweep / 2;
                m.centre = pos;
                m.centre[p.a] = ca;
                m.centre[p.b] = cb;
                m.centre[p.n] = (pos[p.n] + end[p.n]) / 2;
                m.mid = m.centre;
                m.mid[p.a] = ca + r * std::cos(half);
                m.mid[p.b] = cb + r * std::sin(half);
            }
        }
        if (moved) pos = end;
        if (m.kind != Move::None) {
            m.end = m.end + localOrigin;
            m.centre = m.centre + localOrigin;
            m.mid = m.mid + localOrigin;
        }
        moves.push_back(m);
    }
    return moves;
}

// A rigid map of space: p -> offset + L p.
struct Map {
    double l[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec offset;
    Vec linear(const Vec& v) const {
        Vec r;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) r[i] += l[i][k] * v[k];
        return r;
    }
    Vec point(const Vec& p) const { return offset + linear(p); }
};

// Clockwise by degrees, seen from the positive end of the axis toward the
// origin, about the line through origin parallel to the axis (0 X, 1 Y, 2 Z).
Map Rotation(int axis, double degrees, const Vec& origin) {
    const double t = -degrees * M_PI / 180;  // clockwise seen from +axis is the negative right-hand turn
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    Map m;
    m.l[a][a] = std::cos(t);
    m.l[a][b] = -std::sin(t);
    m.l[b][a] = std::sin(t);
    m.l[b][b] = std::cos(t);
    m.offset = origin - m.linear(origin);
    return m;
}

// Each axis times its factor.
Map Scale(double x, double y, double z) {
    Map m;
    m.l[0][0] = x;
    m.l[1][1] = y;
    m.l[2][2] = z;
    return m;
}

// Every position moved by the same vector.
Map Shift(double x, double y, double z) {
    Map m;
    m.offset = Vec{{x, y, z}};
    return m;
}

// Reflection in the plane perpendicular to the axis at the offset.
Map Mirror(int axis, double offset) {
    Map m;
    m.l[axis][axis] = -1;
    m.offset[axis] = 2 * offset;
    return m;
}

void ExpectNear(const Vec& got, const Vec& want, const char* what, std::size_t line) {
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[k], want[k], 0.01) << what << " of line " << line + 1 << ", axis " << "XYZ"[k];
}

Vec Unit(const Vec& v) {
    const double n = norm(v);
    return n > 0 ? Vec{{v[0] / n, v[1] / n, v[2] / n}} : v;
}

// The output's moves are the input's moves under the map, optional blocks
// run or skipped in both alike.
void ExpectMapped(const std::string& input, const std::string& output, const Map& map, bool runOptional = true) {
    const std::vector<Move> in = Interpret(input, runOptional), out = Interpret(output, runOptional);
    ASSERT_EQ(in.size(), out.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        ASSERT_EQ(out[i].kind, in[i].kind) << "line " << i + 1;
        if (in[i].kind == Move::None) continue;
        ExpectNear(out[i].end, map.point(in[i].end), "end", i);
        if (in[i].kind == Move::Arc) {
            ExpectNear(out[i].centre, map.point(in[i].centre), "centre", i);
            ExpectNear(out[i].mid, map.point(in[i].mid), "arc middle", i);
        }
        ExpectNear(out[i].side, Unit(map.linear(in[i].side)), "tool side", i);
    }
}

// A path in one plane, its coordinates written with the plane's letters: A, B
// the in-plane axes, N the normal, P and Q the centre words along A and B.
const char kAbsolutePath[] =
    "G@ G90 G00 A10. B5. N2.\n"
    "G01 A20000 (G91 X99. Y-9. Z9. I1.)\n"
    "B15.\n"
    "G02 A30. B25. P10. Q0\n"
    "G03 A40. B15. P10. Q0\n"
    "G02 A50. B25. R10.\n"
    "G41 G01 A60. B20.\n"
    "A65.\n"
    "G42 B30.\n"
    "G40 N7.\n";
const char kIncrementalPath[] =
    "G@ G91 G00 A10. B5. N2.\n"
    "G01 A10. (X1.)\n"
    "B10000\n"
    "G02 A10. B10. P10. Q0\n"
    "G03 A10. B-10. P10. Q0\n"
    "G03 A10. B10. R10.\n"
    "G42 G01 A10. B5.\n"
    "G40 N-1.\n"
    // Back where the absolute path ended, then on, then one word absolute.
    "G90 A65. B30. N7.\n"
    "G91 A1. B1.\n"
    "G90 A5.\n"
    "G91 B1.\n";

// The path in a plane: its letters put in.
std::string PathIn(int plane, const char* path) {
    const PlaneAxes p = axesOf(plane);
    const char coord[] = "XYZ", centre[] = "IJK";
    std::string s;
    for (const char* c = path; *c; ++c) {
        switch (*c) {
        case '@': s += std::to_string(plane); break;
        case 'A': s += coord[p.a]; break;
        case 'B': s += coord[p.b]; break;
        case 'N': s += coord[p.n]; break;
        case 'P': s += centre[p.a]; break;
        case 'Q': s += centre[p.b]; break;
        default: s += *c;
        }
    }
    return s;
}

// Paths in all three planes, absolute and incremental.
std::string AllPlanes() {
    std::string s;
    for (int plane : {17, 18, 19}) s += PathIn(plane, kAbsolutePath) + PathIn(plane, kIncrementalPath);
    return s;
}

class Geometry : public NcTest {
protected:
    // Runs the rotation about axis (0 X, 1 Y, 2 Z) by the angle through the
    // origin, and checks the written moves against the turned input's.
    void expectRotated(const std::string& program, int axis, double angle, const Vec& origin) {
        SCOPED_TRACE("axis " + std::to_string(axis + 1) + ", angle " + std::to_string(angle));
        WSCbase* const fields[3] = {newvifi_016, newvifi_017, newvifi_018};
        for (int k = 0; k < 3; ++k) qtest::setText(fields[k], std::to_string(origin[k]));
        newradi_022->setProperty("value", WSCvariant(static_cast<long>(axis + 1)));
        qtest::setText(newvifi_050, std::to_string(angle));
        ASSERT_EQ(RevoCpy(0, 0), 1);
        ExpectMapped(program, output("part_rm.ncd"), Rotation(axis, angle, origin));
    }

    // Runs the mirror in every plane at the offset (XY reflects Z, ZX
    // reflects Y, YZ reflects X), and checks each against geometry.
    void expectMirroredInEveryPlane(const std::string& program, double offset) {
        qtest::setText(newvifi_019, std::to_string(offset));
        const int reflected[] = {2, 1, 0};
        for (long plane = 1; plane <= 3; ++plane) {
            SCOPED_TRACE("mirror plane " + std::to_string(plane));
            newradi_004->setProperty("value", WSCvariant(plane));
            ASSERT_EQ(SymmCpy(0, 0), 1);
            ExpectMapped(program, output("part_sm.ncd"), Mirror(reflected[plane - 1], offset));
        }
    }
};

// Every axis, every quarter turn, through an origin off the axes.
TEST_F(Geometry, RotationByQuarterTurns) {
    const std::string program = AllPlanes();
    const Vec origin{{1.5, -2, 3.25}};
    input(program);
    for (int axis = 0; axis < 3; ++axis)
        for (double angle : {90.0, 180.0, 270.0, -90.0}) expectRotated(program, axis, angle, origin);
    // Copy 3 of 30 degrees is a quarter turn too.
    newradi_022->setProperty("value", WSCvariant(1L));
    qtest::setText(newvifi_050, "30");
    ASSERT_EQ(RevoCpy(2, 1), 1);
    ExpectMapped(program, output("part_3rc.ncd"), Rotation(0, 90, origin));
}

// Off the quarter turns, paths in the plane across the axis.
TEST_F(Geometry, RotationByAnyAngleInTheAxisPlane) {
    const int axisPlane[] = {19, 18, 17};
    for (int axis = 0; axis < 3; ++axis) {
        const std::string program =
            PathIn(axisPlane[axis], kAbsolutePath) + PathIn(axisPlane[axis], kIncrementalPath);
        input(program);
        for (double angle : {30.0, -47.5}) expectRotated(program, axis, angle, Vec{{-4, 2.5, 0}});
    }
}

// Every mirror plane: XY reflects Z, ZX reflects Y, YZ reflects X.
TEST_F(Geometry, MirrorInEveryPlane) {
    const std::string program = AllPlanes();
    input(program);
    expectMirroredInEveryPlane(program, 2.5);
}

// Arcs that go on modally across plane changes, in every plane and both
// senses, radii short and long.
const char kPlaneChangePath[] =
    "G00 X1. Y2. Z3.\n"
    "G17 G90 G00 X0 Y0 Z0\n"
    "G02 X10. Y0 I5. J0\n"
    "G19 Y10. Z0 J5. K0\n"
    "G18 Z10. X10. K5. I0\n"
    "G17 X0 Y10. I-5. J0\n"
    "G19\n"
    "Y0 Z10. J-5. K0\n"
    "G03 G18 Z0 X10. R-10.\n"
    "G17 X0 Y0 R10.\n"
    "G19 Y10. Z10. R10.\n";

TEST_F(Geometry, ModalArcsAcrossPlaneChanges) {
    const std::string program = kPlaneChangePath;
    input(program);
    expectMirroredInEveryPlane(program, 1.5);
    for (int axis = 0; axis < 3; ++axis)
        for (double angle : {90.0, 180.0, 270.0}) expectRotated(program, axis, angle, Vec{});
}

// Negative factors: each plane's arcs keep their radius and sense.
TEST_F(Geometry, ScaleByNegativeFactors) {
    const std::string program = AllPlanes() + kPlaneChangePath;
    input(program);
    for (double f : {-1.0, -2.5}) {
        SCOPED_TRACE(f);
        ASSERT_EQ(Figure(0, {f, f, f}, "fig"), 1);
        ExpectMapped(program, output("part_fig.ncd"), Scale(f, f, f));
    }
    const std::string flat = PathIn(17, kAbsolutePath) + PathIn(17, kIncrementalPath);
    input(flat);
    ASSERT_EQ(Figure(0, {-2, -2, 3}, "fig"), 1);
    ExpectMapped(flat, output("part_fig.ncd"), Scale(-2, -2, 3));
}

// Optional blocks: the rotated program moves the tool as the input does,
// whether the blocks run or not.
const char kOptionalPath[] =
    "G90 G00 X0 Y0 Z5.\n"
    "/G00 X10. Y0\n"
    "X0 Y0\n"
    "/Y10.\n"
    "G01 X5. Y5. Z-1.\n"
    "/2 G02 X15. Y5. I5. J0\n"
    "G01 X20.\n"
    "/M01\n"
    "Y20.\n"
    "G91 X1. Y1.\n"
    "/X1.\n"
    "Y1.\n"
    "G90 X0 Y0\n";

TEST_F(Geometry, OptionalBlocksRunOrNot) {
    const std::string program = kOptionalPath;
    input(program);
    qtest::setText(newvifi_016, "1");
    qtest::setText(newvifi_017, "-2");
    qtest::setText(newvifi_018, "0");
    newradi_022->setProperty("value", WSCvariant(3L));
    for (double angle : {90.0, 30.0}) {
        SCOPED_TRACE(angle);
        qtest::setText(newvifi_050, std::to_string(angle));
        ASSERT_EQ(RevoCpy(0, 0), 1);
        for (bool run : {true, false}) {
            SCOPED_TRACE(run ? "blocks run" : "blocks skipped");
            ExpectMapped(program, output("part_rm.ncd"), Rotation(2, angle, Vec{{1, -2, 0}}), run);
        }
    }
    newradi_004->setProperty("value", WSCvariant(1L));
    qtest::setText(newvifi_019, "2");
    ASSERT_EQ(SymmCpy(0, 0), 1);
    for (bool run : {true, false}) ExpectMapped(program, output("part_sm.ncd"), Mirror(2, 2), run);
}

// A local origin (G52) moves with the program: every move lands where the
// transformation puts the input's move in work coordinates.
const char kLocalOriginPath[] =
    "G17 G90 G00 X10. Y5. Z2.\n"
    "G52 X20. Y-5. Z1.\n"
    "G01 X1. Y2. Z0\n"
    "G02 X3. Y4. I1. J1.\n"
    "G91 G01 X1. Y1. Z1.\n"
    "G90 G52 X-3. Y4. Z-2.\n"
    "G00 X1. Y1. Z1.\n"
    "G52 X0 Y0 Z0\n"
    "X10. Y5. Z2.\n";

TEST_F(Geometry, LocalOriginsMoveWithTheProgram) {
    const std::string program = kLocalOriginPath;
    input(program);
    qtest::setText(newvifi_000, "10");
    qtest::setText(newvifi_003, "-5");
    qtest::setText(newvifi_004, "0.5");
    ASSERT_EQ(ParaCpy(0, 0), 1);
    ExpectMapped(program, output("part_pm.ncd"), Shift(10, -5, 0.5));
    ASSERT_EQ(Figure(0, {2, 2, -1}, "fig"), 1);
    ExpectMapped(program, output("part_fig.ncd"), Scale(2, 2, -1));
    expectMirroredInEveryPlane(program, 2.5);
    const Vec origin{{1.5, -2, 3.25}};
    for (int axis = 0; axis < 3; ++axis)
        for (double angle : {90.0, 180.0}) expectRotated(program, axis, angle, origin);
    expectRotated(program, 2, 30, origin);
}

}  // namespace

// Whole programs through every transformation and the linking, compared byte
// for byte with the outputs recorded in tests/golden/<case>/:
//   input.nc          the program, as stored;
//   runs              one run a line, in order: its name, the procedure and
//                     the values of its page (see Run below);
//   <name>.expected   the file the run writes, as stored; or, for a run that
//                     is refused, <name>.refused: the texts of its boxes, one
//                     a line, each line break written as "\n".
// With QUOLVANE_GOLDEN_WRITE=1 in the environment the test writes the
// expected files from the present code instead of comparing.
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "nc_fixture.h"

namespace {

// QUOLVANE_GOLDEN_DIR names another folder of cases, such as larger
// programs recorded from an earlier build.
const std::string kGolden =
    std::getenv("QUOLVANE_GOLDEN_DIR") ? std::getenv("QUOLVANE_GOLDEN_DIR") : QUOLVANE_SOURCE_DIR "/tests/golden";

std::vector<std::string> listCases() {
    std::vector<std::string> cases;
    for (const std::string& name : qtest::listDir(kGolden))
        if (qtest::fileExists(kGolden + "/" + name + "/runs")) cases.push_back(name);
    return cases;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The boxes as a refused run records them.
std::string boxLines(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) {
        for (char c : t) out += c == '\n' ? std::string("\\n") : std::string(1, c);
        out += '\n';
    }
    return out;
}

// The first line where got differs from want, expected and actual side by side.
std::string firstDifference(const std::string& got, const std::string& want) {
    const std::vector<std::string> g = splitLines(got), w = splitLines(want);
    for (std::size_t i = 0; i < std::max(g.size(), w.size()); ++i) {
        const std::string gl = i < g.size() ? g[i] : "<none>", wl = i < w.size() ? w[i] : "<none>";
        if (gl != wl) return "line " + std::to_string(i + 1) + "\n  expected: " + wl + "\n  actual:   " + gl;
    }
    return "same lines, different line ends or sizes";
}

class Golden : public NcTest, public ::testing::WithParamInterface<std::string> {
protected:
    // One run of the runs file: name, procedure, then the procedure's values.
    //   shift  N X Y Z                N 0: move mode, else copy number N
    //   rotate N AXIS ANGLE OX OY OZ   AXIS the "value" of the axis group
    //   mirror N PLANE OFFSET          PLANE the "value" of the plane group
    //   unit   FORMAT FACTOR           the procedure "unit": tag "uni"
    //   scale  X Y Z                   the procedure "figu": tag "fig"
    //   link   TAG COUNT HEIGHT SPEED  the copies written by the runs before it
    // Gives the run's result and the name of the file it writes.
    int run(std::istringstream& args, std::string* written) {
        std::string procedure;
        args >> procedure;
        auto text = [&args] {
            std::string t;
            args >> t;
            return t;
        };
        auto number = [&] { return std::atof(text().c_str()); };
        auto tag = [](int n, const char* move, const char* copy) {
            return n == 0 ? std::string(move) : std::to_string(n) + copy;
        };
        if (procedure == "shift") {
            const int n = static_cast<int>(number());
            const std::string x = text(), y = text(), z = text();
            setPitch(x.c_str(), y.c_str(), z.c_str());
            *written = "part_" + tag(n, "pm", "pc") + ".ncd";
            return ParaCpy(n == 0 ? 0 : n - 1, n == 0 ? 0 : 1);
        }
        if (procedure == "rotate") {
            const int n = static_cast<int>(number());
            newradi_022->setProperty("value", WSCvariant(static_cast<long>(number())));
            for (WSCbase* w : {newvifi_050, newvifi_016, newvifi_017, newvifi_018}) qtest::setText(w, text());
            *written = "part_" + tag(n, "rm", "rc") + ".ncd";
            return RevoCpy(n == 0 ? 0 : n - 1, n == 0 ? 0 : 1);
        }
        if (procedure == "mirror") {
            const int n = static_cast<int>(number());
            newradi_004->setProperty("value", WSCvariant(static_cast<long>(number())));
            qtest::setText(newvifi_019, text());
            *written = "part_" + tag(n, "sm", "sc") + ".ncd";
            return SymmCpy(n == 0 ? 0 : n - 1, n == 0 ? 0 : 1);
        }
        if (procedure == "unit") {
            const int format = static_cast<int>(number());
            const double f = number();
            *written = "part_uni.ncd";
            return Figure(format, point{f, f, f}, "uni");
        }
        if (procedure == "scale") {
            const double x = number(), y = number(), z = number();
            *written = "part_fig.ncd";
            return Figure(0, point{x, y, z}, "fig");
        }
        if (procedure == "link") {
            const std::string linkTag = text();
            const int count = static_cast<int>(number());
            qtest::setText(newvifi_013, text());
            newradi_014->setProperty("value", WSCvariant(static_cast<long>(number())));
            newwork_000->setProperty("vis", WSCvariant(1));  // as the copies leave it
            *written = "part_" + linkTag + ".ncd";
            return CombF(linkTag.c_str(), count);
        }
        ADD_FAILURE() << "unknown procedure " << procedure;
        return 0;
    }
};

TEST_P(Golden, EveryRunWritesItsRecordedOutput) {
    const std::string caseDir = kGolden + "/" + GetParam();
    const bool record = std::getenv("QUOLVANE_GOLDEN_WRITE") != nullptr;
    input(qtest::readFile(caseDir + "/input.nc"));
    for (const std::string& line : splitLines(qtest::readFile(caseDir + "/runs"))) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream args(line);
        std::string name;
        args >> name;
        SCOPED_TRACE(GetParam() + "/" + name);
        boxes.clear();
        std::string written;
        const int result = run(args, &written);
        const std::string output = result == 1 ? this->output(written) : boxLines(boxes.texts());
        const std::string expectedFile = caseDir + "/" + name + (result == 1 ? ".expected" : ".refused");
        newwork_000->setProperty("vis", WSCvariant(0));
        OkOpe();
        if (record) {
            std::remove((caseDir + "/" + name + ".expected").c_str());
            std::remove((caseDir + "/" + name + ".refused").c_str());
            qtest::writeFile(expectedFile, output);
            continue;
        }
        if (!qtest::fileExists(expectedFile)) {
            ADD_FAILURE() << "the run's result differs: " << result << "\n" << output;
            continue;
        }
        const std::string want = qtest::readFile(expectedFile);
        EXPECT_TRUE(output == want) << firstDifference(output, want);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(listCases()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

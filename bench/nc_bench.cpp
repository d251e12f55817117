// Throughput of the transformations and the linking on a generated NC
// program, each against a plain text-mode line copy of the same file through
// the same stream layer (the floor that no transformation can beat), with
// the peak resident memory of each run.
//
//   nc_bench [--size MB]... [--repeat N] [--dir FOLDER] [--only TEXT]
//
// Sizes default to 10 and 100 MB; each size runs in a process of its own
// (the real application, offscreen, boxes answered through the test seam),
// and the table shows the sizes side by side. For each row: MB read per
// second (wall clock, the best of the runs), the ratio to the plain copy
// (run before each run of the row) by wall clock and, in parentheses, by
// processor time, and the peak resident memory of the process during the row.
// --only runs the plain copy and the rows whose name holds TEXT (for
// profiling one of them). Inputs are generated once into FOLDER (default
// /tmp/quolvane-bench) and kept for later runs.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/qv.h"
#include "ncgen.h"
#include "platform/msgbox.h"
#include "platform/testing.h"
#include "ui/newwin000.h"

namespace {

// ---- What is measured -------------------------------------------------------

int plainCopy();
int shift() { return ParaCpy(0, 0); }
int shiftCopy1() { return ParaCpy(0, 1); }
int unitTimes254() { return Figure(0, point{25.4, 25.4, 25.4}, "uni"); }
int unitBy254() { return Figure(0, point{1 / 25.4, 1 / 25.4, 1 / 25.4}, "uni"); }
int unitToMillimetres() { return Figure(1, point{1, 1, 1}, "uni"); }
int linkOneCopy() { return CombF("pc", 1); }
int rotation() { return RevoCpy(0, 0); }
int mirror() { return SymmCpy(0, 0); }

struct Transformation {
    const char* name;
    int (*run)();          // 1 on success
    const char* output;    // the file it writes, after the input's name
    int (*prepare)();      // writes what it reads besides the input, or null
    const char* alsoRead;  // that file, counted in the bytes read
};

const Transformation kTransformations[] = {
    {"plain line copy (TextFile)", plainCopy, "_copy.ncd", nullptr, nullptr},
    {"shift (ParaCpy)", shift, "_pm.ncd", nullptr, nullptr},
    {"unit x25.4 (Figure)", unitTimes254, "_uni.ncd", nullptr, nullptr},
    {"unit /25.4 (Figure)", unitBy254, "_uni.ncd", nullptr, nullptr},
    {"unit to mm (Figure)", unitToMillimetres, "_uni.ncd", nullptr, nullptr},
    {"link, 1 copy (CombF)", linkOneCopy, "_pc.ncd", shiftCopy1, "_1pc.ncd"},
    {"rotation 30 deg (RevoCpy)", rotation, "_rm.ncd", nullptr, nullptr},
    {"mirror (SymmCpy)", mirror, "_sm.ncd", nullptr, nullptr},
};

// ---- Helpers ----------------------------------------------------------------

std::string g_input;  // the input's path without its ".nc"

int plainCopy() {
    TextFile in, out;
    if (!in.open((g_input + ".nc").c_str(), TextFile::Read)) return -1;
    if (!out.open((g_input + "_copy.ncd").c_str(), TextFile::Write)) return -1;
    std::string line;
    while (in.readLine(line))
        if (!out.write(line)) return -1;
    return out.close() ? 1 : -1;
}

// Wall-clock and processor (user and system) seconds. <chrono> cannot be
// compiled with the Shift-JIS execution charset.
double seconds(clockid_t clock) {
    timespec ts;
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

struct Took {
    double wall, cpu;
};

long long fileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// Peak resident memory since the last reset, in MB (VmHWM).
double peakMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return -1;
}
void resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

struct Result {
    double mbps = 0, ratio = 0, cpuRatio = 0, peak = 0;
};

// ---- One size, in a process of its own ---------------------------------------

int runSize(int argc, char** argv, const std::string& dir, double mb, int repeat, const std::string& only,
            int out) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (chdir(dir.c_str()) != 0) return 2;
    std::vector<std::string> boxes;
    wstest::setMessageBoxResponder([&boxes](const wstest::BoxCall& call) {
        boxes.push_back(call.text);
        return static_cast<int>(IDOK);
    });
    wstest::startApplication(argc, argv);
    OkOpe();
    boxes.clear();

    char name[64];
    std::snprintf(name, sizeof name, "%s/bench%g", dir.c_str(), mb);
    g_input = name;
    const std::string input = g_input + ".nc";
    newvifi_001->setProperty("labelString", WSCvariant(input));
    newvifi_000->setProperty("labelString", WSCvariant("10."));
    newvifi_003->setProperty("labelString", WSCvariant("-5."));
    newvifi_004->setProperty("labelString", WSCvariant("0.5"));
    newvifi_013->setProperty("labelString", WSCvariant("50"));
    newradi_014->setProperty("value", WSCvariant(2));
    // Rotation about +Z through (10, -5, 0) by 30 degrees: every pair is
    // turned, and the generated program keeps to G17. Mirror in XY at 2.5.
    newvifi_016->setProperty("labelString", WSCvariant("10."));
    newvifi_017->setProperty("labelString", WSCvariant("-5."));
    newvifi_018->setProperty("labelString", WSCvariant("0"));
    newradi_022->setProperty("value", WSCvariant(3));
    newvifi_050->setProperty("labelString", WSCvariant("30"));
    newvifi_019->setProperty("labelString", WSCvariant("2.5"));
    newradi_004->setProperty("value", WSCvariant(1));
    const double inputMb = static_cast<double>(fileSize(input)) / 1e6;

    // As the procedures end a run: dialog hidden, controls unlocked.
    auto finish = [] {
        newwork_000->setProperty("vis", WSCvariant(0));
        OkOpe();
    };
    auto runOnce = [&](const Transformation& t) -> Took {
        newwork_000->setProperty("vis", WSCvariant(1));
        const Took start{seconds(CLOCK_MONOTONIC), seconds(CLOCK_PROCESS_CPUTIME_ID)};
        const int result = t.run();
        const Took took{seconds(CLOCK_MONOTONIC) - start.wall, seconds(CLOCK_PROCESS_CPUTIME_ID) - start.cpu};
        finish();
        if (result != 1 || !boxes.empty()) {
            std::fprintf(stderr, "%s failed on %s%s%s\n", t.name, input.c_str(), boxes.empty() ? "" : ": ",
                         boxes.empty() ? "" : boxes[0].c_str());
            std::exit(1);
        }
        return took;
    };

    plainCopy();  // the input into the page cache
    const Transformation& copyRow = kTransformations[0];
    for (const auto& t : kTransformations) {
        if (t.run != plainCopy && std::strstr(t.name, only.c_str()) == nullptr) continue;
        if (t.prepare) {
            newwork_000->setProperty("vis", WSCvariant(1));
            const int prepared = t.prepare();
            finish();
            if (prepared != 1) return 1;
        }
        const double mbRead = inputMb + (t.alsoRead ? static_cast<double>(fileSize(g_input + t.alsoRead)) / 1e6 : 0);
        // Seconds per MB read, the best of the runs by each clock. Each run
        // follows a run of the plain copy, so that a machine that gets busier
        // or quieter meanwhile weighs on both sides of the ratio alike.
        Took best{1e30, 1e30}, copy{1e30, 1e30};
        resetPeak();
        for (int i = 0; i < repeat; ++i) {
            const Took plain = runOnce(copyRow);
            copy = {std::min(copy.wall, plain.wall / inputMb), std::min(copy.cpu, plain.cpu / inputMb)};
            const Took took = t.run == plainCopy ? plain : runOnce(t);
            best = {std::min(best.wall, took.wall / mbRead), std::min(best.cpu, took.cpu / mbRead)};
        }
        Result r;
        r.peak = peakMb();
        r.mbps = 1 / best.wall;
        r.ratio = copy.wall / best.wall;
        r.cpuRatio = copy.cpu / best.cpu;
        std::remove((g_input + t.output).c_str());
        std::remove((g_input + copyRow.output).c_str());
        if (t.alsoRead) std::remove((g_input + t.alsoRead).c_str());
        dprintf(out, "%s\t%.1f\t%.2f\t%.2f\t%.1f\n", t.name, r.mbps, r.ratio, r.cpuRatio, r.peak);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<double> sizes;
    int repeat = 3;
    std::string dir = "/tmp/quolvane-bench";
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) sizes.push_back(std::atof(argv[++i]));
        else if (a == "--repeat" && i + 1 < argc) repeat = std::max(1, std::atoi(argv[++i]));
        else if (a == "--dir" && i + 1 < argc) dir = argv[++i];
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else {
            std::fprintf(stderr, "usage: nc_bench [--size MB]... [--repeat N] [--dir FOLDER] [--only TEXT]\n");
            return 2;
        }
    }
    if (sizes.empty()) sizes = {10, 100};
    mkdir(dir.c_str(), 0755);
    {
        std::ifstream ini(QUOLVANE_SOURCE_DIR "/data/default.ini", std::ios::binary);
        std::ofstream(dir + "/default.ini", std::ios::binary) << ini.rdbuf();
    }

    std::map<std::string, std::vector<Result>> table;
    std::vector<std::string> order;
    for (double mb : sizes) {
        char name[64];
        std::snprintf(name, sizeof name, "%s/bench%g.nc", dir.c_str(), mb);
        if (fileSize(name) < static_cast<long long>(mb * 1e6)) {
            std::fprintf(stderr, "generating %s (%g MB)\n", name, mb);
            if (!GenerateNc(name, static_cast<long long>(mb * 1e6))) {
                std::perror(name);
                return 1;
            }
        }
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            _exit(runSize(argc, argv, dir, mb, repeat, only, fds[1]));
        }
        close(fds[1]);
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            const std::string row = text.substr(at, end - at);
            at = end + 1;
            const std::size_t tab = row.find('\t');
            Result r;
            std::sscanf(row.c_str() + tab + 1, "%lf\t%lf\t%lf\t%lf", &r.mbps, &r.ratio, &r.cpuRatio, &r.peak);
            const std::string key = row.substr(0, tab);
            if (!table.count(key)) order.push_back(key);
            table[key].push_back(r);
        }
    }

    std::printf("%-28s", ("best of " + std::to_string(repeat) + " runs").c_str());
    for (double mb : sizes) std::printf(" | %6g MB: MB/s ratio (cpu) peak MB", mb);
    std::printf("\n");
    for (const auto& key : order) {
        std::printf("%-28s", key.c_str());
        for (const Result& r : table[key]) std::printf(" | %15.1f %5.2f (%4.2f) %7.1f", r.mbps, r.ratio, r.cpuRatio, r.peak);
        std::printf("\n");
    }
    return 0;
}

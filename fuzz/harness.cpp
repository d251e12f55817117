/*
 * Starts the real application once per process and holds the per-process state that every fuzz
 * target's runs share. Start makes a working folder under /dev/shm or /tmp named after the process
 * id, copies default.ini into it, installs the message-box and progress hooks, and hides the main
 * window. Each run then goes ClearFolder, WriteFile of the input, run, TakeBoxCount and EndRun.
 * CheckTransformation does that sequence and checks the frame's promises. CheckCycle chains it to
 * check that repeated runs come back to their start.
 */
#include "fuzz/harness.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/qv.h"
#include "platform/msgbox.h"
#include "platform/testing.h"
#include "platform/wsbase.h"
#include "ui/newwin000.h"

namespace fuzz {
namespace {

// Empty until Start sets it; Start's early return relies on that, so the set-up runs once.
std::string folder;
std::string input;
// Filled by the message-box responder; TakeBoxTexts swaps it out, so each take sees only the boxes
// shown since the previous one.
std::vector<std::string> boxes;
bool yes = false;
// Countdown read by the progress observer; 0 means cancel is never pressed.
int updatesLeft = 0;

constexpr char kFolderPrefix[] = "quolvane-fuzz-";

void RemoveTree(const std::string& path) {
    // Failure is only reported, so a leftover folder never stops a run.
    const std::string cmd = "rm -rf '" + path + "'";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "fuzz: %s left behind\n", path.c_str());
}

void RemoveFolder() {
    // The process's working folder is this folder, so it leaves for "/" first and removes nothing
    // if that fails.
    if (!folder.empty() && chdir("/") == 0) RemoveTree(folder);
}

// The working folders of runs whose process is gone (a crash skips the clean-up).
void RemoveDeadFolders(const std::string& base) {
    DIR* d = opendir(base.c_str());
    if (!d) return;
    const std::size_t prefix = std::strlen(kFolderPrefix);
    // Only names that are the prefix followed by digits alone qualify, so "quolvane-fuzz-123"
    // gives pid 123 and "quolvane-fuzz-12a" is skipped.
    while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() <= prefix || n.compare(0, prefix, kFolderPrefix) != 0 ||
            n.find_first_not_of("0123456789", prefix) != std::string::npos)
            continue;
        const long pid = std::atol(n.c_str() + prefix);
        // Signal 0 only probes the pid; the folder goes only on ESRCH, so a live process of
        // another user (EPERM) keeps its folder.
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) RemoveTree(base + "/" + n);
    }
    closedir(d);
}

// libFuzzer reads its arguments after this start, which changes the working
// folder: corpus folders, inputs and the paths of flags given relative to the
// caller's folder are made absolute first.
void KeepPathsAbsolute(int argc, char** argv) {
    // Static so the rewritten argv pointers outlive this call. Reserving argc entries stops
    // push_back from reallocating, which would move the strings and leave earlier argv entries
    // dangling.
    static std::vector<std::string> kept;
    kept.reserve(static_cast<std::size_t>(argc));
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return;
    static const char* const pathFlags[] = {"-dict=", "-artifact_prefix=", "-exact_artifact_path=",
                                            "-seed_inputs=", "-features_dir=", "-mutation_graph_file="};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::size_t at = 0;
        // A plain argument is a path from offset 0; a flag counts only if it is one of pathFlags,
        // and then the path begins after its "=". For example, "-dict=w.txt" run from /work
        // becomes "-dict=/work/w.txt".
        if (arg[0] == '-') {
            at = std::string::npos;
            for (const char* flag : pathFlags)
                if (arg.rfind(flag, 0) == 0) at = std::strlen(flag);
            if (at == std::string::npos) continue;
        }
        // Empty values and paths that are already absolute stay as they are.
        if (at >= arg.size() || arg[at] == '/') continue;
        kept.push_back(arg.substr(0, at) + cwd + "/" + arg.substr(at));
        argv[i] = kept.back().data();
    }
}

}  // namespace

void Start(int* argc, char*** argv) {
    if (!folder.empty()) return;
    KeepPathsAbsolute(*argc, *argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The plainest style: painting the progress dialog is most of a run's cost.
    setenv("QT_STYLE_OVERRIDE", "windows", 1);

    // A memory file system keeps the file work of every run cheap. The folder
    // bears the process id, so that those of crashed runs can be told apart
    // and removed.
    struct stat st;
    const std::string base = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
    RemoveDeadFolders(base);
    folder = base + "/" + kFolderPrefix + std::to_string(getpid());
    if (mkdir(folder.c_str(), 0700) != 0 || chdir(folder.c_str()) != 0) Fail("cannot make the working folder");
    input = folder + "/in.nc";
    // Runs only on a normal exit; after a crash, RemoveDeadFolders of a later process removes the
    // folder.
    std::atexit(RemoveFolder);
    WriteFile(folder + "/default.ini", ReadFile(QUOLVANE_SOURCE_DIR "/data/default.ini"));

    wstest::setMessageBoxResponder([](const wstest::BoxCall& call) {
        boxes.push_back(call.text);
        // Boxes without Yes/No get OK; Yes/No boxes follow the flag set by AnswerYes.
        if (!(call.style & MB_YESNO)) return static_cast<int>(IDOK);
        return yes ? static_cast<int>(IDYES) : static_cast<int>(IDNO);
    });
    // Returns true once, when the count reaches zero. After CancelAtUpdate(2), the first update
    // goes 2→1 (false), the second 1→0 (true), and later ones stay at 0 (false).
    wstest::setProgressObserver([](unsigned short) { return updatesLeft > 0 && --updatesLeft == 0; });

    // The toolkit keeps the argument count and vector for the application's
    // life; libFuzzer's own flags are none of its business.
    static int appArgc = 1;
    static char name[] = "quolvane-fuzz";
    static char* appArgv[] = {name, nullptr};
    wstest::startApplication(appArgc, appArgv);
    // Nothing under test depends on the windows' looks: the main window stays
    // hidden and the progress dialog is kept tiny and, between runs, shown, so
    // that painting them costs least.
    newwin000->setProperty("vis", WSCvariant(0));
    newwork_000->setProperty("width", WSCvariant(1));
    newwork_000->setProperty("height", WSCvariant(1));
    // Leaves the controls as EndRun leaves them after every run, and drops any boxes shown while
    // starting.
    OkOpe();
    TakeBoxCount();
}

const std::string& Folder() { return folder; }
const std::string& InputPath() { return input; }

std::string Body(const uint8_t* data, size_t size, size_t header) {
    // A header that covers the whole input gives an empty body.
    if (size <= header) return {};
    return std::string(reinterpret_cast<const char*>(data) + header, size - header);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) Fail("cannot write a file of the working folder");
}

std::string ReadFile(const std::string& path) {
    // A missing file reads as empty, so callers use Exists to tell it from an empty one.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void ClearFolder() {
    DIR* d = opendir(folder.c_str());
    if (!d) Fail("cannot list the working folder");
    while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        // Removal errors are ignored.
        if (n != "." && n != ".." && n != "default.ini") std::remove((folder + "/" + n).c_str());
    }
    closedir(d);
}

void SetText(WSCbase* w, const char* text) { w->setProperty("labelString", WSCvariant(text)); }
void SetValue(WSCbase* w, long value) { w->setProperty("value", WSCvariant(value)); }

int TakeBoxCount() { return static_cast<int>(TakeBoxTexts().size()); }

std::vector<std::string> TakeBoxTexts() {
    std::vector<std::string> texts;
    texts.swap(boxes);
    return texts;
}

void AnswerYes(bool answer) { yes = answer; }

void CancelAtUpdate(int n) { updatesLeft = n; }

RunControl Control(uint8_t byte, const char* moveTag, const char* copyLetters) {
    // For example, byte 0x0D gives cancelAt 3 and copy 1, so index 0, mode 1 and tag "1" followed
    // by copyLetters. Cancel is armed here as a side effect, so Control must come before the run.
    const int cancelAt = (byte >> 2) & 7;
    CancelAtUpdate(cancelAt);
    const int copy = byte & 3;
    if (copy == 0) return {0, 0, moveTag, cancelAt != 0};
    return {copy - 1, 1, std::to_string(copy) + copyLetters, cancelAt != 0};
}

std::string WorkFile(const char* tag) {
    char name[256];
    std::snprintf(name, sizeof name, "%s", input.c_str());
    // The name comes from the application's own CatExt, so it matches the file the frame writes.
    CatExt(name, tag);
    return name;
}

void EndRun() {
    OkOpe();
    CancelAtUpdate(0);
}

bool ControlsSensitive() {
    for (WSCbase* w : {static_cast<WSCbase*>(newmenu_000), static_cast<WSCbase*>(newinde_001),
                       static_cast<WSCbase*>(newvifi_001), static_cast<WSCbase*>(newvbtn_001),
                       static_cast<WSCbase*>(newtfor_029)})
        if (w->getProperty("det").toInt() != 1) return false;
    return true;
}

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

std::optional<std::string> CheckTransformation(const std::string& body, const char* tag,
                                               const std::function<int()>& run) {
    // Clearing first means no work file left by an earlier input can pass the Exists checks below.
    ClearFolder();
    WriteFile(input, body);
    SetText(newvifi_001, input.c_str());
    TakeBoxCount();

    const int result = run();
    // Boxes and control state are sampled before EndRun, which unlocks the controls and so would
    // hide a failure that left them locked.
    const int shown = TakeBoxCount();
    const bool unlocked = ControlsSensitive();
    EndRun();

    Check(ReadFile(input) == body, "the input file was changed");
    if (result == 1) {
        Check(Exists(WorkFile(tag)), "success without a work file");
        Check(shown == 0, "success with a message box");
        return ReadFile(WorkFile(tag));
    }
    Check(result == -1, "a result other than 1 or -1");
    Check(!Exists(WorkFile(tag)), "a failed run left its work file");
    Check(shown == 1, "a failure without exactly one box");
    Check(unlocked, "a failure left the controls locked");
    return std::nullopt;
}

void CheckCycle(const std::string& first, const char* tag, const std::function<int()>& run, int times, int rounds,
                const char* what) {
    std::string from = first;
    for (int round = 0; round < rounds; ++round) {
        std::optional<std::string> out = from;
        // A refused run ends the chain with nullopt, which then returns without judging. For
        // example, times 2 and rounds 1 pass only if two runs give back first exactly.
        for (int i = 0; i < times && out; ++i) out = CheckTransformation(*out, tag, run);
        if (!out || *out == from) return;
        // The next round is compared with this round's output, not with first, so a form that
        // settles after a round still passes.
        from = *out;
    }
    Fail(what);
}

}  // namespace fuzz

// Every target starts the same way; libFuzzer calls this once before the
// first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Start(argc, argv);
    return 0;
}

/*
 * Implements the shared test helpers. A Boxes object installs a message-box responder for its
 * lifetime that logs each box and answers it. TempDir and FileSizeLimit each set something up in
 * their constructor and undo it in their destructor: a folder, or a lowered file size limit with
 * SIGXFSZ ignored. The remaining functions read and write files, list folders, and reach widget
 * properties by name.
 */
#include "support/fixture.h"

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ui/newwin000.h"

namespace qtest {

Boxes::Boxes() {
    // The lambda captures this, so the destructor must remove the responder before the object
    // goes.
    wstest::setMessageBoxResponder([this](const wstest::BoxCall& call) {
        calls_.push_back(call);
        if (!answers_.empty()) {
            int id = answers_.front();
            answers_.pop_front();
            return id;
        }
        // With no queued answer, a Yes/No box gets IDNO, so AskDirect returns false; any other box
        // gets IDOK.
        return (call.style & MB_YESNO) ? static_cast<int>(IDNO) : static_cast<int>(IDOK);
    });
}

Boxes::~Boxes() { wstest::setMessageBoxResponder(nullptr); }

std::vector<std::string> Boxes::texts() const {
    std::vector<std::string> out;
    for (const auto& c : calls_) out.push_back(c.text);
    return out;
}

TempDir::TempDir() {
    // The template is relative, so mkdtemp creates the folder inside the current working folder;
    // if it fails, the path ends in "case".
    char tmpl[] = "case-XXXXXX";
    char* made = mkdtemp(tmpl);
    char cwd[4096];
    path_ = std::string(getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + (made ? made : "case");
}

TempDir::~TempDir() {
    std::string cmd = "rm -rf '" + path_ + "'";
    if (std::system(cmd.c_str()) != 0) {
        // Left behind in the run's folder, which is removed at the end.
    }
}

std::string testProgramFolder() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    // The path is built from its length n because readlink adds no NUL. On failure "./x" is used,
    // and its folder comes out as ".".
    const std::string path = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./x");
    return path.substr(0, path.rfind('/'));
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool fileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::vector<std::string> listDir(const std::string& path) {
    std::vector<std::string> names;
    if (DIR* d = opendir(path.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n);
        }
        closedir(d);
    }
    // readdir returns names in no fixed order, so they are sorted before tests compare them with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process; the previous handler is kept for the destructor.
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim;
    getrlimit(RLIMIT_FSIZE, &lim);
    // Only the soft limit is changed; the hard limit stays as it was.
    before_ = lim.rlim_cur;
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit lim;
    getrlimit(RLIMIT_FSIZE, &lim);
    // The soft limit and the handler are restored in the reverse order of the constructor's steps.
    lim.rlim_cur = before_;
    setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, handler_);
}

void setText(WSCbase* w, const std::string& text) { w->setProperty("labelString", text.c_str()); }

std::string text(WSCbase* w) { return w->getProperty("labelString").toString(); }

long value(WSCbase* w) { return w->getProperty("value").toLong(); }

std::vector<int> controlDet() {
    std::vector<int> det;
    for (WSCbase* w : std::initializer_list<WSCbase*>{newmenu_000, newinde_001, newvifi_001, newvbtn_001, newtfor_029})
        det.push_back(w->getProperty("det").toInt());
    return det;
}

// This is true only when all five controls report det 1.
bool controlsSensitive() { return controlDet() == std::vector<int>{1, 1, 1, 1, 1}; }

}  // namespace qtest

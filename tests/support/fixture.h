// Shared helpers of the tests: message-box recording, files, widget texts.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "platform/testing.h"
#include "platform/wsbase.h"

namespace qtest {

// Records every message box in order and answers it: from the queue of
// answers while it has any, else IDOK for OK boxes and IDNO for Yes/No boxes.
class Boxes {
public:
    Boxes();
    ~Boxes();
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    void answer(int id) { answers_.push_back(id); }
    const std::vector<wstest::BoxCall>& calls() const { return calls_; }
    std::vector<std::string> texts() const;
    void clear() { calls_.clear(); }

private:
    std::deque<int> answers_;
    std::vector<wstest::BoxCall> calls_;
};

// A fresh folder under the test run's working folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The folder that holds this test program (tests/ in the build folder).
std::string testProgramFolder();
std::string readFile(const std::string& path);  // raw bytes; empty when missing
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
// The files in a folder, sorted.
std::vector<std::string> listDir(const std::string& path);

// While it lives, no file of the process may grow past `bytes`: a write
// beyond fails as on a full disk (RLIMIT_FSIZE, with SIGXFSZ ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long before_;
    void (*handler_)(int);
};

void setText(WSCbase* w, const std::string& text);
std::string text(WSCbase* w);
long value(WSCbase* w);

// "det" of the five main controls, in lock order.
std::vector<int> controlDet();
bool controlsSensitive();

}  // namespace qtest

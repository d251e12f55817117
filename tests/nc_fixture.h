// Shared fixture of the NC core tests: an input file in a fresh folder named
// in the path field, boxes answered and recorded, progress recorded, and the
// window put back as the procedures leave it after each run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qv.h"
#include "support/fixture.h"
#include "ui/newwin000.h"

class NcTest : public ::testing::Test {
protected:
    void SetUp() override {
        OkOpe();
        newwork_000->setProperty("vis", WSCvariant(0));
        wstest::setProgressObserver([this](unsigned short v) {
            progress.push_back(v);
            return cancelAt >= 0 && static_cast<int>(progress.size()) > cancelAt;
        });
    }
    void TearDown() override {
        wstest::setProgressObserver(nullptr);
        newwork_000->setProperty("vis", WSCvariant(0));
        OkOpe();
    }

    // Writes the input (bytes as stored) and puts its path in the path field.
    std::string input(const std::string& bytes, const std::string& name = "part.nc") {
        const std::string path = dir.file(name);
        qtest::writeFile(path, bytes);
        qtest::setText(newvifi_001, path);
        return path;
    }
    std::string output(const std::string& name) const { return qtest::readFile(dir.file(name)); }
    bool exists(const std::string& name) const { return qtest::fileExists(dir.file(name)); }

    // got equals want; a difference is shown as its first differing line
    // rather than as two whole files.
    static void expectSameLines(const std::string& got, const std::string& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t at = 0, end; at < want.size(); at = end + 1) {
            end = want.find('\n', at);
            ASSERT_EQ(got.substr(at, end - at), want.substr(at, end - at));
        }
    }

    static void setPitch(const char* x, const char* y, const char* z) {
        qtest::setText(newvifi_000, x);
        qtest::setText(newvifi_003, y);
        qtest::setText(newvifi_004, z);
    }

    qtest::TempDir dir;
    qtest::Boxes boxes;
    std::vector<unsigned short> progress;
    int cancelAt = -1;  // press cancel at this progress call (0-based), -1 never
};

// "a\nb\n" as stored in a Windows text file.
inline std::string crlf(const std::string& lines) {
    std::string out;
    for (char c : lines) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

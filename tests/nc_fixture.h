// Shared fixture of the NC core tests: an input file in a fresh folder named
// in the path field, boxes answered and recorded, progress recorded, and the
// window put back as the procedures leave it after each run.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The number rule worked out from first principles: a word's millimetres as
// atof reads its value (micrometres when it has no point) ...
inline double wordMillimetres(const char* value) {
    const double v = std::atof(value);
    return std::strchr(value, '.') ? v : v / 1000;
}
// ... and millimetres as whole micrometres: the exact product with 1000
// rounded half away from zero.
inline long long ruleMicrometres(double mm) { return std::llroundl(static_cast<long double>(mm) * 1000); }

// A value in one of the usual written forms, from digits and, for the
// decimals, further numbers of next(): 0 micrometres, 1 "mm.", 2 one decimal,
// 3 three, 4 four, 5 decimals only (five), 6 four and a trailing 5.
template <class Next>
std::string randomValue(Next& next, unsigned form, const char* sign, unsigned digits) {
    char v[40];
    switch (form) {
        case 0: std::snprintf(v, sizeof v, "%s%u", sign, digits); break;
        case 1: std::snprintf(v, sizeof v, "%s%u.", sign, digits % 1000); break;
        case 2: std::snprintf(v, sizeof v, "%s%u.%u", sign, digits % 1000, next() % 10); break;
        case 3: std::snprintf(v, sizeof v, "%s%u.%03u", sign, digits % 1000, next() % 1000); break;
        case 4: std::snprintf(v, sizeof v, "%s%u.%04u", sign, digits % 100, next() % 10000); break;
        case 5: std::snprintf(v, sizeof v, "%s.%05u", sign, next() % 100000); break;
        default: std::snprintf(v, sizeof v, "%s%u.%04u5", sign, digits % 100, next() % 10000); break;
    }
    return v;
}

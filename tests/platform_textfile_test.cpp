// Text files in the Windows convention: line breaks (lone-CR files too), a
// byte order mark, Ctrl-Z, positions as stored, long lines, write failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "support/fixture.h"

namespace {

std::vector<std::string> readLines(const std::string& path) {
    TextFile in;
    std::vector<std::string> lines;
    if (!in.open(path.c_str(), TextFile::Read)) return lines;
    std::string line;
    while (in.readLine(line)) lines.push_back(line);
    return lines;
}

// The same file read with gets, a line per call (every line is short).
std::vector<std::string> getsLines(const std::string& path) {
    TextFile in;
    std::vector<std::string> lines;
    if (!in.open(path.c_str(), TextFile::Read)) return lines;
    char buf[64];
    while (in.gets(buf, sizeof buf)) lines.push_back(buf);
    return lines;
}

TEST(TextFile, ReadingTranslatesLineBreaksAndStopsAtCtrlZ) {
    const struct {
        std::string stored;
        std::vector<std::string> lines;
    } rows[] = {
        {"A\r\nB\r\n", {"A\n", "B\n"}},
        {"A\nB", {"A\n", "B"}},                      // lone LF; last line without a break
        {"A\rB\r\n", {"A\rB\n"}},                    // a lone CR stays a byte
        {"A\r\n\x1A" "B\r\n", {"A\n"}},             // Ctrl-Z ends the input
        {"AB\x1A" "C", {"AB"}},
        {"\r\r\n", {"\r\n"}},
        {"", {}},
        {"A\rB\r\rC\r", {"A\n", "B\n", "\n", "C\n"}},  // lone-CR line ends
        {"A\rB", {"A\n", "B"}},
        {"A\rB\r\x1A\n", {"A\n", "B\n"}},             // the LF after Ctrl-Z is not input
        {"\xEF\xBB\xBF%\r\nO1\r\n", {"%\n", "O1\n"}},    // byte order mark
        {"\xEF\xBB\xBF%\nO1", {"%\n", "O1"}},
        {"\xEF\xBB\xBF%\rO1\r", {"%\n", "O1\n"}},
        {"\xEF\xBB\xBF\r\n", {"\n"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF\xEF\xBB\xBFG00\n", {"G00\n"}},  // a mark added to a marked file
        {"\xEF\xBB", {"\xEF\xBB"}},                       // not a whole mark: data
        {"%\r\n\xEF\xBB\xBFO1\r\n", {"%\n", "\xEF\xBB\xBFO1\n"}},  // a mark after the start is data
    };
    qtest::TempDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        qtest::writeFile(dir.file("t.nc"), row.stored);
        EXPECT_EQ(readLines(dir.file("t.nc")), row.lines);
        EXPECT_EQ(getsLines(dir.file("t.nc")), row.lines);
    }
}

TEST(TextFile, LongLinesComeWholeAndCrLfAcrossBlocksIsOneBreak) {
    qtest::TempDir dir;
    // 100 KB line, then a line whose CR ends a 256 KiB read block.
    std::string first(100 * 1024, 'x');
    std::string second(256 * 1024 - first.size() - 2 - 1, 'y');
    qtest::writeFile(dir.file("t.nc"), first + "\r\n" + second + "\r\nZ");
    EXPECT_EQ(readLines(dir.file("t.nc")), (std::vector<std::string>{first + "\n", second + "\n", "Z"}));

    // Lone-CR line ends: the second line runs across the block boundary.
    std::string across(200 * 1024, 'w');
    qtest::writeFile(dir.file("t.nc"), first + "\r" + across + "\rZ");
    EXPECT_EQ(readLines(dir.file("t.nc")), (std::vector<std::string>{first + "\n", across + "\n", "Z"}));
}

TEST(TextFile, SizeAndTellCountStoredBytes) {
    const struct {
        std::string stored;
        std::vector<long> positions;  // after each line
    } rows[] = {
        {"G00\r\nX1\nY2\r\n", {5, 8, 12}},
        {"\xEF\xBB\xBFG00\rX1\r", {7, 10}},
        {"\xEF\xBB\xBF", {}},
    };
    qtest::TempDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        qtest::writeFile(dir.file("t.nc"), row.stored);
        TextFile in;
        ASSERT_TRUE(in.open(dir.file("t.nc").c_str(), TextFile::Read));
        EXPECT_EQ(in.size(), static_cast<long>(row.stored.size()));
        std::string line;
        std::vector<long> positions;
        while (in.readLine(line)) positions.push_back(in.tell());
        EXPECT_EQ(positions, row.positions);
        EXPECT_EQ(in.tell(), in.size());
    }
    // The mark is passed over before the first byte is handed out.
    qtest::writeFile(dir.file("t.nc"), "\xEF\xBB\xBFG00\r\n");
    TextFile in;
    ASSERT_TRUE(in.open(dir.file("t.nc").c_str(), TextFile::Read));
    char buf[2];
    ASSERT_NE(in.gets(buf, sizeof buf), nullptr);
    EXPECT_STREQ(buf, "G");
    EXPECT_EQ(in.tell(), 4);
}

TEST(TextFile, GetsReadsPiecesOfAtMostNMinusOneBytes) {
    qtest::TempDir dir;
    std::string longLine(600, 'a');
    qtest::writeFile(dir.file("t.ini"), longLine + "\r\nb\r\n");
    TextFile in;
    ASSERT_TRUE(in.open(dir.file("t.ini").c_str(), TextFile::Read));
    char buf[255];
    std::vector<size_t> pieces;
    while (in.gets(buf, sizeof buf)) pieces.push_back(std::string(buf).size());
    EXPECT_EQ(pieces, (std::vector<size_t>{254, 254, 93, 2}));
    EXPECT_EQ(in.tell(), 605);
}

TEST(TextFile, WritingTurnsLineFeedsIntoCrLf) {
    qtest::TempDir dir;
    TextFile out;
    ASSERT_TRUE(out.open(dir.file("o.nc").c_str(), TextFile::Write));
    EXPECT_TRUE(out.write("G00\nX1", 6));
    EXPECT_TRUE(out.printf("Y%ld\n%s", 20L, "\n"));
    EXPECT_TRUE(out.close());
    EXPECT_EQ(qtest::readFile(dir.file("o.nc")), "G00\r\nX1Y20\r\n\r\n");
    EXPECT_EQ(RemoveFile(dir.file("o.nc").c_str()), 0);
    EXPECT_FALSE(qtest::fileExists(dir.file("o.nc")));
    EXPECT_NE(RemoveFile(dir.file("o.nc").c_str()), 0);
}

// One object opened again and again (its buffer is kept) starts each file afresh.
TEST(TextFile, EachOpenStartsAfresh) {
    qtest::TempDir dir;
    qtest::writeFile(dir.file("a.nc"), "A1\r\nA2");
    qtest::writeFile(dir.file("b.nc"), "B1\r\n");
    TextFile f;
    std::string line;
    ASSERT_TRUE(f.open(dir.file("a.nc").c_str(), TextFile::Read));
    ASSERT_TRUE(f.readLine(line));  // "A2" stays unread
    ASSERT_TRUE(f.open(dir.file("b.nc").c_str(), TextFile::Read));
    EXPECT_EQ(f.tell(), 0);
    EXPECT_EQ(f.size(), 4);
    ASSERT_TRUE(f.readLine(line));
    EXPECT_EQ(line, "B1\n");
    EXPECT_FALSE(f.readLine(line));
    ASSERT_TRUE(f.open(dir.file("o.nc").c_str(), TextFile::Write));
    EXPECT_TRUE(f.write("O\n", 2));
    ASSERT_TRUE(f.open(dir.file("a.nc").c_str(), TextFile::Read));  // closes o.nc, written whole
    EXPECT_EQ(qtest::readFile(dir.file("o.nc")), "O\r\n");
    ASSERT_TRUE(f.readLine(line));
    EXPECT_EQ(line, "A1\n");
}

TEST(TextFile, AFullDiskIsReportedAtTheLatestOnClose) {
    TextFile out;
    ASSERT_TRUE(out.open("/dev/full", TextFile::Write));
    std::string block(1 << 20, 'x');  // more than the buffer: a write reaches the disk
    EXPECT_FALSE(out.write(block));
    EXPECT_FALSE(out.printf("%d\n", 1));
    EXPECT_FALSE(out.close());

    TextFile small;
    ASSERT_TRUE(small.open("/dev/full", TextFile::Write));
    small.write("x\n", 2);
    EXPECT_FALSE(small.close());
}

// Replace: the name keeps its earlier file until the new one is complete
// and closed; a discard, a destruction or a failed write never touches it.
TEST(TextFile, ReplaceGivesTheNameOnlyToACompleteFile) {
    qtest::TempDir dir;
    const std::string name = dir.file("o.nc");
    qtest::writeFile(name, "earlier");
    {
        TextFile out;
        ASSERT_TRUE(out.open(name.c_str(), TextFile::Replace));
        EXPECT_TRUE(out.write("new\n", 4));
        const std::vector<std::string> during = qtest::listDir(dir.path());
        ASSERT_EQ(during.size(), 2u);
        EXPECT_EQ(during[0].substr(during[0].size() - 4), ".tmp");  // beside it, under a name of its own
        EXPECT_EQ(qtest::readFile(name), "earlier");
        EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(qtest::readFile(name), "new\r\n");

    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        {
            TextFile out;
            ASSERT_TRUE(out.open(name.c_str(), TextFile::Replace));
            out.write(std::string(1 << 20, 'x'));
            if (way == 0) out.discard();
            if (way == 2) {
                qtest::FileSizeLimit full(4);
                EXPECT_FALSE(out.close());
            }
        }  // way 1: destroyed unclosed
        EXPECT_EQ(qtest::listDir(dir.path()), std::vector<std::string>{"o.nc"});
        EXPECT_EQ(qtest::readFile(name), "new\r\n");
    }

    // A name held by a folder cannot be replaced, as it could not be created.
    ASSERT_EQ(mkdir(dir.file("d.nc").c_str(), 0755), 0);
    TextFile out;
    EXPECT_FALSE(out.open(dir.file("d.nc").c_str(), TextFile::Replace));
    EXPECT_EQ(qtest::listDir(dir.path()), (std::vector<std::string>{"d.nc", "o.nc"}));
}

// Only regular files are read or removed; a read error is told apart from
// the end of the input (reading /proc/self/mem from its start fails).
TEST(TextFile, OnlyRegularFilesAreReadOrRemovedAndReadErrorsShow) {
    qtest::TempDir dir;
    ASSERT_EQ(mkdir(dir.file("d.nc").c_str(), 0755), 0);
    TextFile in;
    EXPECT_FALSE(in.open(dir.file("d.nc").c_str(), TextFile::Read));
    EXPECT_NE(RemoveFile(dir.file("d.nc").c_str()), 0);
    EXPECT_TRUE(qtest::fileExists(dir.file("d.nc")));

    std::string line;
    qtest::writeFile(dir.file("t.nc"), "A\n");
    ASSERT_TRUE(in.open(dir.file("t.nc").c_str(), TextFile::Read));
    while (in.readLine(line)) {
    }
    EXPECT_FALSE(in.readFailed());

    ASSERT_TRUE(in.open("/proc/self/mem", TextFile::Read));
    EXPECT_FALSE(in.readLine(line));
    EXPECT_TRUE(in.readFailed());
}

TEST(TextFile, MissingFileDoesNotOpen) {
    TextFile in;
    EXPECT_FALSE(in.open("/nonexistent/dir/x.nc", TextFile::Read));
    std::string line;
    EXPECT_FALSE(in.readLine(line));
    char buf[8];
    EXPECT_EQ(in.gets(buf, sizeof buf), nullptr);
}

}  // namespace

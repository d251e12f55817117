// The transformation frame, driven through the parallel shift with pitch 0
// (every X, Y, Z word comes out in micrometres, every other byte as it was):
// its failures and their clean-up, the line handling, progress and cancel,
// and the deletion of copy files.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "nc_fixture.h"

namespace {

class Frame : public NcTest {
protected:
    void SetUp() override {
        NcTest::SetUp();
        setPitch("0", "0", "0");
    }
};

// A path of exactly len bytes in the folder.
std::string pathOfLength(const qtest::TempDir& d, std::size_t len) {
    const std::string head = d.path() + "/";
    return head + std::string(len - head.size() - 3, 'p') + ".nc";
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

const char kInput[] = "%\nG90G00X1.5\nG01X2.\nG01X3.\nM30\n%\n";
const char kWriteFailed[] = "ERROR=47\nファイルを最後まで書き込めませんでした。\n・ディスクの空き容量はありますか？";

// Each failure: its one box, no work file left behind, the input untouched,
// the controls unlocked, -1.
TEST_F(Frame, FailuresCleanUpAndUnlock) {
    const struct {
        const char* what;
        const char* input;
        std::function<void(const qtest::TempDir&)> arrange;
        std::string box;
    } cases[] = {
        {"path of 241 bytes", kInput,
         [](const qtest::TempDir& d) {
             const std::string p = pathOfLength(d, 241);
             qtest::writeFile(p, kInput);
             qtest::setText(newvifi_001, p);
         },
         "ERROR=10\nファイルパスが長すぎます。"},
        {"missing input", kInput, [](const qtest::TempDir& d) { qtest::setText(newvifi_001, d.file("none.nc")); },
         "ERROR=11\nNCファイルが見つかりません。"},
        // Only a regular file is an NC file: a folder or a FIFO is refused at
        // once, as a missing file is (a FIFO is not waited on for a writer).
        {"a folder as input", kInput,
         [](const qtest::TempDir& d) {
             mkdir(d.file("folder.nc").c_str(), 0755);
             qtest::setText(newvifi_001, d.file("folder.nc"));
         },
         "ERROR=11\nNCファイルが見つかりません。"},
        {"a FIFO as input", kInput,
         [](const qtest::TempDir& d) {
             mkfifo(d.file("fifo.nc").c_str(), 0644);
             qtest::setText(newvifi_001, d.file("fifo.nc"));
         },
         "ERROR=11\nNCファイルが見つかりません。"},
        {"work file cannot be created", kInput,
         [](const qtest::TempDir& d) { mkdir(d.file("part_pm.ncd").c_str(), 0755); },
         std::string("ERROR=9\n") + kBodyCannotCreate},
        {"bad value", "G00X1.\nG01X2.\nG01Y+3.\nG01X4.\n", nullptr, "ERROR=13\nこのNCデータは読み込みません。"},
        {"value of 17 bytes", "G00X1.\nG01X12345678901234567\n", nullptr, "ERROR=12\n一つの値は16桁までです。"},
        {"value beyond the micrometre range", "G00X1.\nG01X2147484.\nG01X1.\n", nullptr,
         "ERROR=48\n変換後の値が範囲を超えています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qtest::TempDir d;
        const std::string in = d.file("part.nc");
        qtest::writeFile(in, c.input);
        qtest::setText(newvifi_001, in);
        if (c.arrange) c.arrange(d);
        const std::vector<std::string> before = qtest::listDir(d.path());
        const std::string field = qtest::text(newvifi_001);
        boxes.clear();

        EXPECT_EQ(ParaCpy(0, 0), -1);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.box});
        EXPECT_TRUE(qtest::controlsSensitive());
        EXPECT_EQ(qtest::readFile(in), c.input);
        EXPECT_EQ(qtest::listDir(d.path()), before);
        EXPECT_EQ(qtest::text(newvifi_001), field);
    }
}

// A read error on the way is no end of the input: the run fails with its
// own box and keeps no shortened work file (reading /proc/self/mem from its
// start fails with an I/O error).
TEST_F(Frame, ReadErrorFailsTheRunAndKeepsTheEarlierWorkFile) {
    ASSERT_EQ(symlink("/proc/self/mem", dir.file("part.nc").c_str()), 0);
    qtest::setText(newvifi_001, dir.file("part.nc"));
    qtest::writeFile(dir.file("part_pm.ncd"), "earlier");
    EXPECT_EQ(ParaCpy(0, 0), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=51\nNCファイルを最後まで読み込めませんでした。\n"
                                                      "・ディスクやネットワークの接続に問題はありませんか？"});
    EXPECT_EQ(qtest::listDir(dir.path()), (std::vector<std::string>{"part.nc", "part_pm.ncd"}));
    EXPECT_EQ(output("part_pm.ncd"), "earlier");
    EXPECT_TRUE(qtest::controlsSensitive());
}

TEST_F(Frame, PathOf240BytesIsAccepted) {
    const std::string p = pathOfLength(dir, 240);
    qtest::writeFile(p, "G01X1.\n");
    qtest::setText(newvifi_001, p);
    EXPECT_EQ(ParaCpy(0, 0), 1);
    EXPECT_EQ(qtest::readFile(p.substr(0, p.size() - 3) + "_pm.ncd"), "G01X1000\r\n");
}

// A full disk, at a write on the way or only at the close: the run fails
// like a cancel, leaves no partial file, and an earlier work file of the
// name stays as it was.
TEST_F(Frame, WriteErrorFailsTheRunAndKeepsTheEarlierWorkFile) {
    std::string lines;
    for (int i = 0; i < 20000; ++i) lines += "G01X1.Y2.Z3.\n";  // written: more than the write buffer
    for (const std::string& in : {lines, std::string("G01X1.\n")}) {
        SCOPED_TRACE(in.size());
        boxes.clear();
        input(in);
        qtest::writeFile(dir.file("part_pm.ncd"), "earlier");
        {
            qtest::FileSizeLimit full(4);
            EXPECT_EQ(ParaCpy(0, 0), -1);
        }
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{kWriteFailed});
        EXPECT_EQ(qtest::listDir(dir.path()), (std::vector<std::string>{"part.nc", "part_pm.ncd"}));
        EXPECT_EQ(output("part_pm.ncd"), "earlier");
        EXPECT_EQ(output("part.nc"), in);
        EXPECT_TRUE(qtest::controlsSensitive());
    }
}

TEST_F(Frame, SuccessLeavesDialogShownAndControlsLocked) {
    input("");
    EXPECT_EQ(ParaCpy(0, 0), 1);
    EXPECT_EQ(output("part_pm.ncd"), "");
    EXPECT_EQ(progress, (std::vector<unsigned short>{0, 100}));
    EXPECT_EQ(newwork_000->getProperty("vis").toInt(), 1);
    EXPECT_EQ(qtest::controlDet(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(Frame, OverwritesAnExistingWorkFile) {
    input("G01X1.\n");
    qtest::writeFile(dir.file("part_pm.ncd"), std::string(5000, 'x'));
    EXPECT_EQ(ParaCpy(0, 0), 1);
    EXPECT_EQ(output("part_pm.ncd"), "G01X1000\r\n");
}

// Windows text files: CR LF or a lone LF in, CR LF out, Ctrl-Z ends the input,
// a last line without a break stays without one; comment lines come out as
// they went in, whatever they hold.
TEST_F(Frame, LinesInAndOut) {
    const struct {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"CR LF", "G01X1.\r\nG01X2.\r\n", "G01X1000\r\nG01X2000\r\n"},
        {"lone LF", "G01X1.\nN2\n", "G01X1000\r\nN2\r\n"},
        {"no break at the end", "G01X1.\r\nG01X2.", "G01X1000\r\nG01X2000"},
        {"Ctrl-Z ends the input", "G01X1.\r\n\x1aG01X2.\r\n", "G01X1000\r\n"},
        {"comment lines", "(X1.0 G91)\r\n*X1.\r\n\\X1.\r\n%X1.\r\nX1.\r\n",
         "(X1.0 G91)\r\n*X1.\r\n\\X1.\r\n%X1.\r\nX1000\r\n"},
        {"an optional block is no comment", "/X1.\r\n", "/X1000\r\n"},
        {"blank first is no comment", " X1.\r\n\t(X1.)\r\n", " X1000\r\n\t(X1.)\r\n"},
        {"empty lines", "\r\n\r\nX1.\r\n", "\r\n\r\nX1000\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input(c.in);
        EXPECT_EQ(ParaCpy(0, 0), 1);
        EXPECT_EQ(output("part_pm.ncd"), c.out);
    }
}

// Long lines are read whole: never cut into pieces, never followed by an
// added empty line, and only their own first byte makes them comment lines.
TEST_F(Frame, LongLinesAreKeptWhole) {
    const std::string pad(248, ' ');
    const struct {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"253 bytes", "G01X1." + std::string(247, ' ') + "\n", "G01X1000" + std::string(247, ' ') + "\r\n"},
        {"254 bytes", "G01X1." + pad + "\n", "G01X1000" + pad + "\r\n"},
        {"a word across byte 254", "G01" + std::string(249, ' ') + "X1.25\n", "G01" + std::string(249, ' ') + "X1250\r\n"},
        {"a comment character at byte 254", "G01X1." + pad + "%X2.\n", "G01X1000" + pad + "%X2000\r\n"},
        {"100000 bytes", "G01" + std::string(100000, ' ') + "X1.\n", "G01" + std::string(100000, ' ') + "X1000\r\n"},
        {"20000 words", repeat("Y1.", 20000) + "\n", repeat("Y1000", 20000) + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input(c.in);
        EXPECT_EQ(ParaCpy(0, 0), 1);
        EXPECT_EQ(output("part_pm.ncd"), c.out);
    }
}

TEST_F(Frame, ALongLineIsCountedOnce) {
    // 261 bytes: a progress step of 2 lines; one counted line reaches no progress point.
    input("G01X1." + std::string(254, ' ') + "\n");
    EXPECT_EQ(ParaCpy(0, 0), 1);
    EXPECT_EQ(progress, (std::vector<unsigned short>{0, 100}));
}

// Under 200 bytes the step is one line, and the value is the read position
// in bytes as stored, so it passes 100 before the final 100; comment lines
// are not counted.
TEST_F(Frame, ProgressCountsBytesAsStored) {
    input("G01X1.\r\n(REM)\r\nG01X2.\r\n");
    EXPECT_EQ(ParaCpy(0, 0), 1);
    EXPECT_EQ(progress, (std::vector<unsigned short>{0, 8, 23, 100}));

    std::string lines;
    for (int i = 0; i < 15; ++i) lines += "G01X1.Y1.\r\n";  // 165 bytes, 11 per line
    input(lines);
    progress.clear();
    EXPECT_EQ(ParaCpy(0, 0), 1);
    std::vector<unsigned short> expected{0};
    for (int i = 1; i <= 15; ++i) expected.push_back(static_cast<unsigned short>(11 * i));
    expected.push_back(100);
    EXPECT_EQ(progress, expected);
}

TEST_F(Frame, CancelStopsAtTheNextProgressPoint) {
    std::string lines;
    for (int i = 0; i < 1000; ++i) lines += "G01X1.Y2.\n";  // 10000 bytes: a step of 100 lines
    const std::string in = input(lines);
    cancelAt = 2;  // at the second progress point
    EXPECT_EQ(ParaCpy(0, 0), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=8\n変換を中止しました。"});
    EXPECT_EQ(progress, (std::vector<unsigned short>{0, 10, 20}));
    EXPECT_EQ(qtest::listDir(dir.path()), std::vector<std::string>{"part.nc"});
    EXPECT_EQ(qtest::readFile(in), lines);
    EXPECT_TRUE(qtest::controlsSensitive());
}

TEST_F(Frame, DelCFRemovesTheCopyFilesOfItsTag) {
    input("");
    for (const char* name : {"part_1pc.ncd", "part_3pc.ncd", "part_4pc.ncd", "part_1rc.ncd"})
        qtest::writeFile(dir.file(name), "x");
    mkdir(dir.file("part_2pc.ncd").c_str(), 0755);  // an empty folder of a copy's name: not a copy file
    DelCF(3, "pc");
    EXPECT_EQ(qtest::listDir(dir.path()),
              (std::vector<std::string>{"part.nc", "part_1rc.ncd", "part_2pc.ncd", "part_4pc.ncd"}));
    DelCF(0, "rc");
    EXPECT_TRUE(exists("part_1rc.ncd"));
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(Frame, DelCFLeavesFilesOfARefusedPathAlone) {
    const std::string p = pathOfLength(dir, 245);
    qtest::setText(newvifi_001, p);
    const std::string copy = p.substr(0, p.size() - 3) + "_1pc.ncd";
    qtest::writeFile(copy, "x");
    DelCF(1, "pc");
    EXPECT_TRUE(qtest::fileExists(copy));
}

}  // namespace

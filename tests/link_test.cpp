// Linking of copies: the line table of the linked file, retract height and
// speed, where the retract lifts the tool, which lines end a part, the M30,
// "%" and after-the-end refusals, a missing copy, cancel, long lines, and the
// refusals of a too long path and of a failed write.
#include <sys/stat.h>
#include <unistd.h>

#include "nc_fixture.h"

namespace {

const std::string kEndWithMore = "ERROR=55\nM30またはM02と同じ行にほかの指令があります。\n結合できません。";
const std::string kAfterEnd = "ERROR=64\nM30またはM02の行の後にNCデータがあります。\n結合できません。";
const std::string kReturn = "ERROR=67\nM99のあるプログラムは結合できません。";

class Link : public NcTest {
protected:
    void SetUp() override {
        NcTest::SetUp();
        // As the transformations that wrote the copies leave it.
        newwork_000->setProperty("vis", WSCvariant(1));
        link("50", 2);
    }
    static void link(const char* height, int speed) {
        qtest::setText(newvifi_013, height);
        newradi_014->setProperty("value", WSCvariant(speed));
    }
    void copies(std::initializer_list<std::string> parts) {
        int k = 0;
        for (const auto& p : parts) qtest::writeFile(dir.file("part_" + std::to_string(++k) + "pc.ncd"), crlf(p));
    }
    std::string linked() const { return output("part_pc.ncd"); }
    // Links the input "%", body, "M30", "%" alone and expects its body back,
    // closed with or without the retract line.
    void expectClosing(const std::string& body, bool retract) {
        input("%\n" + body + "M30\n%\n");
        EXPECT_EQ(CombF("pc", 0), 1);
        EXPECT_EQ(linked(), crlf("%\n(Start_Copy_Original)\n" + body + (retract ? "G90G00Z50000\n" : "") +
                                 "(End_Copy_Original)\nM30\n%\n"));
    }
};

TEST_F(Link, LinkedFileOfTwoCopies) {
    input("%\nO1\nG00X0\nM30\n%\n");
    copies({"%\nG00X1000\nM30\n%\n", "%\nG00X2000\nM30\n%\n"});
    EXPECT_EQ(CombF("pc", 2), 1);
    EXPECT_EQ(linked(), crlf("%\n(Start_Copy_Original)\nO1\nG00X0\nG90G00Z50000\n(End_Copy_Original)\n"
                             "(Start_Copy_1)\nG90G17G40G80G94G98\nG00X1000\nG90G00Z50000\n(End_Copy_1)\n"
                             "(Start_Copy_2)\nG90G17G40G80G94G98\nG00X2000\nG90G00Z50000\n(End_Copy_2)\nM30\n%\n"));
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(Link, LineTable) {
    const std::string pad(252, ' ');  // "%" at byte 254
    const struct {
        const char* what;
        std::string in;
        int count;
        const char* height;
        int speed;
        std::string out;
    } cases[] = {
        {"count 0: the input alone", "%\nA\nM30\n%\n", 0, "50", 2,
         "%\n(Start_Copy_Original)\nA\nG90G00Z50000\n(End_Copy_Original)\nM30\n%\n"},
        {"no % line: each part closed at its end", "A\nM30\n", 1, "50", 2,
         "A\nG90G00Z50000\n(End_Copy_Original)\n(Start_Copy_1)\nG90G17G40G80G94G98\nB\nG90G00Z50000\n(End_Copy_1)\nM30\n%\n"},
        {"one % line", "%\nA\n", 1, "50", 2,
         "%\n(Start_Copy_Original)\nA\nG90G00Z50000\n(End_Copy_Original)\n(Start_Copy_1)\nG90G17G40G80G94G98\nB\nG90G00Z50000\n(End_Copy_1)\n"
         "M30\n%\n"},
        {"only a closing %", "A\nM30\n%\n", 1, "50", 2,
         "A\nG90G00Z50000\n(End_Copy_Original)\n(Start_Copy_1)\nG90G17G40G80G94G98\nB\nG90G00Z50000\n(End_Copy_1)\nM30\n%\n"},
        {"text after % is dropped", "%ABC\nA\n%DEF\n", 0, "50", 1,
         "%\n(Start_Copy_Original)\nA\nG90G80Z50000\n(End_Copy_Original)\nM30\n%\n"},
        {"no line break at the end of the input", "%\nA\nG01X1.", 0, "50", 2,
         "%\n(Start_Copy_Original)\nA\nG01X1.\nG90G00Z50000\n(End_Copy_Original)\nM30\n%\n"},
        {"a line with % behind its first character", "(50%)\n", 0, "50", 1,
         "(50%)\nG90G80Z50000\n(End_Copy_Original)\nM30\n%\n"},
        {"height 50.0, speed 1", "%\n%\n", 0, "50.0", 1, "%\n(Start_Copy_Original)\nG90G80Z50000\n(End_Copy_Original)\nM30\n%\n"},
        {"height -5", "%\n%\n", 0, "-5", 2, "%\n(Start_Copy_Original)\nG90G00Z-5000\n(End_Copy_Original)\nM30\n%\n"},
        {"height at the end of the range, speed 3", "%\n%\n", 0, " 2147483.647 ", 3,
         "%\n(Start_Copy_Original)\nG90G80Z2147483647\n(End_Copy_Original)\nM30\n%\n"},
        {"a part that ends in incremental mode", "%\nG91G00Z10.\n%\n", 0, "50", 2,
         "%\n(Start_Copy_Original)\nG91G00Z10.\nG90G00Z50000\n(End_Copy_Original)\nM30\n%\n"},
        {"lines after the second %", "%\nA\n%\nT\n", 0, "1", 2,
         "%\n(Start_Copy_Original)\nA\nG90G00Z1000\n(End_Copy_Original)\nT\nM30\n%\n"},
        {"what may follow the end line", "%\nA\nM30\n\n (NOTE)\n; DONE\n%\n", 0, "50", 2,
         "%\n(Start_Copy_Original)\nA\n\n (NOTE)\n; DONE\nG90G00Z50000\n(End_Copy_Original)\nM30\n%\n"},
        {"a long line with % at byte 254", "N1" + pad + "%M3\n", 0, "50", 2,
         "N1" + pad + "%M3\nG90G00Z50000\n(End_Copy_Original)\nM30\n%\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input(c.in);
        copies({"%\nB\nM30\n"});
        link(c.height, c.speed);
        EXPECT_EQ(CombF("pc", c.count), 1);
        EXPECT_EQ(linked(), crlf(c.out));
    }
}

// An end line only ends its program and is dropped; a line with an M30 or
// M02 word that does more is refused; every other line is kept.
TEST_F(Link, EndLines) {
    enum Role { Dropped, Kept, Refused };
    const struct {
        const char* line;
        Role role;
    } cases[] = {
        {"M30", Dropped},
        {"N272 M30", Dropped},
        {"N20M30", Dropped},
        {" M30", Dropped},
        {"\tN0010  M30 (END) ", Dropped},
        {"M30;", Dropped},
        {"M30 ; end", Dropped},
        {"M2 ; program end", Dropped},
        {"M30;G00X0", Dropped},
        {"N1 ;M30", Kept},
        {"M30(END", Dropped},
        {"M02", Dropped},
        {"N100 M2", Dropped},
        {"M030", Dropped},
        {"M300", Kept},
        {"M3", Kept},
        {"M20", Kept},
        {"M2.5", Kept},
        {"(M30)", Kept},
        {"N5G00X1.(M30 BEHIND)", Kept},
        {"M98P30", Kept},
        {"G00X0M30", Refused},
        {"M30X0", Refused},
        {"M05M30", Refused},
        {"/M30", Refused},
        {"N1G91G28Z0.M02", Refused},
        {"G00X0(NOTE)M30", Refused},
        {"NM30", Refused},
    };
    const std::string head = "%\n(Start_Copy_Original)\nA\n";
    const std::string tail = "G90G00Z50000\n(End_Copy_Original)\nM30\n%\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        boxes.clear();
        input(crlf(std::string("%\nA\n") + c.line + "\n%\n"));
        if (c.role == Refused) {
            EXPECT_EQ(CombF("pc", 0), -1);
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{kEndWithMore});
            continue;
        }
        EXPECT_EQ(CombF("pc", 0), 1);
        EXPECT_EQ(linked(), crlf(head + (c.role == Kept ? c.line + std::string("\n") : "") + tail));
    }
}

// A numbered program whose copies carry their own end line, and whose files
// end without a line break.
TEST_F(Link, NumberedProgramRunsEveryCopy) {
    input(crlf("%\nN10G00X0\nN272 M30\n%"));
    copies({"%\nN10G00X1000\nN272M30\n%", "%\nN10G00X2000"});
    EXPECT_EQ(CombF("pc", 2), 1);
    EXPECT_EQ(linked(), crlf("%\n(Start_Copy_Original)\nN10G00X0\nG90G00Z50000\n(End_Copy_Original)\n"
                             "(Start_Copy_1)\nG90G17G40G80G94G98\nN10G00X1000\nG90G00Z50000\n(End_Copy_1)\n"
                             "(Start_Copy_2)\nG90G17G40G80G94G98\nN10G00X2000\nG90G00Z50000\n(End_Copy_2)\nM30\n%\n"));
}

// The retract goes up to the retract height; a part that already left its
// tool higher or without its length offset ends where it is. What decides is
// the last line of the part's last 64 that names Z as a place or the tool
// length offset.
TEST_F(Link, RetractOnlyWhereItLifts) {
    const std::string moves63 = [] {
        std::string s;
        for (int i = 0; i < 63; ++i) s += "G01X" + std::to_string(i) + ".\n";
        return s;
    }();
    const struct {
        const char* what;
        std::string ending;
        bool retract;
    } cases[] = {
        {"a move in Z", "G00Z50.\nM05\n", true},
        {"no Z at all", "G01X1.\n", true},
        {"home in Z, then the length offset cancelled", "G91 G28 Z0.\nG90 G49\n", false},
        {"home in Z, then home in X and Y", "G28 G91 Z0.\nG90\nG28 G91 X0. Y0.\nM5\n", false},
        {"machine position in Z", "G53 Z0\n", false},
        {"G49 with a move in Z", "G49 G00 Z100.\n", false},
        {"a move in Z after home", "G91G28Z0.\nG90G00Z100.\n", true},
        {"length offset taken up after home", "G91G28Z0.\nG90G43H1Z100.\n", true},
        {"offset data, local origin, dwell and G92 are no place", "G91G28Z0.\nG10L2P1Z-100.\nG52Z1.\nG04X1.\nG92Z0\n",
         false},
        {"Z and G49 in remarks", "G91G28Z0.\nG00X0 (Z UP)\nG00X1. ;G49 Z9.\n", false},
        {"home in Z 64 lines back", "G91G28Z0.\n" + moves63, false},
        {"home in Z 65 lines back", "G91G28Z0.\nX0\n" + moves63, true},
        // A block that may be skipped leaves the tool where it stood.
        {"home in Z in an optional block", "G00Z5.\n/G91 G28 Z0.\nG90\n", true},
        {"home in Z in an optional block after home", "G91G28Z0.\n/G91 G28 Z0.\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectClosing("G00X0Y0\nG43H1Z50.\n" + c.ending, c.retract);
    }
}

// A part that sets its coordinates with G92 before its first move in work
// coordinates takes them from where the part before it ended, a pitch away
// for a shifted copy: refused. A G92 behind a move names a place of the part.
TEST_F(Link, G92BeforeTheFirstMoveIsRefused) {
    const char kPositionSet[] =
        "ERROR=66\nG92で座標を決めるプログラムは結合できません。\n・G54～G59のワーク座標系で書いたプログラムにしてください。";
    for (const char* start : {"G92X0Y0Z0\n", "(SETUP X0)\nG90G21\nG91G28Z0\nG04X1.\nG10L2P1X0\nG52X1.\nG92X0Y0Z0\n"}) {
        SCOPED_TRACE(start);
        boxes.clear();
        input(std::string("%\n") + start + "G00X10.\nM30\n%\n");
        EXPECT_EQ(CombF("pc", 0), -1);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{kPositionSet});
    }
    boxes.clear();
    expectClosing("G00X0Y0\nG92X0Y0Z0\nG00X10.\nG01Z-1.\nG00Z5.\n", true);
    expectClosing("(G92)\nG00X10.\nG01Z-1.\nG00Z5.\n", true);
    EXPECT_TRUE(boxes.texts().empty());
}

// Each part is judged by its own lines: the input's return home does not
// carry over to a copy. Each copy starts in the controller's start modes
// again, not in the G91 that the part before it left.
TEST_F(Link, EachPartDecidesItsOwnRetract) {
    input("G00X1.\nG91G28Z0.\nM30\n");
    copies({"%\nG00X2.\nM30\n%\n", "%\nG00X3.\nG91G28Z0.\nM30\n%\n"});
    EXPECT_EQ(CombF("pc", 2), 1);
    EXPECT_EQ(linked(), crlf("G00X1.\nG91G28Z0.\n(End_Copy_Original)\n"
                             "(Start_Copy_1)\nG90G17G40G80G94G98\nG00X2.\nG90G00Z50000\n(End_Copy_1)\n"
                             "(Start_Copy_2)\nG90G17G40G80G94G98\nG00X3.\nG91G28Z0.\n(End_Copy_2)\nM30\n%\n"));
}

// A byte order mark in front of the first "%" (as Windows editors save) and
// lines that end in CR alone (old machines' and DNC files) link as the same
// program in CR LF would.
TEST_F(Link, FilesAsEditorsAndOldMachinesStoreThem) {
    input("");
    qtest::writeFile(dir.file("part.nc"), "\xEF\xBB\xBF%\r\nG00X0\r\nM30\r\n%\r\n");
    qtest::writeFile(dir.file("part_1pc.ncd"), "%\rG00X1000\rM30\r%\r");
    EXPECT_EQ(CombF("pc", 1), 1);
    EXPECT_EQ(linked(), crlf("%\n(Start_Copy_Original)\nG00X0\nG90G00Z50000\n(End_Copy_Original)\n"
                             "(Start_Copy_1)\nG90G17G40G80G94G98\nG00X1000\nG90G00Z50000\n(End_Copy_1)\nM30\n%\n"));
    EXPECT_TRUE(boxes.texts().empty());
}

// Each refusal: its boxes, -1; no part of a linked file is left, an earlier
// linked file stays as it was, and the input and copies stay as they were.
TEST_F(Link, Refusals) {
    const char kM30[] = "M30が二回以上あります。\n結合できません。";
    const char kPercent[] = "%が三回以上あります。\n結合できません。";
    const struct {
        const char* what;
        const char* in;
        const char* copy1;
        int count;
        std::vector<std::string> boxes;
    } cases[] = {
        {"second M30 in the input", "A\nM30\nM30\n", "B\n", 1, {std::string("ERROR=17\n") + kM30}},
        {"third % in the input", "%\n%\n%\n", "B\n", 1, {std::string("ERROR=18\n") + kPercent}},
        {"second M30 in a copy", "A\n", "M30\nM30\n", 1, {std::string("ERROR=27\n") + kM30}},
        {"M30 and M02 in the input", "A\nN10 M30\nN20M02\n", "B\n", 1, {std::string("ERROR=17\n") + kM30}},
        {"a subprogram behind the input's end line", "%\nM98P10\nM30\nO10\nG00X1.\nM99\n%\n", "B\n", 1, {kAfterEnd}},
        {"NC data behind a copy's end line and its %", "A\n", "%\nB\nM02\n%\nG00X0\n", 1, {kAfterEnd}},
        {"two numbered M30 in a copy", "A\n", "N5M30\nN6 M30\n", 1, {std::string("ERROR=27\n") + kM30}},
        {"M30 with a move in a copy", "A\n", "G00X0M30\n", 1, {kEndWithMore}},
        {"M99 in the input", "A\nM99\n", "B\n", 1, {kReturn}},
        {"M099 on a block skip in a copy", "A\n", "G00X0\n/M099 (LOOP)\n", 1, {kReturn}},
        {"third % in a copy", "A\n", "%\n%\n%\n", 1, {std::string("ERROR=28\n") + kPercent}},
        {"copy 2 missing", "A\n", "B\n", 2,
         {"ERROR=11\nNCファイルが見つかりません。", "ERROR=1\nコピー後のNCファイルが読めません。\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        input(c.in);
        copies({c.copy1});
        qtest::writeFile(dir.file("part_pc.ncd"), "earlier");
        EXPECT_EQ(CombF("pc", c.count), -1);
        EXPECT_EQ(boxes.texts(), c.boxes);
        EXPECT_EQ(linked(), "earlier");
        EXPECT_EQ(qtest::listDir(dir.path()), (std::vector<std::string>{"part.nc", "part_1pc.ncd", "part_pc.ncd"}));
        EXPECT_EQ(output("part.nc"), c.in);
        EXPECT_EQ(output("part_1pc.ncd"), crlf(c.copy1));
    }
}

// A read error in the input or a copy is no end of it: the link fails and
// keeps no shortened linked file (reading /proc/self/mem from its start
// fails with an I/O error).
TEST_F(Link, ReadErrorFailsTheLink) {
    const char kReadFailed[] =
        "ERROR=51\nNCファイルを最後まで読み込めませんでした。\n・ディスクやネットワークの接続に問題はありませんか？";
    for (const char* broken : {"part.nc", "part_1pc.ncd"}) {
        SCOPED_TRACE(broken);
        boxes.clear();
        input("%\nA\nM30\n%\n");
        copies({"%\nB\nM30\n%\n"});
        std::remove(dir.file(broken).c_str());
        ASSERT_EQ(symlink("/proc/self/mem", dir.file(broken).c_str()), 0);
        EXPECT_EQ(CombF("pc", 1), -1);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{kReadFailed});
        EXPECT_FALSE(exists("part_pc.ncd"));
        std::remove(dir.file(broken).c_str());
    }
}

TEST_F(Link, InputOrLinkedFileUnavailable) {
    qtest::setText(newvifi_001, dir.file("none.nc"));
    EXPECT_EQ(CombF("pc", 0), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=15\nNCファイルが読めません。\n"});
    EXPECT_TRUE(qtest::listDir(dir.path()).empty());

    input("A\n");
    mkdir(dir.file("part_pc.ncd").c_str(), 0755);
    boxes.clear();
    EXPECT_EQ(CombF("pc", 0), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{std::string("ERROR=2\n") + kBodyCannotCreate});
}

TEST_F(Link, CancelDuringACopyPart) {
    input("%\nA\n%\n");
    std::string lines;
    for (int i = 0; i < 1000; ++i) lines += "G01X1000\n";  // 10000 bytes as stored: a step of 100 lines
    copies({lines});
    cancelAt = 1;  // at the second progress point of copy 1
    EXPECT_EQ(CombF("pc", 1), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=29\n変換を中止しました。"});
    EXPECT_EQ(progress, (std::vector<unsigned short>{10, 20}));
    EXPECT_EQ(qtest::listDir(dir.path()), (std::vector<std::string>{"part.nc", "part_1pc.ncd"}));
    EXPECT_EQ(output("part_1pc.ncd"), crlf(lines));
}

TEST_F(Link, HiddenDialogStopsAtTheFirstCheckOfCopyOne) {
    input("%\nA\n%\n");
    copies({"B\nC\n"});  // under 100 bytes: a check after every line
    newwork_000->setProperty("vis", WSCvariant(0));
    EXPECT_EQ(CombF("pc", 1), -1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ERROR=29\n変換を中止しました。"});
    EXPECT_FALSE(exists("part_pc.ncd"));
}

TEST_F(Link, ProgressOfEachCopyEndsAt100) {
    input("A\n");
    copies({"B\nC\n", "D\n"});  // 6 and 3 bytes as stored: a step of 1 line
    EXPECT_EQ(CombF("pc", 2), 1);
    EXPECT_EQ(progress, (std::vector<unsigned short>{3, 6, 100, 3, 100}));
}

TEST_F(Link, LongLinesAreCopiedWhole) {
    const std::string big = "N1" + std::string(70000, 'X') + "\n";
    input(big);
    copies({big});
    EXPECT_EQ(CombF("pc", 1), 1);
    const std::string closing = "G90G00Z50000\n";
    EXPECT_EQ(linked(),
              crlf(big + closing + "(End_Copy_Original)\n(Start_Copy_1)\nG90G17G40G80G94G98\n" + big + closing + "(End_Copy_1)\nM30\n%\n"));
}

// A path whose linked-file or copy-file names would not fit in 255 bytes is
// refused before anything is opened.
TEST_F(Link, PathTooLongForItsNames) {
    const char kTooLong[] = "ERROR=49\nファイルパスが長すぎます。";
    auto pathOf = [this](std::size_t len) {
        const std::string head = dir.path() + "/";
        return head + std::string(len - head.size() - 3, 'p') + ".nc";
    };
    const struct {
        std::size_t len;
        int count;
    } cases[] = {
        {252, 0},   // linked name: 249 + "_pc.ncd" = 256 bytes
        {250, 10},  // copy 10: 247 + "_10pc.ncd" = 256 bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.len);
        boxes.clear();
        const std::string p = pathOf(c.len);
        qtest::writeFile(p, "%\nA\n%\n");
        qtest::setText(newvifi_001, p);
        EXPECT_EQ(CombF("pc", c.count), -1);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{kTooLong});
        EXPECT_EQ(qtest::listDir(dir.path()).size(), 1u + (c.len == 250));
    }
}

TEST_F(Link, WriteErrorFailsTheLink) {
    input("%\nA\nM30\n%\n");
    copies({"%\nB\nM30\n%\n"});
    {
        qtest::FileSizeLimit full(4);
        EXPECT_EQ(CombF("pc", 1), -1);
    }
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"ERROR=47\nファイルを最後まで書き込めませんでした。\n・ディスクの空き容量はありますか？"});
    EXPECT_EQ(qtest::listDir(dir.path()), (std::vector<std::string>{"part.nc", "part_1pc.ncd"}));
}

}  // namespace

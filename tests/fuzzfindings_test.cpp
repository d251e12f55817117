// Inputs that the fuzz targets found handled wrongly, each with what it must
// give, run from the buttons as a user runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qv.h"
#include "run_fixture.h"

namespace {

using Texts = std::vector<std::string>;

using Button = qtest::ProcButton;
const Button kButtons[] = {qtest::kParaM, qtest::kRevoM, qtest::kSymmM, qtest::kUnit, qtest::kFigu};

// The closing text of a procedure after a failed run.
std::string failure(const Button& b) { return "ERROR=" + std::to_string(b.failError) + "\n処理が中断されました。"; }


// A value of more than 16 bytes whose first 16 are digits and a point was
// cut after 16 bytes by the shift and the scale change, and the rest of its
// digits copied behind the rewritten word: X1236560.333333333333334 came out
// as X1236560333 followed by 3333334, another number altogether. Every
// transformation refuses it, as it refuses every value over 16 bytes.
TEST(FuzzFindings, AValueOver16BytesIsRefusedWhereverItsDigitsEnd) {
    const std::string tooLong = "ERROR=12\n一つの値は16桁までです。";
    for (const char* line : {"G01X1236560.333333333333334Y1.\n", "G01Y12345678.12345670\n", "G01Z-1236560.33333333\n"}) {
        for (const Button& b : kButtons) {
            SCOPED_TRACE(std::string(b.name) + " " + line);
            qtest::TempDir dir;
            qtest::writeFile(dir.file("part.nc"), line);
            qtest::setText(newvifi_001, dir.file("part.nc"));
            qtest::setPages("0");  // a shift by nothing
            qtest::Boxes boxes;
            qtest::press(b);

            EXPECT_EQ(boxes.texts(), (Texts{tooLong, failure(b)}));
            EXPECT_EQ(qtest::listDir(dir.path()), std::vector<std::string>{"part.nc"});
            EXPECT_TRUE(qtest::controlsSensitive());
        }
    }
}

// Exactly 16 bytes is a value.
TEST(FuzzFindings, AValueOf16BytesIsRead) {
    qtest::TempDir dir;
    qtest::writeFile(dir.file("part.nc"), "G01X1234567.12345678\n");
    qtest::setText(newvifi_001, dir.file("part.nc"));
    qtest::setPages("0");  // a shift by nothing
    qtest::Boxes boxes;
    qtest::showPage(0, newinde_002, 0);
    wstest::click(newvbtn_000);
    EXPECT_EQ(boxes.texts(), Texts{"処理が終わりました。"});
    EXPECT_EQ(qtest::readFile(dir.file("part_pm.ncd")), "G01X1234567123\r\n");
}

}  // namespace

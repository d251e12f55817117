// The numbers typed into the parameter fields, as the user meets them from
// the buttons: a field that is not wholly a number, an empty field where a
// number is needed, a scale factor of 0 and a retract height beyond the range
// are refused before any file is opened; the forms of a number are read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qv.h"
#include "run_fixture.h"

namespace {

using qtest::Boxes;
using qtest::RunWatch;
using Texts = std::vector<std::string>;

using Button = qtest::ProcButton;
using qtest::kFigu, qtest::kParaC, qtest::kParaM, qtest::kRevoC, qtest::kRevoM, qtest::kSymmC, qtest::kSymmM;

// Known values on every page, two copies per copy run, the given input.
struct Case {
    qtest::TempDir dir;
    std::string input = dir.file("part.nc");
    Case() {
        qtest::writeFile(input, qtest::kPart);
        qtest::setText(newvifi_001, input);
        qtest::setPages("1");
        qtest::setText(newvifi_007, "2");
        qtest::setText(newvifi_035, "2");
        qtest::setText(newvifi_013, "50");
    }
};

std::string err(int number, const std::string& body) { return "ERROR=" + std::to_string(number) + "\n" + body; }
std::string notANumber(const char* name) { return err(53, std::string("「") + name + "」の値が数値ではありません。"); }
const std::string kOutOfRange = err(48, "変換後の値が範囲を超えています。");

TEST(Fields, RefusedBeforeAnyFileIsOpened) {
    const struct {
        const Button& button;
        WSCvifield* const* field;
        const char* text;
        std::string box;
    } rows[] = {
        {kParaM, &newvifi_000, "1O", notANumber("距離・ピッチ X")},
        {kParaM, &newvifi_003, "abc", notANumber("距離・ピッチ Y")},
        {kParaM, &newvifi_004, "10mm", notANumber("距離・ピッチ Z")},
        {kParaM, &newvifi_000, "1 0", notANumber("距離・ピッチ X")},
        {kParaM, &newvifi_000, "1.2.3", notANumber("距離・ピッチ X")},
        {kParaM, &newvifi_000, "1e", notANumber("距離・ピッチ X")},
        {kParaM, &newvifi_000, "-", notANumber("距離・ピッチ X")},
        {kRevoM, &newvifi_017, "1,5", notANumber("回転軸の原点 Y")},
        {kRevoM, &newvifi_050, "", notANumber("角度")},
        {kRevoM, &newvifi_050, "90度", notANumber("角度")},
        {kRevoM, &newvifi_050, "1e999", kOutOfRange},
        {kSymmM, &newvifi_019, "nan", notANumber("オフセット")},
        {kFigu, &newvifi_012, "abc", notANumber("倍率 X")},
        {kFigu, &newvifi_024, "", notANumber("倍率 Y")},
        {kFigu, &newvifi_025, "0", err(54, "「倍率 Z」は0以外の数値にしてください。")},
        {kFigu, &newvifi_025, "-0.0", err(54, "「倍率 Z」は0以外の数値にしてください。")},
        {kParaC, &newvifi_000, "x", notANumber("距離・ピッチ X")},
        {kParaC, &newvifi_013, "abc", notANumber("逃げZ高さ")},
        {kRevoC, &newvifi_013, "", notANumber("逃げZ高さ")},
        {kSymmC, &newvifi_013, "2147483.648", kOutOfRange},  // micrometres past the signed 32-bit range
        {kSymmC, &newvifi_013, "-1e10", kOutOfRange},
        // A copy count is a whole number of copies, 1 or more.
        {kParaC, &newvifi_007, "abc", notANumber("コピー回数")},
        {kRevoC, &newvifi_035, "", notANumber("コピー回数")},
        {kParaC, &newvifi_007, "2abc", notANumber("コピー回数")},
        {kParaC, &newvifi_007, "0", err(54, "「コピー回数」は1以上の整数にしてください。")},
        {kParaC, &newvifi_007, "-4", err(54, "「コピー回数」は1以上の整数にしてください。")},
        {kRevoC, &newvifi_035, "2.5", err(54, "「コピー回数」は1以上の整数にしてください。")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.button.name) + " \"" + row.text + "\"");
        Case c;
        qtest::setText(*row.field, row.text);
        Boxes boxes;
        RunWatch watch(boxes);
        qtest::press(row.button);

        EXPECT_EQ(boxes.texts(), (Texts{row.box, err(row.button.failError, "処理が中断されました。")}));
        EXPECT_EQ(qtest::listDir(c.dir.path()), std::vector<std::string>{"part.nc"});
        EXPECT_EQ(qtest::readFile(c.input), qtest::kPart);
        EXPECT_FALSE(watch.dialogEverShown());
        EXPECT_TRUE(watch.closedAfterLastBox());
        EXPECT_TRUE(qtest::controlsSensitive());
        EXPECT_EQ(qtest::text(*row.field), row.text);  // the field keeps what was typed
    }
}

// The forms of a number, blanks around it aside; an empty pitch is 0.
TEST(Fields, FormsOfANumber) {
    const struct {
        const char* pitch;
        const char* line;  // G01X10.Y5.F100 shifted
    } rows[] = {
        {" 10 ", "G01X20000Y5000F100"}, {"\t+1e1\t", "G01X20000Y5000F100"}, {"-.5", "G01X9500Y5000F100"},
        {"2.", "G01X12000Y5000F100"},   {"", "G01X10000Y5000F100"},         {"  ", "G01X10000Y5000F100"},
        {"1E-3", "G01X10001Y5000F100"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.pitch + "\"");
        Case c;
        qtest::setText(newvifi_000, row.pitch);
        Boxes boxes;
        qtest::press(kParaM);
        EXPECT_EQ(boxes.texts(), Texts{kTextDone});
        EXPECT_NE(qtest::readFile(c.dir.file("part_pm.ncd")).find(std::string(row.line) + "\r\n"), std::string::npos);
    }
}

}  // namespace

// Shift-JIS conversion at the Qt boundary, property values and the
// procedure registry.
#include <gtest/gtest.h>

#include <string>

#include "platform/sjis.h"
#include "platform/wsbase.h"

namespace {

TEST(Sjis, RoundTripsJapaneseAndTheBackslashSecondByte) {
    // "表" is 0x95 0x5C: its second byte is the ASCII backslash.
    const struct {
        std::string sjis;
        const char* utf8;
    } rows[] = {
        {"\x95\x5C", "表"},
        {"\x83\x74\x83\x40\x83\x43\x83\x8B(F)", "ファイル(F)"},
        {"C:\\a\\\x95\x5C.nc", "C:\\a\\表.nc"},
        {"\xB1\xB2", "ｱｲ"},  // half-width katakana: single bytes
        {"", ""},
    };
    // Each row is checked both ways, so the two conversions must be exact inverses on these
    // inputs.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.utf8);
        QString text = ws::fromSjis(row.sjis);
        EXPECT_EQ(text, QString::fromUtf8(row.utf8));
        EXPECT_EQ(ws::toSjis(text), row.sjis);
    }
}

TEST(Sjis, InvalidBytesAndUnmappableCharactersDoNotStopTheConversion) {
    // An invalid byte becomes one replacement character, and the bytes around it still convert.
    EXPECT_EQ(ws::fromSjis("A\x80" "B"), QString::fromUtf8("A\xEF\xBF\xBD" "B"));
    // A lead byte with no second byte at the end of the input is dropped.
    EXPECT_EQ(ws::fromSjis("AB\x95"), QString("AB"));  // cut after a lead byte
    // A character with no Shift-JIS form becomes '?', and the characters around it still convert.
    EXPECT_EQ(ws::toSjis(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), "a?b");
}

TEST(Sjis, ByteOffsetsAndCharacterIndexes) {
    QString text = QString::fromUtf8("a表b");  // bytes: a 95 5C b
    EXPECT_EQ(ws::sjisOffsetOfChar(text, 0), 0);
    // 表 counts as two bytes: character 2 ('b') starts at byte 3, and the end of the text is at
    // byte 4.
    EXPECT_EQ(ws::sjisOffsetOfChar(text, 2), 3);
    EXPECT_EQ(ws::sjisOffsetOfChar(text, 3), 4);
    EXPECT_EQ(ws::charOfSjisOffset(text, 1), 1);
    EXPECT_EQ(ws::charOfSjisOffset(text, 2), 1);  // inside 表: before it
    EXPECT_EQ(ws::charOfSjisOffset(text, 3), 2);
    // Offsets past the end clamp to the character count, 3, and negative ones clamp to 0.
    EXPECT_EQ(ws::charOfSjisOffset(text, 99), 3);
    EXPECT_EQ(ws::charOfSjisOffset(text, -1), 0);
}

TEST(Variant, TextsAndNumbersConvert) {
    EXPECT_STREQ(WSCvariant(-25L).toString(), "-25");
    EXPECT_STREQ(WSCvariant(static_cast<unsigned char>(200)).toString(), "200");
    EXPECT_STREQ(WSCvariant(2.5).toString(), "2.5");
    EXPECT_EQ(WSCvariant("12abc").toLong(), 12);
    EXPECT_EQ(WSCvariant(" -7").toInt(), -7);
    EXPECT_EQ(WSCvariant("x").toLong(), 0);
    EXPECT_DOUBLE_EQ(WSCvariant("1.25").toDouble(), 1.25);
    // A short of -1 wraps to 255 when read as an unsigned char.
    EXPECT_EQ(WSCvariant(static_cast<short>(-1)).toUChar(), 255);
    EXPECT_TRUE(WSCvariant("").isText());
    EXPECT_FALSE(WSCvariant(0).isText());
    // A null text converts to an empty string, not to null.
    EXPECT_STREQ(WSCvariant(static_cast<const char*>(nullptr)).toString(), "");
}

// first adds 1 and second adds 10, so the sum shows which functions ran: 11 means both ran once.
int calls = 0;
void first(WSCbase*) { calls += 1; }
void second(WSCbase*) { calls += 10; }

TEST(Registry, ReplacesOnReRegisterAndLooksUpExactly) {
    {
        WSCfunctionRegister a("ptest_proc", first);
        EXPECT_EQ(WSCfunctionRegister::lookup("ptest_proc"), &first);
        {
            WSCfunctionRegister b("ptest_proc", second);
            EXPECT_EQ(WSCfunctionRegister::lookup("ptest_proc"), &second);
            // Lookup is exact: a different case, a trailing space, a prefix and the empty name all
            // miss.
            for (const char* near : {"PTEST_PROC", "ptest_proc ", "ptest_pro", ""})
                EXPECT_EQ(WSCfunctionRegister::lookup(near), nullptr) << near;
        }
        // b replaced a's entry; its removal leaves no stale entry for a.
        EXPECT_EQ(WSCfunctionRegister::lookup("ptest_proc"), nullptr);
    }
    {
        WSCfunctionRegister a("ptest_proc2", first);
        {
            WSCfunctionRegister b("ptest_proc2", second);
        }
        // The name is registered again after an inner registration has ended; once all of them
        // end, no entry remains.
        WSCfunctionRegister c("ptest_proc2", first);
    }
    EXPECT_EQ(WSCfunctionRegister::lookup("ptest_proc2"), nullptr);
    // A null name finds nothing.
    EXPECT_EQ(WSCfunctionRegister::lookup(nullptr), nullptr);
}

TEST(Registry, ABindingWithoutFunctionIsLookedUpByItsFunctionName) {
    WSCfunctionRegister reg("ptest_bound", second);
    WSCbase w(nullptr, "ptest_registry_widget");
    // With no function given, running this binding looks up "ptest_bound", which is registered to
    // second.
    w.addProcedureV("p1", "ptest_bound", nullptr, WSEV_NONE);
    // A binding given its own function runs that function, first, instead of the registered one.
    w.addProcedureV("p1", "ptest_bound", first, WSEV_NONE);  // its own function wins
    // A name with no registration and no function of its own runs nothing.
    w.addProcedureV("p1", "ptest_missing", nullptr, WSEV_NONE);
    w.addProcedureV("p2", "ptest_bound", first, WSEV_NONE);
    calls = 0;
    w.execProcedureByName("p1");
    // 11 is second through the lookup (10) plus first (1); the missing name adds nothing, and p2
    // does not run for the name p1.
    EXPECT_EQ(calls, 11);
    calls = 0;
    // Every binding was added with WSEV_NONE, so executing WSEV_INITIALIZE runs none of them.
    w.execProcedure(WSEV_INITIALIZE);
    EXPECT_EQ(calls, 0);
}

}  // namespace

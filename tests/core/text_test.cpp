/*
 * Checks the UTF-8 text helpers. It covers capitalising to single-character capitals, counting and
 * cutting by character, round trips through UTF-16LE, trimming, and comparing without regard to
 * case.
 */
#include "core/platform/text.h"

#include <gtest/gtest.h>

using namespace tallyvane::platform;

// A character changes only when it has a one-character capital: ß and the ligatures stay as they
// are, while ÿ maps to a capital outside Latin-1.
TEST(TextUpper, MapsEachCharacterToItsSingleCapital) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"haus_01.3dm", "HAUS_01.3DM"},
        {"äpfel öl über", "ÄPFEL ÖL ÜBER"},
        {"éèçà", "ÉÈÇÀ"},
        {"straße", "STRAßE"}, // no single-character capital: unchanged
        {"ŉ ﬀ", "ŉ ﬀ"},       // the same
        {"ÿ", "Ÿ"},           // capital outside Latin-1
        {"already UP", "ALREADY UP"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUpper(c.in), c.out) << c.in;
    }
}

TEST(TextUpper, KeepsBytesThatAreNotUtf8) {
    const std::string latin1 = "caf\xE9 \xFF";
    // Bytes that are not valid UTF-8 pass through unchanged, while the ASCII letters around them
    // are still capitalised.
    EXPECT_EQ(toUpper(latin1), "CAF\xE9 \xFF");
    // An embedded zero byte neither ends the text nor changes.
    EXPECT_EQ(toUpper(std::string("a\0b", 3)), std::string("A\0B", 3));
}

TEST(TextCharacters, CountsAndCutsByCharacterNotByte) {
    EXPECT_EQ(characterCount("äöü"), 3u);
    EXPECT_EQ(firstCharacters("äöü", 2), "äö");
    EXPECT_EQ(firstCharacters("abc", 5), "abc");
    // A cut never splits a character, whatever the byte count.
    std::string longText;
    for (int i = 0; i < 600; ++i) {
        longText += "ä";
    }
    EXPECT_EQ(characterCount(firstCharacters(longText, 500)), 500u);
    EXPECT_EQ(firstCharacters(longText, 500).size(), 1000u);
}

TEST(TextUtf16, RoundTripsThroughUtf8) {
    const std::string text = "Zug äÖ € 𝄞";
    EXPECT_EQ(utf16leToUtf8(utf8ToUtf16le(text)), text);
    // An unpaired surrogate and an odd trailing byte do not break decoding.
    EXPECT_EQ(utf16leToUtf8(std::string("\x00\xD8\x41\x00\x42", 5)), "\xEF\xBF\xBD"
                                                                     "A");
}

TEST(TextTrim, RemovesBlanksAndControlCharacters) {
    // Tab, carriage return and line feed are removed along with blanks at both ends, while the
    // inner blank stays.
    EXPECT_EQ(trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_TRUE(equalsNoCase("UseRowColors", "USEROWCOLORS"));
    EXPECT_FALSE(equalsNoCase("User", "Users"));
}

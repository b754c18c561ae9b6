/*
 * Checks that colour names, $-prefixed hexadecimal and decimal text all parse, with names matched
 * regardless of case. A value prints by name where the table has one and as $ with eight hex
 * digits otherwise. Values hold red in the low byte, so clRed is 0x0000FF.
 */
#include "core/platform/colors.h"

#include <gtest/gtest.h>

using namespace tallyvane::platform;

TEST(Colors, ReadsNamesHexadecimalAndDecimal) {
    EXPECT_EQ(parseColor("clRed"), 0x0000FFu);
    EXPECT_EQ(parseColor("clwhite"), 0xFFFFFFu);
    EXPECT_EQ(parseColor("$00FFF1E6"), 0x00FFF1E6u);
    EXPECT_EQ(parseColor("16773606"), 16773606u);
    EXPECT_EQ(parseColor("clBtnFace"), 0xFF00000Fu);
    EXPECT_EQ(parseColor("clNoSuchColour"), std::nullopt);
    EXPECT_EQ(parseColor(""), std::nullopt);
}

TEST(Colors, NamesAColourWhenTheTableHasOne) {
    EXPECT_EQ(colorToText(0xFFFFFF), "clWhite");
    EXPECT_EQ(colorToText(0x000000), "clBlack");
    EXPECT_EQ(colorToText(0x00FFF1E6), "$00FFF1E6");
    EXPECT_EQ(colorToText(0xFF000008), "clWindowText");
}

// System names such as clBtnFace resolve to a plain colour. This conversion matches names exactly,
// so CLRED is left as it is.
TEST(Colors, NamesBecomeHexadecimalForTheFile) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"clRed", "$000000FF"},     {"clWhite", "$00FFFFFF"},   {"clBlack", "$00000000"},
        {"clNavy", "$00800000"},    {"clBtnFace", "$00F0F0F0"}, {"clWindow", "$00FFFFFF"},
        {"$00FFF1E6", "$00FFF1E6"}, {"clUnknown", "clUnknown"}, {"CLRED", "CLRED"},
        {"12345", "12345"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colorNameToHex(c.in), c.out) << c.in;
    }
}

TEST(Colors, EveryNameRoundTrips) {
    for (const auto& named : namedColors()) {
        EXPECT_EQ(parseColor(named.name), named.value) << named.name;
        EXPECT_EQ(colorToText(named.value), named.name);
    }
}

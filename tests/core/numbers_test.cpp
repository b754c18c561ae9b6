/*
 * Checks the integer parser against a table of texts: decimal with a sign and surrounding spaces,
 * hexadecimal after "$", "0x" or "0X", and texts it must refuse.
 */
#include "core/platform/numbers.h"

#include <gtest/gtest.h>

using tallyvane::platform::parseInteger;
using tallyvane::platform::parseIntegerOr;

TEST(Integers, ReadsDecimalAndBothHexadecimalForms) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {" 42 ", 42},
        {"-7", -7},
        {"$1", 1},
        {"$0A", 10},
        {"0x0", 0},
        {"0X1f", 31},
        {"$FFFFFFFF", -1},
        {"$00FFF1E6", 0x00FFF1E6},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"$123456789", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1a", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const auto& c : cases) {
        // Hexadecimal takes up to eight digits as a 32-bit pattern, so "$FFFFFFFF" reads as -1.
        // Decimal must fit the signed range, so "2147483648" gives no value.
        EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
    }
    // parseIntegerOr gives its second argument when the text does not parse.
    EXPECT_EQ(parseIntegerOr("letters", 1), 1);
}

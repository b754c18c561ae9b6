/*
 * Reads the integer texts of the settings files as signed 32-bit values. parseInteger trims the
 * text, takes an optional sign, then either a hexadecimal part after "$" or "0x" read as a 32-bit
 * pattern, or decimal digits bounded to the 32-bit range. parseIntegerOr gives a fallback where
 * parseInteger gives nothing.
 */
#include "core/platform/numbers.h"

#include "core/platform/text.h"

namespace tallyvane::platform {

std::optional<std::int32_t> parseInteger(std::string_view text) {
    text = trim(text);
    bool negative = false;
    // The sign comes before any hexadecimal prefix, so "-$10" gives -16.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    bool hex = false;
    if (text.front() == '$') {
        hex = true;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    if (hex) {
        // Leading zeros do not count against the eight digits.
        while (text.size() > 1 && text.front() == '0') {
            text.remove_prefix(1);
        }
        if (text.size() > 8) {
            return std::nullopt;
        }
        std::uint32_t bits = 0;
        for (char c : text) {
            const int d = hexDigitValue(c);
            if (d < 0) {
                return std::nullopt;
            }
            bits = (bits << 4) | static_cast<std::uint32_t>(d);
        }
        // Hexadecimal is taken as a bit pattern: "$FFFFFFFF" gives -1, and "-$FFFFFFFF" gives 1.
        value = static_cast<std::int32_t>(bits);
    } else {
        for (char c : text) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
            // 2147483648 is let through so that "-2147483648" parses, and checking each digit
            // keeps the 64-bit value from overflowing on long texts.
            if (value > 2147483648LL) {
                return std::nullopt;
            }
        }
        // Without a minus sign, 2147483648 does not fit and gives nothing.
        if (!negative && value > 2147483647LL) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t parseIntegerOr(std::string_view text, std::int32_t fallback) {
    return parseInteger(text).value_or(fallback);
}

} // namespace tallyvane::platform

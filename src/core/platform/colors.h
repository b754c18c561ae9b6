// Colours held as text, and the platform's named-colour table.
//
// A colour value is a 32-bit number: 0x00BBGGRR for a plain colour, 0xFF0000nn for
// the system colour with index nn. Its text is "$" and eight hexadecimal digits, or
// a name beginning with "cl", or a plain decimal number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane::platform {

using ColorValue = std::uint32_t;

struct NamedColor {
    std::string_view name;
    ColorValue value;
};

// The named-colour table: the sixteen basic colours, the four extended colours and
// the system colours, in that order.
const std::vector<NamedColor>& namedColors();

// Reads a colour text: a name of the table (letter case ignored), "$" or "0x" with
// hexadecimal digits, or a decimal number. Nothing when the text is none of these.
std::optional<ColorValue> parseColor(std::string_view text);

// The colour's name when the table has one, otherwise "$" and eight upper-case
// hexadecimal digits.
std::string colorToText(ColorValue value);

// The RGB value behind a colour: system colours map to their fixed values (the
// Windows defaults); the result is 0x00BBGGRR.
ColorValue colorToRgb(ColorValue value);

// A colour text in hexadecimal form: a text beginning with exactly "cl" that names
// a colour becomes "$00" and the blue, green and red of its RGB value; any other text
// is returned unchanged.
std::string colorNameToHex(std::string_view text);

} // namespace tallyvane::platform

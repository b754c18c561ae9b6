// Integer texts as the settings and information files hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tallyvane::platform {

// Reads a signed 32-bit integer: decimal with an optional sign, or hexadecimal after
// "$" or "0x"/"0X" (up to eight digits, taken as the 32-bit pattern). Blanks around
// the text are ignored. Anything else, including an empty text or a value that does
// not fit, gives nothing.
std::optional<std::int32_t> parseInteger(std::string_view text);

// parseInteger, or fallback when the text is not an integer.
std::int32_t parseIntegerOr(std::string_view text, std::int32_t fallback);

} // namespace tallyvane::platform

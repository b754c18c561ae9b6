// The platform's single-character capital of one code point.
#pragma once

namespace tallyvane::platform {

// Returns the capital of cp when the platform maps it to exactly one character,
// otherwise cp itself.
char32_t upperCodePoint(char32_t cp);

} // namespace tallyvane::platform

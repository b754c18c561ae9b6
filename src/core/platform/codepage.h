// The system's 8-bit code page: the encoding of the program's 8-bit text files (profile
// files without a byte-order mark, the CSV export). On Windows it is the ANSI code page
// (GetACP); elsewhere it is UTF-8, and both conversions return the text unchanged.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane::platform {

// Whether the system's 8-bit code page is UTF-8, so the conversions change nothing.
bool systemCodePageIsUtf8();

// UTF-8 text in the system's 8-bit code page. A character the code page cannot hold
// becomes "?": never a look-alike, which could turn into a separator or a quote.
std::string toSystemCodePage(std::string_view utf8);

// Whether the system's 8-bit code page holds every character of the UTF-8 text, so that
// toSystemCodePage loses nothing (always where the code page is UTF-8).
bool fitsSystemCodePage(std::string_view utf8);

// Text in the system's 8-bit code page as UTF-8.
std::string fromSystemCodePage(std::string_view bytes);

} // namespace tallyvane::platform

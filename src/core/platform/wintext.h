// Conversions between the program's UTF-8 text, the UTF-16 of the Windows API and the
// system's code pages. Windows builds only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyvane::platform {

// UTF-8 as UTF-16; invalid bytes become U+FFFD.
std::wstring toWide(std::string_view utf8);

// UTF-16 as UTF-8; unpaired surrogates become U+FFFD.
std::string fromWide(std::wstring_view wide);

// Text of a code page (CP_ACP, CP_UTF8 ...) as UTF-16, and back. What the target code
// page cannot hold becomes its default character ("?"), never a look-alike.
std::wstring multiByteToWide(unsigned codePage, std::string_view bytes);
std::string wideToMultiByte(unsigned codePage, std::wstring_view wide);

// Whether an 8-bit code page (not UTF-8) holds every character of the text: false when
// wideToMultiByte would put its default character for one.
bool fitsCodePage(unsigned codePage, std::wstring_view wide);

// The text for a console's wide-character interface from bytes written as UTF-8. A byte
// that is not part of valid UTF-8 stands for the character the system's 8-bit code page
// gives it. A sequence cut off at the end waits in carry for the next piece, which is
// put after it (carry holds at most three bytes).
std::wstring consoleText(std::string_view bytes, std::string& carry);

// A path for the file functions of the API: a path longer than the classic limit of 260
// characters (less room for a file name in a folder) is made full, as the system makes
// a shorter one (relative to the working folder, "/" as "\", "." and ".." resolved, a
// doubled separator single), and gets the "\\?\" prefix ("\\?\UNC\" for a share),
// so long paths work without the system's long-path setting. Shorter paths, and paths
// already in a device form, stay as they are.
std::wstring apiPath(std::string_view utf8Path);

// The system's text for an error code (GetLastError), without the full stop and line
// end the system appends.
std::string systemErrorText(unsigned long code);

// A length for the API's int parameters; throws std::length_error beyond INT_MAX.
int apiLength(std::size_t size);

} // namespace tallyvane::platform

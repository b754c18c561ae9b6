// UTF-8 text helpers shared by every part of the core.
//
// The program holds all texts as UTF-8 std::string. Where Windows would use the
// system's 8-bit code page, Linux uses UTF-8 itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyvane::platform {

// Upper-cases a UTF-8 text one character at a time: every character that has a
// single-character capital gets it; all others (for example "ß", "ŉ", "ﬀ") stay as
// they are, and so do bytes that are not valid UTF-8. The filter edits and the
// query engine's UPPER share this mapping, so typed text and stored values match.
std::string toUpper(std::string_view text);

// Appends the upper-cased form of text to out (no allocation when out has room).
void appendUpper(std::string& out, std::string_view text);

// Number of characters (code points) in a UTF-8 text; an invalid byte counts as one.
std::size_t characterCount(std::string_view text);

// The first maxChars characters of a UTF-8 text, never splitting a character.
std::string_view firstCharacters(std::string_view text, std::size_t maxChars);

// Length in bytes of the UTF-8 sequence that starts at text[pos] (1 for an invalid byte).
std::size_t sequenceLength(std::string_view text, std::size_t pos);

// Whether text is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

// Whether every byte of text is ASCII (below 0x80).
bool isAscii(std::string_view text);

// Appends the UTF-8 encoding of a code point (U+FFFD for values outside Unicode).
void appendUtf8(std::string& out, char32_t codePoint);

// Decodes UTF-16LE bytes (without a byte-order mark) into UTF-8; unpaired surrogates
// become U+FFFD.
std::string utf16leToUtf8(std::string_view bytes);

// Encodes UTF-8 text as UTF-16LE bytes (without a byte-order mark).
std::string utf8ToUtf16le(std::string_view text);

// The character a byte of the Western (Windows-1252) code page stands for; the five
// bytes the code page leaves undefined keep their Latin-1 meaning.
char32_t westernCharacter(unsigned char byte);

// Decodes text of the Western code page into UTF-8.
std::string westernToUtf8(std::string_view bytes);

// Removes blanks and control characters (code <= 32) from both ends, as the
// program trims filter texts and profile values.
std::string_view trim(std::string_view text);

// Compares two ASCII-or-UTF-8 texts without regard to ASCII letter case.
bool equalsNoCase(std::string_view a, std::string_view b);

// ASCII lower-casing, for keys and names that are compared without regard to case.
std::string asciiLower(std::string_view text);

// The value of a hexadecimal digit (0-9, a-f, A-F), or -1 for any other character.
int hexDigitValue(char c);

} // namespace tallyvane::platform

// Text of a workbook cell as it goes into the shared-string part.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane {

// Appends a value escaped for the workbook's XML, one character at a time:
// - control characters other than TAB, LF and CR become "%" and two upper-case hex
//   digits (U+0001 is written %01);
// - '"' '%' '&' '\'' '<' '>' become &quot; &#37; &amp; &apos; &lt; &gt;, and the degree
//   sign becomes &#176;;
// - the non-characters U+FFFE and U+FFFF, which XML cannot hold, become U+FFFD;
// - every other well-formed UTF-8 character is copied unchanged;
// - a byte that is not part of a well-formed UTF-8 character is read as a character of
//   the Western (Windows-1252) code page and written in UTF-8,
// so the result is always well-formed UTF-8, whatever bytes the value holds.
void appendEscapedXml(std::string& out, std::string_view value);

// A cell text as the formatted workbook hands it to libxlsxwriter, which escapes the XML
// markup and control characters itself but copies everything else: bytes that are not
// well-formed UTF-8 are read as Windows-1252 characters, U+FFFE and U+FFFF become U+FFFD
// (XML cannot hold them), and with `escapeHexSequences` a text such as "_x0041_", which a
// spreadsheet reads as the character it names, is written "_x005F_x0041_" so that it is
// shown as it is.
std::string workbookCellText(std::string_view value, bool escapeHexSequences);

} // namespace tallyvane

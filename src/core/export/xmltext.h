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
// - every other well-formed UTF-8 character is copied unchanged;
// - a byte that is not part of a well-formed UTF-8 character is read as a character of
//   the Western (Windows-1252) code page and written in UTF-8,
// so the result is always well-formed UTF-8, whatever bytes the value holds.
void appendEscapedXml(std::string& out, std::string_view value);

} // namespace tallyvane

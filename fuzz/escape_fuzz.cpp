// Feeds arbitrary bytes, as a cell value, to the escaping of the simple workbook's XML,
// to the cell texts the formatted workbook hands to libxlsxwriter, and to the code-page
// conversion of the delimited text export. The XML text must be
// well-formed character data whatever the value holds; the text export must not gain
// separators or line ends through the conversion.
//
// The fuzz targets are built for Linux, where the system's 8-bit code page is UTF-8 and
// the conversion gives back what it is given: there the code-page check cannot fail, and
// it only guards the day the conversion changes. The conversion to a real code page (the
// Windows build's) is checked byte by byte by tests/core/textexport_win_test.cpp.
#include "core/export/xmltext.h"
#include "core/platform/codepage.h"
#include "core/platform/text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Whether a character may stand in XML 1.0 character data.
bool isXmlCharacter(char32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

char32_t decodeAt(std::string_view text, std::size_t pos, std::size_t len) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (len == 1) {
        return b;
    }
    char32_t cp = b & (0x7F >> len);
    for (std::size_t i = 1; i < len; ++i) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    return cp;
}

void checkXml(std::string_view value) {
    std::string out = "<t>";
    const std::size_t start = out.size();
    tallyvane::appendEscapedXml(out, value);
    const std::string_view text = std::string_view(out).substr(start);
    if (!tallyvane::platform::isValidUtf8(text)) {
        __builtin_trap();
    }
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = tallyvane::platform::sequenceLength(text, pos);
        const char32_t cp = decodeAt(text, pos, len);
        if (!isXmlCharacter(cp) || cp == '<' || cp == '>' || cp == '"' || cp == '\'') {
            __builtin_trap();
        }
        if (cp == '&') {
            const std::size_t semicolon = text.find(';', pos);
            if (semicolon == std::string_view::npos || semicolon - pos > 6) {
                __builtin_trap();
            }
        }
        pos += len;
    }
}

std::size_t structuralBytes(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; }));
}

// The formatted workbook's cell texts go to libxlsxwriter, which escapes markup and
// control characters but nothing else.
void checkCellText(std::string_view value) {
    for (const bool escapeHex : {false, true}) {
        const std::string text = tallyvane::workbookCellText(value, escapeHex);
        if (!tallyvane::platform::isValidUtf8(text)) {
            __builtin_trap();
        }
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t len = tallyvane::platform::sequenceLength(text, pos);
            const char32_t cp = decodeAt(text, pos, len);
            if (cp >= 0x20 && !isXmlCharacter(cp)) {
                __builtin_trap();
            }
            pos += len;
        }
    }
}

// The identity on Linux (see above): it fails only when the conversion stops being one.
void checkText(std::string_view value) {
    using namespace tallyvane::platform;
    if (!isValidUtf8(value)) {
        return; // values reach the text export as UTF-8
    }
    const std::string converted = toSystemCodePage(value);
    if (structuralBytes(converted) != structuralBytes(value)) {
        __builtin_trap();
    }
    if (isAscii(value) && converted != value) {
        __builtin_trap();
    }
    (void)fromSystemCodePage(converted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    checkXml(value);
    checkCellText(value);
    checkText(value);
    return 0;
}

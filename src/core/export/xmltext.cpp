/*
 * Turns stored texts into workbook text. appendEscapedXml copies runs of plain bytes in one piece.
 * It replaces markup characters and '%' with references, writes other control bytes as "%" plus
 * two hex digits and the degree sign as "&#176;". workbookCellText keeps UTF-8 unescaped but can
 * prefix "_x005F" so that an "_xHHHH_" text stays literal. In both, a byte that
 * platform::sequenceLength reports as a one-byte sequence goes through platform::westernCharacter.
 * U+FFFE and U+FFFF become U+FFFD.
 */
#include "core/export/xmltext.h"

#include "core/platform/text.h"

namespace tallyvane {

namespace {

constexpr char32_t kDegreeSign = 0xB0;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD"; // U+FFFD

// What an ASCII byte turns into; nullptr when it is copied as it is.
const char* asciiReplacement(unsigned char b) {
    switch (b) {
    case '"':
        return "&quot;";
    case '%':
        return "&#37;";
    case '&':
        return "&amp;";
    case '\'':
        return "&apos;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return nullptr;
    }
}

// True for every byte the switch below must handle: controls, non-ASCII bytes and the six escaped
// characters.
bool needsWork(unsigned char b) {
    return b < 0x20 || b >= 0x80 || b == '"' || b == '%' || b == '&' || b == '\'' || b == '<' ||
           b == '>';
}

void appendCharacter(std::string& out, char32_t cp) {
    if (cp == kDegreeSign) {
        out.append("&#176;");
    } else {
        platform::appendUtf8(out, cp);
    }
}

// Whether the len-byte character at pos is U+FFFE or U+FFFF, which XML may not hold: a
// reader would refuse the whole workbook.
bool isNonCharacter(std::string_view value, std::size_t pos, std::size_t len) {
    // Both are EF BF followed by BE or BF; masking the last byte with 0xFE matches the two at
    // once.
    return len == 3 && static_cast<unsigned char>(value[pos]) == 0xEF &&
           static_cast<unsigned char>(value[pos + 1]) == 0xBF &&
           (static_cast<unsigned char>(value[pos + 2]) & 0xFE) == 0xBE;
}

} // namespace

void appendEscapedXml(std::string& out, std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::size_t pos = 0;
    while (pos < value.size()) {
        // Copy the run of bytes that need nothing in one piece.
        std::size_t end = pos;
        while (end < value.size() && !needsWork(static_cast<unsigned char>(value[end]))) {
            ++end;
        }
        out.append(value.substr(pos, end - pos));
        if (end == value.size()) {
            return;
        }
        pos = end;
        const auto b = static_cast<unsigned char>(value[pos]);
        if (b < 0x80) {
            if (const char* replacement = asciiReplacement(b)) {
                out.append(replacement);
            } else if (b == '\t' || b == '\n' || b == '\r') {
                out.push_back(static_cast<char>(b));
            } else {
                // Any other control byte is written as "%" and two hex digits, e.g. 0x01 gives
                // "%01".
                out.push_back('%');
                out.push_back(kHex[b >> 4]);
                out.push_back(kHex[b & 0xF]);
            }
            ++pos;
            continue;
        }
        const std::size_t len = platform::sequenceLength(value, pos);
        if (len == 1) {
            // Not UTF-8: a byte of the Western code page.
            appendCharacter(out, platform::westernCharacter(b));
        } else if (len == 2 && b == 0xC2 && static_cast<unsigned char>(value[pos + 1]) == 0xB0) {
            // U+00B0 written as UTF-8 gets the same reference as the one-byte form.
            out.append("&#176;");
        } else if (isNonCharacter(value, pos, len)) {
            out.append(kReplacementCharacter);
        } else {
            out.append(value.substr(pos, len));
        }
        pos += len;
    }
}

namespace {

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether text[pos] starts "_x" + four hexadecimal digits + "_".
bool startsHexSequence(std::string_view text, std::size_t pos) {
    // The caller only passes pos below the size, so the subtraction cannot wrap. Seven bytes are
    // needed: "_", "x", four digits and "_".
    if (text.size() - pos < 7 || text[pos] != '_' ||
        (text[pos + 1] != 'x' && text[pos + 1] != 'X') || text[pos + 6] != '_') {
        return false;
    }
    for (std::size_t i = pos + 2; i < pos + 6; ++i) {
        if (!isHexDigit(text[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string workbookCellText(std::string_view value, bool escapeHexSequences) {
    std::string out;
    out.reserve(value.size());
    std::size_t pos = 0;
    while (pos < value.size()) {
        const auto b = static_cast<unsigned char>(value[pos]);
        if (b < 0x80) {
            // The prefix encodes this underscore as "_x005F_", so "_x0041_" becomes
            // "_x005F_x0041_", which a reader takes literally rather than as the character 0041.
            if (escapeHexSequences && startsHexSequence(value, pos)) {
                out.append("_x005F");
            }
            out.push_back(static_cast<char>(b));
            ++pos;
            continue;
        }
        const std::size_t len = platform::sequenceLength(value, pos);
        if (len == 1) {
            // A stray byte is mapped and written as UTF-8; no XML escaping is done here.
            platform::appendUtf8(out, platform::westernCharacter(b));
        } else if (isNonCharacter(value, pos, len)) {
            out.append(kReplacementCharacter);
        } else {
            out.append(value.substr(pos, len));
        }
        pos += len;
    }
    return out;
}

} // namespace tallyvane

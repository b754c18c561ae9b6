/*
 * Provides UTF-8 helpers built on the strict decoder decodeAt, which rejects overlong forms,
 * surrogates, values above U+10FFFF and sequences cut off at the end. Upper-casing, counting,
 * truncating, validating and converting to UTF-16LE all walk the text through it. Each of them
 * treats a byte that does not start a valid sequence as a unit of one byte, so every loop
 * advances. appendUtf8 is the shared encoder on the way back, and it also serves the UTF-16LE and
 * Windows-1252 decoders.
 */
#include "core/platform/text.h"

#include "core/platform/casemap.h"

#include <algorithm>
#include <array>

namespace tallyvane::platform {

namespace {

// Characters of Windows-1252 for the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kWestern80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes the UTF-8 sequence at text[pos]; returns false for an invalid sequence.
bool decodeAt(std::string_view text, std::size_t pos, char32_t& cp, std::size_t& len) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    // ASCII needs no further checks.
    if (b0 < 0x80) {
        cp = b0;
        len = 1;
        return true;
    }
    std::size_t need;
    char32_t min;
    // The lead byte gives the sequence length and its payload bits; min is the smallest value that
    // needs that many bytes. For example, C0 80 decodes to 0, which is below 0x80, so the overlong
    // form is rejected.
    if ((b0 & 0xE0) == 0xC0) {
        need = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the text is invalid rather than read past the end.
    if (pos + need > text.size()) {
        return false;
    }
    for (std::size_t i = 1; i < need; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // For example, ED A0 80 decodes to 0xD800 (a surrogate) and F4 90 80 80 decodes to 0x110000;
    // both are rejected.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return false;
    }
    len = need;
    return true;
}

} // namespace

void appendUtf8(std::string& out, char32_t cp) {
    // Values that cannot be encoded are written as U+FFFD, so the output is always valid UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = 0xFFFD;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // For example, U+00E9 becomes C3 A9: 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void appendUpper(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto b = static_cast<unsigned char>(text[pos]);
        // ASCII letters are mapped directly, without decoding or a table lookup.
        if (b < 0x80) {
            out.push_back((b >= 'a' && b <= 'z') ? static_cast<char>(b - 32)
                                                 : static_cast<char>(b));
            ++pos;
            continue;
        }
        char32_t cp;
        std::size_t len;
        // An invalid byte is copied unchanged and only one byte is skipped, so the valid
        // characters after it are still upper-cased.
        if (!decodeAt(text, pos, cp, len)) {
            out.push_back(static_cast<char>(b));
            ++pos;
            continue;
        }
        const char32_t up = upperCodePoint(cp);
        // When the character has no different capital, its original bytes are copied, which are
        // the same bytes its encoding would give.
        if (up == cp) {
            out.append(text.substr(pos, len));
        } else {
            appendUtf8(out, up);
        }
        pos += len;
    }
}

std::string toUpper(std::string_view text) {
    std::string out;
    // The reserve is only a guess, because a capital can take a different number of bytes than its
    // small letter.
    out.reserve(text.size());
    appendUpper(out, text);
    return out;
}

std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    char32_t cp;
    std::size_t len;
    // Returning 1 for an invalid byte lets every caller step forward, so their loops always end.
    return decodeAt(text, pos, cp, len) ? len : 1;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // For example, "\xC3\xA9\xFF" counts 2: the two-byte "é" and the lone invalid byte.
    for (std::size_t pos = 0; pos < text.size(); pos += sequenceLength(text, pos)) {
        ++count;
    }
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t maxChars) {
    // Each character takes at least one byte, so a text no longer than maxChars bytes cannot hold
    // more characters than that.
    if (text.size() <= maxChars) {
        return text; // never more characters than bytes
    }
    std::size_t pos = 0;
    for (std::size_t n = 0; n < maxChars && pos < text.size(); ++n) {
        pos += sequenceLength(text, pos);
    }
    return text.substr(0, pos);
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp;
        std::size_t len;
        if (!decodeAt(text, pos, cp, len)) {
            return false;
        }
        pos += len;
    }
    return true;
}

std::string utf16leToUtf8(std::string_view bytes) {
    std::string out;
    // An odd trailing byte does not make a whole unit and is ignored.
    out.reserve(bytes.size() / 2);
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unitAt(i);
        // A high surrogate followed by a low one forms one character; for example, D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char16_t lo = unitAt(i + 1);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                                    (static_cast<char32_t>(lo) - 0xDC00));
                ++i;
                continue;
            }
        }
        // A lone surrogate, including a high one in the last unit, becomes U+FFFD.
        appendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? char32_t{0xFFFD} : char32_t{u});
    }
    return out;
}

std::string utf8ToUtf16le(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    auto put = [&](char32_t u) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>((u >> 8) & 0xFF));
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp;
        std::size_t len;
        // An invalid byte becomes U+FFFD and consumes one byte only.
        if (!decodeAt(text, pos, cp, len)) {
            cp = 0xFFFD;
            len = 1;
        }
        // Characters above the BMP are split into a surrogate pair; for example, U+1F600 minus
        // 0x10000 is 0xF600, giving D800 + 0x3D = D83D and DC00 + 0x200 = DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            // put writes the low byte first, as little-endian requires.
            put(cp);
        }
        pos += len;
    }
    return out;
}

std::string_view trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Bytes of 0x80 and above are never trimmed, so a UTF-8 character at either end is kept whole;
    // DEL (0x7F) is kept as well.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') {
        ++begin;
    }
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') {
        --end;
    }
    return text.substr(begin, end - begin);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // The comparison is byte by byte, and only ASCII letters are folded, so non-ASCII bytes must
    // match exactly and texts of different byte lengths never match.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') {
            x += 32;
        }
        if (y >= 'A' && y <= 'Z') {
            y += 32;
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The range test only hits ASCII capitals, so UTF-8 bytes pass through unchanged whether
        // char is signed or not.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
    }
    return out;
}

char32_t westernCharacter(unsigned char byte) {
    // Only 0x80 to 0x9F differ from Latin-1; every other byte is its own code point.
    if (byte >= 0x80 && byte < 0xA0) {
        return kWestern80[byte - 0x80];
    }
    return byte;
}

std::string westernToUtf8(std::string_view bytes) {
    std::string out;
    // The extra eighth is a guess at room for bytes that need more than one UTF-8 byte.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        appendUtf8(out, westernCharacter(static_cast<unsigned char>(c)));
    }
    return out;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace tallyvane::platform

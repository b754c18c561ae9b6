#include "core/platform/casemap.h"

#include <windows.h>

namespace tallyvane::platform {

char32_t upperCodePoint(char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        return cp;
    }
    // The character in UTF-16: one unit, or a surrogate pair beyond the basic plane.
    WCHAR in[2];
    int length = 1;
    if (cp > 0xFFFF) {
        in[0] = static_cast<WCHAR>(0xD800 + ((cp - 0x10000) >> 10));
        in[1] = static_cast<WCHAR>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        length = 2;
    } else {
        in[0] = static_cast<WCHAR>(cp);
    }
    // The invariant locale's simple upper-case mapping: the same for every user, and never
    // longer than the character itself (no "SS" for "ß").
    WCHAR out[2];
    if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, in, length, out, 2, nullptr, nullptr,
                      0) != length) {
        return cp;
    }
    if (length == 1) {
        return (out[0] >= 0xD800 && out[0] <= 0xDFFF) ? cp : static_cast<char32_t>(out[0]);
    }
    if (out[0] < 0xD800 || out[0] > 0xDBFF || out[1] < 0xDC00 || out[1] > 0xDFFF) {
        return cp;
    }
    return 0x10000 + ((static_cast<char32_t>(out[0]) - 0xD800) << 10) +
           (static_cast<char32_t>(out[1]) - 0xDC00);
}

} // namespace tallyvane::platform

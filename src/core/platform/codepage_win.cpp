/*
 * Converts against the ANSI code page, which is asked from GetACP on every call. When that code
 * page is UTF-8 the text passes through unchanged; otherwise it goes through UTF-16 with the
 * helpers from wintext.h.
 */
#include "core/platform/codepage.h"

#include "core/platform/wintext.h"

#include <windows.h>

namespace tallyvane::platform {

bool systemCodePageIsUtf8() {
    return GetACP() == CP_UTF8;
}

std::string toSystemCodePage(std::string_view utf8) {
    const UINT codePage = GetACP();
    if (codePage == CP_UTF8) {
        return std::string(utf8);
    }
    return wideToMultiByte(codePage, toWide(utf8));
}

bool fitsSystemCodePage(std::string_view utf8) {
    const UINT codePage = GetACP();
    if (codePage == CP_UTF8) {
        return true;
    }
    // Asks whether the UTF-16 form of the text converts to this code page without losing
    // characters.
    return fitsCodePage(codePage, toWide(utf8));
}

std::string fromSystemCodePage(std::string_view bytes) {
    const UINT codePage = GetACP();
    if (codePage == CP_UTF8) {
        return std::string(bytes);
    }
    return fromWide(multiByteToWide(codePage, bytes));
}

} // namespace tallyvane::platform

/*
 * Treats the 8-bit code page as UTF-8 on non-Windows systems, so every conversion copies the text
 * and every text fits.
 */
#include "core/platform/codepage.h"

namespace tallyvane::platform {

bool systemCodePageIsUtf8() {
    return true;
}

std::string toSystemCodePage(std::string_view utf8) {
    return std::string(utf8);
}

bool fitsSystemCodePage(std::string_view) {
    return true;
}

std::string fromSystemCodePage(std::string_view bytes) {
    return std::string(bytes);
}

} // namespace tallyvane::platform

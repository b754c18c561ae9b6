#include "platform/casemap.h"

#include <windows.h>

namespace tallyvane::platform {

char32_t upperCodePoint(char32_t cp) {
    // CharUpperBuffW maps within UTF-16; characters outside the basic plane have no
    // single-unit capital there and stay unchanged.
    if (cp > 0xFFFF) {
        return cp;
    }
    WCHAR unit = static_cast<WCHAR>(cp);
    CharUpperBuffW(&unit, 1);
    return static_cast<char32_t>(unit);
}

} // namespace tallyvane::platform

#include "core/platform/casemap.h"

#include <cwctype>
#include <locale.h>

namespace tallyvane::platform {

namespace {

// glibc's C.UTF-8 locale maps each character to its single-character capital and
// leaves characters without one unchanged. Created once, never modified.
locale_t utf8Locale() {
    static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace

char32_t upperCodePoint(char32_t cp) {
    const locale_t loc = utf8Locale();
    if (loc == static_cast<locale_t>(nullptr)) {
        return (cp >= U'a' && cp <= U'z') ? cp - 32 : cp;
    }
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), loc));
}

} // namespace tallyvane::platform

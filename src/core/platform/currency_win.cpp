/*
 * Reads where the user's regional settings place the currency sign, as a number from 0 to 3.
 */
#include "core/platform/currency.h"

#include <windows.h>

namespace tallyvane::platform {

int currencyPosition() {
    DWORD value = 0;
    // LOCALE_RETURN_NUMBER writes a DWORD into the buffer, whose size is counted in wide
    // characters, hence sizeof value / sizeof(wchar_t).
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_ICURRENCY | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&value), sizeof value / sizeof(wchar_t)) == 0) {
        return 0;
    }
    // A value above 3 is treated as 0.
    return value <= 3 ? static_cast<int>(value) : 0;
}

} // namespace tallyvane::platform

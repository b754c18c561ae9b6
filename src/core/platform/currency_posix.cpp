#include "core/platform/currency.h"

#include <langinfo.h>
#include <locale.h>

namespace tallyvane::platform {

int currencyPosition() {
    // The user's monetary conventions from the environment (LC_ALL, LC_MONETARY, LANG),
    // read without changing the program's own locale.
    locale_t locale = newlocale(LC_MONETARY_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return 0;
    }
    const char* precedes = nl_langinfo_l(P_CS_PRECEDES, locale);
    const char* separated = nl_langinfo_l(P_SEP_BY_SPACE, locale);
    const bool before = precedes == nullptr || precedes[0] != 0; // unknown counts as before
    const bool blank = separated != nullptr && separated[0] == 1;
    freelocale(locale);
    return (before ? 0 : 1) + (blank ? 2 : 0);
}

} // namespace tallyvane::platform

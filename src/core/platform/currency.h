// Where the user's regional settings put the currency sign.
#pragma once

namespace tallyvane::platform {

// The position of the currency sign in positive amounts, numbered as Windows numbers
// it: 0 before the amount ("€1"), 1 after it ("1€"), 2 before it with a blank
// ("€ 1"), 3 after it with a blank ("1 €"). Regional settings that say nothing give 0.
int currencyPosition();

} // namespace tallyvane::platform

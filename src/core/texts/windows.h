// The text tables of the windows, one per window, defined in this folder's files.
#pragma once

#include "texts/texts.h"

namespace tallyvane::texts {

extern const WindowTexts kMainWindowTexts; // TForm1
extern const WindowTexts kSplashTexts;     // TSplash
extern const WindowTexts kAboutTexts;      // TAbout
extern const WindowTexts kConfirmitTexts;  // TConfirmit

} // namespace tallyvane::texts

/*
 * Both calls do nothing here; Qt's own caption and title bar stay.
 */
#include "app/windowsystem.h"

namespace tallyvane::gui {

void keepCaptionExact(QWidget*) {}

void dropTitleBarButtons(QWidget*) {}

} // namespace tallyvane::gui

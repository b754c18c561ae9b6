/*
 * Without X11 the three window requests do nothing.
 */
#include "gui/system/windowsystem.h"

namespace tallyvane::gui {

void keepCaptionExact(QWidget*) {}

void dropTitleBarButtons(QWidget*) {}

void activateForUser(QWidget*) {}

} // namespace tallyvane::gui

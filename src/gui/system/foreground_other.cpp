/*
 * Outside Windows the window manager decides, so this does nothing.
 */
#include "gui/system/foreground.h"

namespace tallyvane::gui {

void letPeerComeToFront(QLocalSocket&) {}

} // namespace tallyvane::gui

/*
 * An empty letPeerComeToFront that leaves the socket untouched.
 */
#include "app/foreground.h"

namespace tallyvane::gui {

void letPeerComeToFront(QLocalSocket&) {}

} // namespace tallyvane::gui

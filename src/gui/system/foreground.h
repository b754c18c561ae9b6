// Letting the running instance of the program come to the front when a second start hands
// it its arguments. Windows lets only the program in the foreground put another window
// there: the second instance, started by the user, passes that right on to the first.
// Elsewhere the window manager decides, and nothing is needed here.
#pragma once

class QLocalSocket;

namespace tallyvane::gui {

// Lets the process at the other end of a connected local socket (the running instance)
// bring its window to the foreground.
void letPeerComeToFront(QLocalSocket& socket);

} // namespace tallyvane::gui

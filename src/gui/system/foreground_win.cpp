#include "gui/system/foreground.h"

#include <QLocalSocket>

#include <windows.h>

namespace tallyvane::gui {

void letPeerComeToFront(QLocalSocket& socket) {
    // The local socket is a named pipe whose server is the running instance.
    ULONG server = 0;
    const auto pipe = reinterpret_cast<HANDLE>(socket.socketDescriptor());
    if (socket.socketDescriptor() != -1 && GetNamedPipeServerProcessId(pipe, &server) &&
        server != 0) {
        AllowSetForegroundWindow(server);
        return;
    }
    // Where the system does not tell the other end, any process may take the foreground
    // until the user next acts.
    AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace tallyvane::gui

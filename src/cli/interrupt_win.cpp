#include "cli/interrupt.h"

#include "core/platform/tempfiles.h"

#include <windows.h>

namespace tallyvane::cli {

namespace {

// Runs on a thread of its own that the system starts for the console event.
BOOL WINAPI onConsoleEvent(DWORD event) {
    UINT code = 0;
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        code = kExitInterrupt;
        break;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        code = kExitHangUp;
        break;
    default:
        return FALSE;
    }
    platform::removeTemporaryFiles();
    ExitProcess(code);
    return TRUE;
}

} // namespace

void handleInterruptions() {
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

} // namespace tallyvane::cli

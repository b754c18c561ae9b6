#include "interrupt.h"

#include "platform/tempfiles.h"

#include <csignal>
#include <unistd.h>

namespace tallyvane::cli {

namespace {

void onSignal(int signal) {
    platform::removeTemporaryFiles();
    _exit(128 + signal);
}

} // namespace

void handleInterruptions() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // One handler at a time: a second signal waits until the first has ended the
        // program.
        sigaddset(&action.sa_mask, SIGINT);
        sigaddset(&action.sa_mask, SIGTERM);
        sigaddset(&action.sa_mask, SIGHUP);
        sigaction(signal, &action, nullptr);
    }
    static_assert(128 + SIGINT == kExitInterrupt && 128 + SIGTERM == kExitTerminate &&
                  128 + SIGHUP == kExitHangUp);
}

} // namespace tallyvane::cli

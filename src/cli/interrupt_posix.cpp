#include "cli/interrupt.h"

#include "core/platform/tempfiles.h"

#include <csignal>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace tallyvane::cli {

namespace {

// Every signal whose default action ends the process and that a program may catch, but
// the faults of the program itself (a crash leaves what it leaves).
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM, SIGUSR1,
                                  SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL};

void onSignal(int signal) {
    platform::removeTemporaryFiles();
    // Ended by the signal itself, so that a shell sees the death by a signal (and a loop
    // stops at Ctrl-C): the default action, and the signal once more. It is blocked while
    // this runs and arrives when the mask is restored.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    ::raise(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    _exit(128 + signal); // not reached, but for a signal whose default action is to go on
}

} // namespace

void handleInterruptions() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // One handler at a time: a second signal waits until the first has ended the program.
    for (const int signal : kEndingSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) {
            continue;
        }
        sigaction(signal, &action, nullptr);
    }
    static_assert(128 + SIGINT == kExitInterrupt && 128 + SIGTERM == kExitTerminate &&
                  128 + SIGHUP == kExitHangUp);
}

} // namespace tallyvane::cli

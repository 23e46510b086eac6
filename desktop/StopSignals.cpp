/*
 * The handler only stores the signal number, callers poll it, and once the run is over the default
 * action is restored and the signal raised again.
 */
#include "desktop/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace desktop {

namespace {

// A handler may only store to a lock-free atomic or a volatile sig_atomic_t.
volatile std::sig_atomic_t sReceived = 0;

extern "C" void onStopSignal(int signal) { sReceived = signal; }

}  // namespace

void catchStopSignals() {
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND restores the default action as the handler is entered, so a second signal
        // of the same kind ends the process.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

int receivedStopSignal() { return sReceived; }

void endByReceivedStopSignal() {
    int signal = sReceived;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace desktop

#include "desktop/StopSignals.h"

#include <semaphore.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <thread>

#include "engine/time/MainThreadQueue.h"

namespace desktop {

namespace {

// A handler may only store to a lock-free atomic or a volatile sig_atomic_t.
volatile std::sig_atomic_t sReceived = 0;

// Posting a semaphore is safe in a handler; a thread of its own turns it into a wake-up of the frame loop,
// which may be asleep until its next event.
sem_t sStopped;

extern "C" void onStopSignal(int signal) {
    sReceived = signal;
    sem_post(&sStopped);
}

void wakeMainLoopWhenStopped() {
    while (sem_wait(&sStopped) != 0 && errno == EINTR) {
    }
    eng::MainThreadQueue::shared().wakeMainLoop();
}

}  // namespace

void catchStopSignals() {
    if (sem_init(&sStopped, 0, 0) == 0) std::thread(wakeMainLoopWhenStopped).detach();
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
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

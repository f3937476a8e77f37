/*
 * Turns SIGINT and SIGTERM into a flag that the frame loop polls, for the lifetime of one guard
 * object.
 */
#include "engine/FrameLoop/QuitSignals.hpp"

namespace Engine {
namespace {

volatile std::sig_atomic_t received = 0;

// Only async-signal-safe work here: a flag, or the default action again.
void OnQuitSignal(int number) {
    if (received != 0) {
        // The signal stays blocked until this handler returns; the raised one then takes the
        // default action.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    received = number;
}

}  // namespace

QuitSignals::QuitSignals() {
    received = 0;
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Slow system calls interrupted by the signal are restarted where possible instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
    received = 0;
}

bool QuitSignals::Received() {
    return received != 0;
}

}  // namespace Engine

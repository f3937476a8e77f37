#pragma once
// The terminal's and the system's requests to stop (SIGINT, SIGTERM) end the
// game the way a window's close does: the frame loop finishes its frame and
// shuts down, so records are saved and the last frame can be written out. A
// second request while shutting down ends the process at once, the usual way.
//
// PlayerLoop::Run holds a QuitSignals for as long as it runs; the handlers in
// place before (SDL's in a window, none headless) are put back afterwards.
#include <csignal>

namespace Engine {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // A request arrived since this guard was made.
    static bool Received();

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace Engine

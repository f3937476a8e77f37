#pragma once
// The async module's frame-loop systems: the dispatcher pump (DispatcherPump
// phase), the frame awaiters (FrameAwaiters phase) and the end-of-frame
// awaiters (EndOfFrame phase). They register themselves with PlayerLoop::Main()
// once, on first use; EnsureRegistered() does it up front.
#include <cstddef>

namespace Engine::Async {

class AsyncSystems {
public:
    static void EnsureRegistered();
    // Ends every pending frame wait and drops the dispatcher's queue: the
    // tasks waiting there end without running further steps. Systems stay.
    static void ResetForTests();
    // Frame waits not yet completed.
    static std::size_t PendingWaitCount();
};

}  // namespace Engine::Async

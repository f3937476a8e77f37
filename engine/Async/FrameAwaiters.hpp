#pragma once
// Waits on the frame loop, for the main thread. Each returns a task that
// completes in a later frame:
//   NextFrame       the FrameAwaiters phase (update) of the next frame;
//   EndOfFrame      the EndOfFrame phase of this frame (of the next one when
//                   called outside a frame or at its end);
//   Delay           the first frame, from the next on, once the time has passed
//                   (scaled game time by default: a time scale of 0 stops it;
//                   a negative time counts as 0);
//   DelayFrames     the update phase n frames later (0: completed at once;
//                   negative: faulted with ArgumentOutOfRangeException);
//   WaitUntil/While the predicate is tested once per frame in the update phase,
//                   first on the next frame, never inside the call.
// Started off the main thread, a wait is handed to the main thread through the
// dispatcher and starts there. A cancelled token ends the wait quietly: the
// task is cancelled (at once when already cancelled, else inside Cancel()).
// A predicate that throws faults the wait with its exception.
#include <cstdint>
#include <functional>

#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/Task.hpp"

namespace Engine::Async {

enum class DelayType {
    DeltaTime,          // scaled game time
    UnscaledDeltaTime,  // game time without the time scale
    Realtime,           // the platform's real time
};

Task<> NextFrame(CancellationToken token = {});
Task<> EndOfFrame(CancellationToken token = {});
Task<> Delay(double seconds, CancellationToken token = {});
Task<> Delay(double seconds, DelayType type, CancellationToken token = {});
Task<> DelayMs(std::int64_t milliseconds, CancellationToken token = {});
Task<> DelayMs(std::int64_t milliseconds, DelayType type, CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace Engine::Async

#pragma once
// The frame waits behind the awaiters: kept on the main thread, completed by
// the systems the scheduler registers in the FrameAwaiters and EndOfFrame
// phases. Engine-internal.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Async/Task.hpp"

namespace Engine::Async::detail {

struct FrameWait {
    enum class Kind { Frames, Time, Predicate, EndOfFrame };

    FrameWait() = default;
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;
    // A wait dropped before it completed ends its task.
    ~FrameWait() {
        if (Task) Task->End();
    }

    Kind WaitKind = Kind::Frames;
    int Frames = 1;
    double Seconds = 0;
    DelayType Clock = DelayType::DeltaTime;
    std::function<bool()> Predicate;
    bool WhileTrue = false;
    CancellationToken Token;

    // Set when the wait starts on the main thread.
    std::int64_t FirstFrame = 0;
    double Until = 0;
    std::shared_ptr<TaskState<void>> Task;
    CancellationRegistration Registration;
};

class FrameScheduler {
public:
    static FrameScheduler& Instance();

    Async::Task<> Schedule(std::shared_ptr<FrameWait> wait);
    // Ends every pending wait: the tasks waiting on them end without running
    // further steps.
    void Reset();
    std::size_t PendingCount() const;

private:
    FrameScheduler();
    void Start(const std::shared_ptr<FrameWait>& wait);
    void Tick(std::vector<std::shared_ptr<FrameWait>>& waits);

    std::vector<std::shared_ptr<FrameWait>> update_;
    std::vector<std::shared_ptr<FrameWait>> endOfFrame_;
    std::uint64_t generation_ = 0;
};

}  // namespace Engine::Async::detail

/*
 * Holds pending waits in two lists, one ticked in the FrameAwaiters phase and one in the
 * EndOfFrame phase, and completes their tasks when they fall due. The public functions check their
 * arguments, fill in a FrameWait and hand it to Schedule; Start then works out its first possible
 * frame on the main thread, and Tick tests it from that frame on. The lists have no lock: starting
 * and ticking belong to the main thread, and other threads come in through the dispatcher.
 */
#include "engine/Async/FrameScheduler.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Async/Dispatcher.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace Engine::Async {

namespace detail {
namespace {

// Frame times add up in double precision; a wait of exactly n frames' worth
// must not slip to the next frame over a rounding error.
constexpr double TimeTolerance = 1e-6;

double Now(DelayType clock) {
    switch (clock) {
        case DelayType::UnscaledDeltaTime:
            return Time::UnscaledTimeAsDouble();
        case DelayType::Realtime:
            return Time::RealtimeSinceStartupAsDouble();
        case DelayType::DeltaTime:
            break;
    }
    return Time::TimeSinceStartAsDouble();
}

}  // namespace

FrameScheduler& FrameScheduler::Instance() {
    // Never destroyed: tasks may still wait in it while the process exits.
    static FrameScheduler* scheduler = new FrameScheduler();
    return *scheduler;
}

FrameScheduler::FrameScheduler() {
    Dispatcher::IsMainThread();  // the dispatcher's pump registers first
    PlayerLoop& loop = PlayerLoop::Main();
    loop.AddSystem(FramePhase::FrameAwaiters, "Async.FrameAwaiters", [this] { Tick(update_); });
    loop.AddSystem(FramePhase::EndOfFrame, "Async.EndOfFrame", [this] { Tick(endOfFrame_); });
}

// Off the main thread the caller gets its pending task at once, but the frame number and clock are
// read only when the posted job runs Start, so a delay counts from that pump.
Async::Task<> FrameScheduler::Schedule(std::shared_ptr<FrameWait> wait) {
    wait->Task = std::make_shared<TaskState<void>>();
    Async::Task<> task = TaskAccess::Make(wait->Task);
    if (Dispatcher::IsMainThread()) {
        Start(wait);
    } else {
        Dispatcher::Post([this, wait = std::move(wait)] { Start(wait); });
    }
    return task;
}

void FrameScheduler::Start(const std::shared_ptr<FrameWait>& wait) {
    const std::int64_t frame = Time::FrameCount();
    switch (wait->WaitKind) {
        case FrameWait::Kind::Frames:
            // Three frames asked for in frame 10 give 13, so the ticks of frames 10 to 12 pass it
            // over.
            wait->FirstFrame = frame + wait->Frames;
            break;
        case FrameWait::Kind::Time:
            wait->FirstFrame = frame + 1;
            wait->Until = Now(wait->Clock) + wait->Seconds;
            break;
        case FrameWait::Kind::Predicate:
            wait->FirstFrame = frame + 1;
            break;
        case FrameWait::Kind::EndOfFrame: {
            const PlayerLoop& loop = PlayerLoop::Main();
            // Asked for during an earlier phase of frame 10, the wait ends in frame 10; asked for
            // in the EndOfFrame phase or between frames, it ends in frame 11.
            const bool beforeEnd = loop.InFrame() && loop.CurrentPhase() < FramePhase::EndOfFrame;
            wait->FirstFrame = beforeEnd ? frame : frame + 1;
            break;
        }
    }
    (wait->WaitKind == FrameWait::Kind::EndOfFrame ? endOfFrame_ : update_).push_back(wait);
    if (wait->Token.CanBeCanceled()) {
        // A strong pointer here would form a ring: the wait holds its token, the token its state,
        // and the state this callback.
        wait->Registration = wait->Token.Register([weak = std::weak_ptr<FrameWait>(wait)] {
            std::shared_ptr<FrameWait> w = weak.lock();
            if (!w) return;
            if (Dispatcher::IsMainThread()) {
                w->Task->TrySetCanceled();
            } else {
                Dispatcher::Post([w] { w->Task->TrySetCanceled(); });
            }
        });
    }
}

void FrameScheduler::Tick(std::vector<std::shared_ptr<FrameWait>>& waits) {
    // Completing a task resumes its coroutine inside the loop, and that code may call Reset. The
    // changed generation then stops the loop before it indexes a list that has been emptied.
    const std::uint64_t generation = generation_;
    const std::int64_t frame = Time::FrameCount();
    // Waits added meanwhile are appended and wait for a later tick.
    const std::size_t count = waits.size();
    for (std::size_t i = 0; i < count && generation == generation_; ++i) {
        // Copied, not referenced: a resumed task may add a wait and make the vector move its
        // elements.
        std::shared_ptr<FrameWait> wait = waits[i];
        if (wait->Task->IsCompleted() || frame < wait->FirstFrame) continue;
        bool due = true;
        if (wait->WaitKind == FrameWait::Kind::Time) {
            // With Until at 2.5, a clock of 2.4999995 already counts as due, since adding the
            // tolerance gives 2.5000005.
            due = Now(wait->Clock) + TimeTolerance >= wait->Until;
        } else if (wait->WaitKind == FrameWait::Kind::Predicate) {
            try {
                // WaitUntil sets WhileTrue to false and is due on true; WaitWhile sets it to true
                // and is due on false.
                due = wait->Predicate() != wait->WhileTrue;
            } catch (...) {
                wait->Registration.Dispose();
                wait->Task->TrySetException(std::current_exception());
                continue;
            }
        }
        if (!due) continue;
        wait->Registration.Dispose();
        wait->Task->TrySetResult();
    }
    if (generation == generation_) {
        std::erase_if(waits, [](const std::shared_ptr<FrameWait>& w) { return w->Task->IsCompleted(); });
    }
}

void FrameScheduler::Reset() {
    ++generation_;
    std::vector<std::shared_ptr<FrameWait>> dropped;
    // Both lists are emptied before the first task ends, so waits started by code that runs then
    // are kept apart from the dropped ones.
    dropped.swap(update_);
    dropped.insert(dropped.end(), endOfFrame_.begin(), endOfFrame_.end());
    endOfFrame_.clear();
    for (auto& wait : dropped) wait->Registration.Dispose();
    for (auto& wait : dropped) wait->Task->End();
}

std::size_t FrameScheduler::PendingCount() const {
    // Completed waits stay listed until the next sweep, so they are filtered out here instead of
    // using the list size.
    auto pending = [](const std::vector<std::shared_ptr<FrameWait>>& waits) {
        return static_cast<std::size_t>(
            std::count_if(waits.begin(), waits.end(),
                          [](const std::shared_ptr<FrameWait>& w) { return !w->Task->IsCompleted(); }));
    };
    return pending(update_) + pending(endOfFrame_);
}

}  // namespace detail

namespace {

using detail::FrameWait;

// Negative, infinite and NaN inputs become 0, and the wait then ends on the first frame it may,
// the next one.
double CleanSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

Task<> Schedule(FrameWait::Kind kind, CancellationToken token, auto&& configure) {
    if (token.IsCancellationRequested()) return FromCanceled();
    auto wait = std::make_shared<FrameWait>();
    wait->WaitKind = kind;
    wait->Token = std::move(token);
    configure(*wait);
    return detail::FrameScheduler::Instance().Schedule(std::move(wait));
}

Task<> WaitFor(std::function<bool()> predicate, bool whileTrue, CancellationToken token) {
    if (!predicate)
        return FromException(ArgumentNullException("Value cannot be null. (Parameter 'predicate')"));
    return Schedule(FrameWait::Kind::Predicate, std::move(token), [&](FrameWait& w) {
        w.Predicate = std::move(predicate);
        w.WhileTrue = whileTrue;
    });
}

}  // namespace

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
    return Schedule(FrameWait::Kind::EndOfFrame, std::move(token), [](FrameWait&) {});
}

Task<> Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::DeltaTime, std::move(token));
}

Task<> Delay(double seconds, DelayType type, CancellationToken token) {
    return Schedule(FrameWait::Kind::Time, std::move(token), [&](FrameWait& w) {
        w.Seconds = CleanSeconds(seconds);
        w.Clock = type;
    });
}

Task<> DelayMs(std::int64_t milliseconds, CancellationToken token) {
    // Converted before dividing, so 1500 gives 1.5 and not 1.
    return Delay(static_cast<double>(milliseconds) / 1000.0, DelayType::DeltaTime, std::move(token));
}

Task<> DelayMs(std::int64_t milliseconds, DelayType type, CancellationToken token) {
    return Delay(static_cast<double>(milliseconds) / 1000.0, type, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    // A negative count faults even with a cancelled token, while a cancelled token wins over a
    // count of 0.
    if (frames < 0) {
        return FromException(ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'frames')"));
    }
    if (token.IsCancellationRequested()) return FromCanceled();
    if (frames == 0) return CompletedTask();
    return Schedule(FrameWait::Kind::Frames, std::move(token), [&](FrameWait& w) { w.Frames = frames; });
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitFor(std::move(predicate), false, std::move(token));
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitFor(std::move(predicate), true, std::move(token));
}

}  // namespace Engine::Async

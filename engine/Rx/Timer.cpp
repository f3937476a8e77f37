/*
 * Runs timers from a single system hooked into the frame loop's Timers phase. Subscribing builds a
 * RunningTimer, fires it at once when the due time is 0, and otherwise, or when it repeats, puts
 * it in the system's list. Each Tick fires the timers that are due and then erases the stopped
 * ones. Disposal only sets the Stopped flag, so it never changes the list while Tick walks it.
 */
#include "engine/Rx/Timer.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace Engine::Rx {
namespace {

// Frame times add up in double precision; a period of exactly n frames' worth
// must not slip to the next frame over a rounding error.
constexpr double TimeTolerance = 1e-6;

// Negative, NaN and infinite times all become 0, meaning at once for a due time and every frame
// for a period.
double Clean(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

struct RunningTimer {
    std::function<void(const std::int64_t&)> OnTick;
    std::optional<double> Period;
    double NextDue = 0;
    std::int64_t LastFrame = 0;  // a tick needs a later frame than this
    std::int64_t Ticks = 0;
    bool Stopped = false;

    // False when the timer is done.
    bool Fire(double now) {
        const std::int64_t tick = Ticks++;
        // A one-shot is marked before its handler runs, so RunningTimerCount called from the
        // handler no longer counts it.
        if (!Period) Stopped = true;
        OnTick(tick);
        // The handler may have disposed its own subscription or reset all timers.
        if (Stopped) return false;
        LastFrame = Time::FrameCount();
        NextDue += *Period;
        // Adding to the old due time keeps the rhythm: due 1.0, period 0.5, fired at 1.02 gives
        // 1.5. Fired at 3.2 instead, 1.5 is already past, so the next due time is 3.7.
        if (NextDue <= now) NextDue = now + *Period;  // fell behind: skip, no burst
        return true;
    }
};

class TimerSystem {
public:
    static TimerSystem& Instance() {
        // Never destroyed: a subscription may be disposed while the process exits.
        static TimerSystem* system = new TimerSystem();
        return *system;
    }

    void Add(std::shared_ptr<RunningTimer> timer) { timers_.push_back(std::move(timer)); }

    void Reset() {
        // Tells a Tick in progress that its list was replaced, since a handler may call this.
        ++generation_;
        std::vector<std::shared_ptr<RunningTimer>> timers;
        timers.swap(timers_);
        for (auto& timer : timers) timer->Stopped = true;
    }

    // Stopped timers stay in the list until the next Tick erases them, so they are left out here.
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->Stopped; }));
    }

private:
    TimerSystem() {
        PlayerLoop::Main().AddSystem(FramePhase::Timers, "Rx.Timers", [this] { Tick(); });
    }

    void Tick() {
        const std::uint64_t generation = generation_;
        const std::int64_t frame = Time::FrameCount();
        const double now = Time::TimeSinceStartAsDouble();
        // Timers subscribed by a handler are appended past this count and wait for a later frame.
        const std::size_t count = timers_.size();
        for (std::size_t i = 0; i < count && generation == generation_; ++i) {
            // An owning copy, because a handler may grow the vector or empty it while this timer
            // is firing.
            std::shared_ptr<RunningTimer> timer = timers_[i];
            // With a due time of 1.0 and now at 0.9999999995, the tolerance lets the timer fire in
            // this frame.
            if (timer->Stopped || frame <= timer->LastFrame || now + TimeTolerance < timer->NextDue) continue;
            try {
                timer->Fire(now);
            } catch (...) {
                timer->Stopped = true;
                Console::LogUnhandled(std::current_exception(), "Timer");
            }
        }
        // After a reset the old list is gone, and the new one is left for the next Tick.
        if (generation == generation_) std::erase_if(timers_, [](const auto& t) { return t->Stopped; });
    }

    std::vector<std::shared_ptr<RunningTimer>> timers_;
    std::uint64_t generation_ = 0;
};

class TimerObservable final : public IObservable<std::int64_t> {
public:
    TimerObservable(double due, std::optional<double> period) : due_(due), period_(period) {}

    DisposablePtr Subscribe(std::function<void(const std::int64_t&)> onNext) override {
        if (!onNext) return Disposable::Empty();
        auto timer = std::make_shared<RunningTimer>();
        timer->OnTick = std::move(onNext);
        timer->Period = period_;
        timer->LastFrame = Time::FrameCount();
        const double now = Time::TimeSinceStartAsDouble();
        timer->NextDue = now + due_;
        // The weak pointer keeps a held subscription from keeping a finished timer and its handler
        // alive.
        DisposablePtr subscription = Disposable::Create([weak = std::weak_ptr<RunningTimer>(timer)] {
            if (auto t = weak.lock()) t->Stopped = true;
        });
        if (due_ <= 0) {
            // The first tick comes inside this call; the timer goes on only if
            // it is periodic and still wanted.
            try {
                if (!timer->Fire(now)) return subscription;
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), "Timer");
                return subscription;
            }
        }
        // One-shots with a due time above 0 and repeating timers that survived their first tick
        // get here.
        TimerSystem::Instance().Add(std::move(timer));
        return subscription;
    }

private:
    double due_;
    std::optional<double> period_;
};

}  // namespace

std::shared_ptr<IObservable<std::int64_t>> Timer(double dueSeconds) {
    return std::make_shared<TimerObservable>(Clean(dueSeconds), std::nullopt);
}

std::shared_ptr<IObservable<std::int64_t>> Timer(double dueSeconds, double periodSeconds) {
    return std::make_shared<TimerObservable>(Clean(dueSeconds), Clean(periodSeconds));
}

std::shared_ptr<IObservable<std::int64_t>> Interval(double periodSeconds) {
    return Timer(periodSeconds, periodSeconds);
}

void ResetTimersForTests() {
    TimerSystem::Instance().Reset();
}

std::size_t RunningTimerCount() {
    return TimerSystem::Instance().Count();
}

}  // namespace Engine::Rx

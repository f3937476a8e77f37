#pragma once
// A pooled countdown with an adaptive tick: once a day while more than minDays
// remain, once an hour above minHours hours, once a minute above minMinutes
// minutes, then every second. The timer runs on the frame loop in game time.
//
//   timer = factory.Create();   // from the pool; follows time spent away
//   timer->CountDown(3700, [&](std::int64_t left) { ... }, [&] { ... });
//
// Time spent away (UpdateTimeAfterFocusSignal) is taken off a running
// countdown; when that uses the time up, the countdown completes once and the
// timer goes back to its pool. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Scripts/Utilities/ApplicationServices/UpdateTimeAfterFocusSignal.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/MemoryPool.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Rx/Disposable.hpp"

namespace Tarnwell::Scripts::Utilities {

class AutoCooldownTimer : public Engine::Rx::IDisposable {
public:
    using CycleCallback = std::function<void(std::int64_t)>;
    using CompleteCallback = std::function<void()>;

    // The bus is shared so that a timer still out of its pool when the
    // container ends can always unsubscribe.
    using Inject = Engine::DI::Deps<std::shared_ptr<Engine::DI::SignalBus>>;
    explicit AutoCooldownTimer(std::shared_ptr<Engine::DI::SignalBus> signalBus, int minMinutes = 60,
                               int minHours = 24, int minDays = 30);
    ~AutoCooldownTimer() override;
    AutoCooldownTimer(const AutoCooldownTimer&) = delete;
    AutoCooldownTimer& operator=(const AutoCooldownTimer&) = delete;

    // Counts cooldownTime seconds down: onEveryCycle gets the remaining seconds
    // at once and on every tick; at 0 onComplete runs and the timer returns to
    // its pool. A period change restarts the timer, which ticks at once, so
    // onEveryCycle sees that value twice.
    Engine::Rx::IDisposable& CountDown(std::int64_t cooldownTime, CycleCallback onEveryCycle,
                                       CompleteCallback onComplete = nullptr, int depth = 0);
    // The tick period for that many seconds remaining.
    std::int64_t GetCycleByTime(std::int64_t seconds) const;

    // Stops, forgets the callbacks and returns to the pool; again does nothing.
    void Dispose() override;
    void OnDespawned();
    void OnSpawned(Engine::DI::IMemoryPool* pool);

    std::int64_t CurrentCooldownTime() const { return currentCooldownTime_; }
    bool IsCounting() const { return counting_; }

private:
    void StartTimer(std::int64_t period);
    void StopTimer();
    void Tick();
    void OnUpdateTimeAfterFocus(const UpdateTimeAfterFocusSignal& signal);

    int minDays_;
    int minHours_;
    int minMinutes_;
    std::int64_t currentCooldownTime_ = 0;
    Engine::Rx::DisposablePtr observableTimer_;
    CycleCallback onEveryCycle_;
    CompleteCallback onComplete_;
    std::shared_ptr<Engine::DI::SignalBus> signalBus_;
    Engine::DI::IMemoryPool* pool_ = nullptr;

    std::int64_t period_ = 1;
    std::uint64_t generation_ = 0;  // ticks of a stopped timer are ignored
    bool counting_ = false;
    bool subscribed_ = false;
};

}  // namespace Tarnwell::Scripts::Utilities

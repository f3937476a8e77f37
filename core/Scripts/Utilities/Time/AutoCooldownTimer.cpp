/*
 * Counts seconds down on a repeating Rx timer whose period depends on the time left. CountDown
 * stores the callbacks and starts the timer; Tick reports the value, then subtracts a period or
 * restarts with a new one, and the focus signal shortens a running countdown. Starting and
 * stopping share a generation counter, so ticks of an abandoned subscription are dropped.
 * OnSpawned has to run before the focus signal is heard; OnDespawned ends that again.
 */
#include "core/Scripts/Utilities/Time/AutoCooldownTimer.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/Core/Errors.hpp"
#include "engine/Rx/Timer.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace Tarnwell::Scripts::Utilities {

AutoCooldownTimer::AutoCooldownTimer(std::shared_ptr<Engine::DI::SignalBus> bus, int minMinutesValue,
                                     int minHoursValue, int minDaysValue)
    : minDays_(minDaysValue),
      minHours_(minHoursValue),
      minMinutes_(minMinutesValue),
      signalBus_(std::move(bus)) {
    // Tests the member, because the parameter has already been moved from.
    if (signalBus_ == nullptr)
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'signalBus')");
}

AutoCooldownTimer::~AutoCooldownTimer() {
    StopTimer();
    // A timer destroyed while still spawned must leave the bus, or the bus would keep a handler on
    // a dead object.
    if (subscribed_)
        signalBus_->TryUnsubscribe<UpdateTimeAfterFocusSignal>(this,
                                                              &AutoCooldownTimer::OnUpdateTimeAfterFocus);
}

Engine::Rx::IDisposable& AutoCooldownTimer::CountDown(std::int64_t cooldownTime, CycleCallback cycle,
                                                      CompleteCallback complete, int depth) {
    (void)depth;
    StopTimer();
    currentCooldownTime_ = cooldownTime;
    onEveryCycle_ = std::move(cycle);
    onComplete_ = std::move(complete);
    StartTimer(GetCycleByTime(currentCooldownTime_));
    return *this;
}

std::int64_t AutoCooldownTimer::GetCycleByTime(std::int64_t seconds) const {
    const Engine::TimeSpan remaining(seconds * Engine::TimeSpan::TicksPerSecond);
    // The limits are strict. With the defaults, 90000 s is 25 hours and gives 3600, 3700 s is 61.7
    // minutes and gives 60, and exactly 3600 s gives 1.
    if (remaining.TotalDays() > minDays_) return 86400;
    if (remaining.TotalHours() > minHours_) return 3600;
    if (remaining.TotalMinutes() > minMinutes_) return 60;
    return 1;
}

void AutoCooldownTimer::StartTimer(std::int64_t period) {
    period_ = period;
    counting_ = true;
    const std::uint64_t generation = ++generation_;
    // The first tick comes at once, inside Subscribe; it may already stop or
    // restart the countdown, which this subscription must then not outlive.
    Engine::Rx::DisposablePtr subscription = Engine::Rx::Timer(0.0, static_cast<double>(period))
                                                 ->Subscribe([this, generation](const std::int64_t&) {
                                                     if (generation == generation_) Tick();
                                                 });
    // After a stop or restart during the first tick, observableTimer_ belongs to the newer state
    // and must not be overwritten.
    if (generation == generation_)
        observableTimer_ = std::move(subscription);
    else
        subscription->Dispose();
}

void AutoCooldownTimer::StopTimer() {
    ++generation_;
    counting_ = false;
    if (Engine::Rx::DisposablePtr timer = std::exchange(observableTimer_, nullptr)) timer->Dispose();
}

void AutoCooldownTimer::Tick() {
    if (onEveryCycle_) onEveryCycle_(currentCooldownTime_);
    // A start value of zero or less completes on the first tick, before CountDown returns.
    if (currentCooldownTime_ <= 0) {
        if (onComplete_) onComplete_();
        Dispose();
        return;
    }
    // The time left only falls, so once the period is 1 it can't grow and needs no lookup.
    if (period_ == 1) {
        currentCooldownTime_ -= 1;
        return;
    }
    const std::int64_t period = GetCycleByTime(currentCooldownTime_);
    // With the defaults, 3700 is reported, then 3640, then 3580; that last one calls for period 1,
    // so the timer restarts without subtracting.
    if (period != period_) {
        StopTimer();
        StartTimer(period);
        return;
    }
    currentCooldownTime_ -= period_;
}

void AutoCooldownTimer::OnUpdateTimeAfterFocus(const UpdateTimeAfterFocusSignal& signal) {
    // Only a running countdown follows the time away, and a clock set back
    // while away gives it no time back.
    if (!counting_ || !(signal.MinimizeTime > 0.0)) return;
    const double away = std::trunc(signal.MinimizeTime);
    // Casting a double beyond the 64-bit range is undefined, so such values are capped first.
    const std::int64_t awaySeconds = away >= static_cast<double>(std::numeric_limits<std::int64_t>::max())
                                         ? std::numeric_limits<std::int64_t>::max()
                                         : static_cast<std::int64_t>(away);
    // With 100 s left, 30.9 s away counts as 30 and leaves 70.
    currentCooldownTime_ = awaySeconds >= currentCooldownTime_ ? 0 : currentCooldownTime_ - awaySeconds;
    if (currentCooldownTime_ > 0) {
        StopTimer();
        StartTimer(GetCycleByTime(currentCooldownTime_));
        return;
    }
    // Time is up: complete once and end, rather than leave the timer running
    // to complete a second time on its next tick.
    if (CompleteCallback complete = onComplete_) complete();
    Dispose();
}

void AutoCooldownTimer::Dispose() {
    onEveryCycle_ = nullptr;
    onComplete_ = nullptr;
    StopTimer();
    // OnDespawned clears pool_, so a later Dispose despawns nothing.
    if (Engine::DI::IMemoryPool* from = pool_) from->Despawn(this);
}

void AutoCooldownTimer::OnSpawned(Engine::DI::IMemoryPool* fromPool) {
    pool_ = fromPool;
    if (!subscribed_) {
        signalBus_->Subscribe<UpdateTimeAfterFocusSignal>(this, &AutoCooldownTimer::OnUpdateTimeAfterFocus);
        subscribed_ = true;
    }
}

void AutoCooldownTimer::OnDespawned() {
    pool_ = nullptr;
    StopTimer();
    if (subscribed_) {
        signalBus_->TryUnsubscribe<UpdateTimeAfterFocusSignal>(this,
                                                              &AutoCooldownTimer::OnUpdateTimeAfterFocus);
        subscribed_ = false;
    }
}

}  // namespace Tarnwell::Scripts::Utilities

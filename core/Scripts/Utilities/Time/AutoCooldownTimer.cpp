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
    : minDays(minDaysValue), minHours(minHoursValue), minMinutes(minMinutesValue), signalBus(std::move(bus)) {
    if (signalBus == nullptr)
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'signalBus')");
}

AutoCooldownTimer::~AutoCooldownTimer() {
    StopTimer();
    if (subscribed_)
        signalBus->TryUnsubscribe<UpdateTimeAfterFocusSignal>(this,
                                                              &AutoCooldownTimer::OnUpdateTimeAfterFocus);
}

Engine::Rx::IDisposable& AutoCooldownTimer::CountDown(std::int64_t cooldownTime, CycleCallback cycle,
                                                      CompleteCallback complete, int depth) {
    (void)depth;
    StopTimer();
    currentCooldownTime = cooldownTime;
    onEveryCycle = std::move(cycle);
    onComplete = std::move(complete);
    StartTimer(GetCycleByTime(currentCooldownTime));
    return *this;
}

std::int64_t AutoCooldownTimer::GetCycleByTime(std::int64_t seconds) const {
    const Engine::TimeSpan remaining(seconds * Engine::TimeSpan::TicksPerSecond);
    if (remaining.TotalDays() > minDays) return 86400;
    if (remaining.TotalHours() > minHours) return 3600;
    if (remaining.TotalMinutes() > minMinutes) return 60;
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
    if (generation == generation_)
        observableTimer = std::move(subscription);
    else
        subscription->Dispose();
}

void AutoCooldownTimer::StopTimer() {
    ++generation_;
    counting_ = false;
    if (Engine::Rx::DisposablePtr timer = std::exchange(observableTimer, nullptr)) timer->Dispose();
}

void AutoCooldownTimer::Tick() {
    if (onEveryCycle) onEveryCycle(currentCooldownTime);
    if (currentCooldownTime <= 0) {
        if (onComplete) onComplete();
        Dispose();
        return;
    }
    if (period_ == 1) {
        currentCooldownTime -= 1;
        return;
    }
    const std::int64_t period = GetCycleByTime(currentCooldownTime);
    if (period != period_) {
        StopTimer();
        StartTimer(period);
        return;
    }
    currentCooldownTime -= period_;
}

void AutoCooldownTimer::OnUpdateTimeAfterFocus(const UpdateTimeAfterFocusSignal& signal) {
    // Only a running countdown follows the time away, and a clock set back
    // while away gives it no time back.
    if (!counting_ || !(signal.MinimizeTime > 0.0)) return;
    const double away = std::trunc(signal.MinimizeTime);
    const std::int64_t awaySeconds = away >= static_cast<double>(std::numeric_limits<std::int64_t>::max())
                                         ? std::numeric_limits<std::int64_t>::max()
                                         : static_cast<std::int64_t>(away);
    currentCooldownTime = awaySeconds >= currentCooldownTime ? 0 : currentCooldownTime - awaySeconds;
    if (currentCooldownTime > 0) {
        StopTimer();
        StartTimer(GetCycleByTime(currentCooldownTime));
        return;
    }
    // Time is up: complete once and end, rather than leave the timer running
    // to complete a second time on its next tick.
    if (CompleteCallback complete = onComplete) complete();
    Dispose();
}

void AutoCooldownTimer::Dispose() {
    onEveryCycle = nullptr;
    onComplete = nullptr;
    StopTimer();
    if (Engine::DI::IMemoryPool* from = pool) from->Despawn(this);
}

void AutoCooldownTimer::OnSpawned(Engine::DI::IMemoryPool* fromPool) {
    pool = fromPool;
    if (!subscribed_) {
        signalBus->Subscribe<UpdateTimeAfterFocusSignal>(this, &AutoCooldownTimer::OnUpdateTimeAfterFocus);
        subscribed_ = true;
    }
}

void AutoCooldownTimer::OnDespawned() {
    pool = nullptr;
    StopTimer();
    if (subscribed_) {
        signalBus->TryUnsubscribe<UpdateTimeAfterFocusSignal>(this,
                                                              &AutoCooldownTimer::OnUpdateTimeAfterFocus);
        subscribed_ = false;
    }
}

}  // namespace Tarnwell::Scripts::Utilities

/*
 * Gives the engine its current time through one replaceable clock. Clock hands each reading to the
 * installed IClock, which is either the device clock or a fake whose instant is moved by hand. Two
 * kinds of lock are involved: ClockMutex guards which clock is installed, and a FakeClock guards
 * its own instant and step.
 */
#include "engine/Text/Clock.hpp"

#include <chrono>

namespace Engine {
namespace {

std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

// Returns a reference to the shared slot, so callers must hold ClockMutex for as long as they use
// it.
std::shared_ptr<IClock>& CurrentClock() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Moves ticks within the date range, stopping at its ends.
std::int64_t MoveTicks(std::int64_t ticks, std::int64_t by) {
    std::int64_t sum = 0;
    // The sum would not fit 64 bits, so the sign of the move tells which end of the range to stop
    // at.
    if (__builtin_add_overflow(ticks, by, &sum)) return by < 0 ? 0 : DateTime::MaxTicks;
    return ClampTicks(sum);
}

}  // namespace

DateTime SystemClock::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns. Flooring rounds to the earlier tick even for times before 1970, where a
    // plain cast would round to the later one.
    const auto ticks =
        std::chrono::floor<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime(ClampTicks(DateTime::UnixEpochTicks + ticks.count()), DateTimeKind::Utc);
}

FakeClock::FakeClock(DateTime start, TimeSpan stepPerReading)
    : utcTicks_(UtcTicksOf(start)), step_(stepPerReading) {}

std::int64_t FakeClock::UtcTicksOf(DateTime value) {
    return value.Kind() == DateTimeKind::Local ? value.ToUniversalTime().Ticks() : value.Ticks();
}

DateTime FakeClock::UtcNow() {
    std::lock_guard lock(mutex_);
    // The reading is taken before the step: starting at 08:00:00 with a step of 1 s, the readings
    // are 08:00:00, 08:00:01 and so on.
    const DateTime now(utcTicks_, DateTimeKind::Utc);
    utcTicks_ = MoveTicks(utcTicks_, step_.Ticks());
    return now;
}

void FakeClock::Set(DateTime now) {
    std::lock_guard lock(mutex_);
    utcTicks_ = UtcTicksOf(now);
}

void FakeClock::SetLocal(DateTime localNow) {
    // SpecifyKind relabels the value as local without moving its ticks, so even a value marked Utc
    // is converted from local time.
    const std::int64_t ticks = DateTime::SpecifyKind(localNow, DateTimeKind::Local).ToUniversalTime().Ticks();
    std::lock_guard lock(mutex_);
    utcTicks_ = ticks;
}

void FakeClock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    utcTicks_ = MoveTicks(utcTicks_, span.Ticks());
}

void FakeClock::SetStepPerReading(TimeSpan step) {
    std::lock_guard lock(mutex_);
    step_ = step;
}

DateTime Clock::UtcNow() {
    // Current returns its own shared pointer and releases ClockMutex first, so the clock is read
    // outside that lock and stays alive even if Set replaces it meanwhile.
    return Current()->UtcNow();
}

DateTime Clock::Now() {
    return Current()->UtcNow().ToLocalTime();
}

void Clock::Set(std::shared_ptr<IClock> clock) {
    std::lock_guard lock(ClockMutex());
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

std::shared_ptr<IClock> Clock::Current() {
    std::lock_guard lock(ClockMutex());
    return CurrentClock();
}

}  // namespace Engine

#pragma once
// The one wall clock of the engine. DateTime::Now()/UtcNow() read it, and
// nothing else in the engine reads the system clock, so tests set a fake clock
// and control every wall-clock reading (pause lengths, daily rewards, ad
// intervals). Readings may go backwards when a clock is set back.
//
//     auto clock = std::make_shared<Engine::FakeClock>(Engine::DateTime(2024, 5, 1, 8, 0, 0,
//     Engine::DateTimeKind::Utc)); Engine::Clock::Set(clock);
//     clock->Advance(Engine::TimeSpan::FromSeconds(90.5));
//     ...
//     Engine::Clock::Reset();  // back to the system clock
#include <memory>
#include <mutex>

#include "engine/Text/DateTime.hpp"

namespace Engine {

class IClock {
public:
    virtual ~IClock() = default;
    // The current instant, kind Utc. Safe to call from any thread.
    virtual DateTime UtcNow() = 0;
};

// The device clock, truncated to 100 ns ticks so that its readings round-trip
// through every text form.
class SystemClock : public IClock {
public:
    DateTime UtcNow() override;
};

// A clock that tests move by hand; optionally it also advances by a fixed step
// after each reading. Thread-safe.
class FakeClock : public IClock {
public:
    // The start instant: a Local time is converted to UTC, a UTC or unspecified
    // one is taken as UTC.
    explicit FakeClock(DateTime start = DateTime(2000, 1, 1, DateTimeKind::Utc),
                       TimeSpan stepPerReading = {});

    DateTime UtcNow() override;
    // Sets the instant (same kind rule as the constructor).
    void Set(DateTime now);
    // Sets the instant from a local clock reading, whatever its kind.
    void SetLocal(DateTime localNow);
    // Moves the instant; a negative span sets the clock back.
    void Advance(TimeSpan span);
    void SetStepPerReading(TimeSpan step);

private:
    static std::int64_t UtcTicksOf(DateTime value);

    std::mutex mutex_;
    std::int64_t utcTicks_;
    TimeSpan step_;
};

class Clock {
public:
    static DateTime UtcNow();
    // The current local time (kind Local), from UtcNow() and the device's offset.
    static DateTime Now();

    // Replaces the clock; null restores the system clock.
    static void Set(std::shared_ptr<IClock> clock);
    static void Reset() { Set(nullptr); }
    static std::shared_ptr<IClock> Current();
};

}  // namespace Engine

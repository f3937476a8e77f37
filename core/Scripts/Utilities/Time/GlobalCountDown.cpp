/*
 * Derives Unix time and one shared countdown from the UTC clock; nothing ticks, as TimeLeft works
 * the remainder out on each call.
 */
#include "core/Scripts/Utilities/Time/GlobalCountDown.hpp"

namespace Tarnwell::Scripts::Utilities {

std::int64_t GlobalCountDown::CurrentTimeSecond() {
    return (Engine::DateTime::UtcNow() - Jan1St1970).Ticks() / Engine::TimeSpan::TicksPerSecond;
}

std::int64_t GlobalCountDown::CurrentTimeMillis() {
    return (Engine::DateTime::UtcNow() - Jan1St1970).Ticks() / Engine::TimeSpan::TicksPerMillisecond;
}

void GlobalCountDown::StartCountDown(Engine::TimeSpan span) {
    timeStarted_ = Engine::DateTime::UtcNow();
    totalTime_ = span;
}

Engine::TimeSpan GlobalCountDown::TimeLeft() {
    // With a 10 s span, 4 s later 6 s remain; after 12 s the result is -2 s and becomes zero.
    const Engine::TimeSpan left = totalTime_ - (Engine::DateTime::UtcNow() - timeStarted_);
    return left > Engine::TimeSpan::Zero() ? left : Engine::TimeSpan::Zero();
}

}  // namespace Tarnwell::Scripts::Utilities

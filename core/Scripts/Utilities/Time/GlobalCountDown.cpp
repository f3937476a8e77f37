#include "core/Scripts/Utilities/Time/GlobalCountDown.hpp"

namespace Tarnwell::Scripts::Utilities {

std::int64_t GlobalCountDown::CurrentTimeSecond() {
    return (Engine::DateTime::UtcNow() - Jan1St1970).Ticks() / Engine::TimeSpan::TicksPerSecond;
}

std::int64_t GlobalCountDown::CurrentTimeMillis() {
    return (Engine::DateTime::UtcNow() - Jan1St1970).Ticks() / Engine::TimeSpan::TicksPerMillisecond;
}

void GlobalCountDown::StartCountDown(Engine::TimeSpan span) {
    timeStarted = Engine::DateTime::UtcNow();
    totalTime = span;
}

Engine::TimeSpan GlobalCountDown::TimeLeft() {
    const Engine::TimeSpan left = totalTime - (Engine::DateTime::UtcNow() - timeStarted);
    return left > Engine::TimeSpan::Zero() ? left : Engine::TimeSpan::Zero();
}

}  // namespace Tarnwell::Scripts::Utilities

#pragma once
// One countdown for the whole run, on the engine's UTC clock.
#include <cstdint>

#include "engine/Text/DateTime.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace Tarnwell::Scripts::Utilities {

class GlobalCountDown {
public:
    GlobalCountDown() = delete;

    // 1970-01-01 00:00 UTC.
    static inline const Engine::DateTime Jan1St1970{1970, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc};

    // Whole seconds (milliseconds) from Jan1St1970 to now, cut toward zero.
    static std::int64_t CurrentTimeSecond();
    static std::int64_t CurrentTimeMillis();

    // A new countdown of `span` from now; it replaces the previous one.
    static void StartCountDown(Engine::TimeSpan span);
    // What remains of the countdown; zero once it has run out.
    static Engine::TimeSpan TimeLeft();

private:
    static inline Engine::DateTime timeStarted_;
    static inline Engine::TimeSpan totalTime_;
};

}  // namespace Tarnwell::Scripts::Utilities

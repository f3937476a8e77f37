#pragma once
// Epoch clocks on the engine's UTC clock.
#include "engine/Text/DateTime.hpp"

namespace Tarnwell::Scripts::Utilities {

class TimeUtils {
public:
    TimeUtils() = delete;

    // 1970-01-01 00:00, unspecified kind.
    static inline Engine::DateTime EpochTime{1970, 1, 1};

    // Milliseconds from EpochTime to the current UTC time, fractions included.
    static double LocalMilliSeconds();
    static double LocalSeconds();
};

}  // namespace Tarnwell::Scripts::Utilities

/*
 * Measures the time since EpochTime as doubles; EpochTime can be changed, and both results follow
 * it.
 */
#include "core/Scripts/Utilities/Time/TimeUtils.hpp"

namespace Tarnwell::Scripts::Utilities {

double TimeUtils::LocalMilliSeconds() {
    return (Engine::DateTime::UtcNow() - EpochTime).TotalMilliseconds();
}

double TimeUtils::LocalSeconds() {
    return (Engine::DateTime::UtcNow() - EpochTime).TotalSeconds();
}

}  // namespace Tarnwell::Scripts::Utilities

/*
 * Splits the flight at its apex: the heights give the vertical speed of each leg, the two speeds
 * over gravity give the time, and the distance over that time gives the sideways speed.
 */
#include "template/Utils/MotionProjectilesUtil.hpp"

#include <cmath>
#include <limits>

namespace Velmora::Skerrin::Skerrin::Utils::MotionProjectilesUtil {

Engine::Vector2 CalculateProjectileVelocityVector2D(Engine::Vector2 top, Engine::Vector2 source, Engine::Vector2 target,
                                                    Engine::Vector2 gravity) {
    const float g = gravity.Magnitude();
    const float vUp = std::sqrt(2.0f * g * (top.Y - source.Y));
    const float vDown = std::sqrt(2.0f * g * (top.Y - target.Y));
    const float t = (vUp + vDown) / g;
    // A negative height puts a NaN in t and zero gravity divides 0 by 0, so both end here, as does
    // a flight of no length in time.
    if (!std::isfinite(t) || t <= 0.0f) {
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan};
    }
    const float d = std::fabs(target.X - source.X);
    // vUp * t to d is the same ratio as vUp to d / t. With g 10, apex 5 above both ends and d 6:
    // vUp 10, t 2, result (3, 10).
    const float angle = std::atan2(vUp * t, d);
    const float speed = std::sqrt(vUp * vUp + (d / t) * (d / t));
    float x = speed * std::cos(angle);
    if (target.X < source.X) x = -x;
    return {x, speed * std::sin(angle)};
}

}  // namespace Velmora::Skerrin::Skerrin::Utils::MotionProjectilesUtil

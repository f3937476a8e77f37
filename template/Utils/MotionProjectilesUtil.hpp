#pragma once
// The launch velocity of a projectile that rises to an apex height and comes
// down to a target, under a gravity vector.
#include "engine/Math/Vector2.hpp"

namespace Velmora::Skerrin::Skerrin::Utils::MotionProjectilesUtil {

// The velocity (±d / t, vUp): vUp reaches top.y from source.y, t is the flight
// time up to the apex and down to target.y, d the horizontal distance. An apex
// below the source or the target, or no gravity, has no such flight: the
// result is not a number then.
Engine::Vector2 CalculateProjectileVelocityVector2D(Engine::Vector2 top, Engine::Vector2 source, Engine::Vector2 target,
                                                    Engine::Vector2 gravity);

}  // namespace Velmora::Skerrin::Skerrin::Utils::MotionProjectilesUtil

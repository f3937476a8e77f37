#pragma once
// Punches and shakes of a transform's local position, rotation or scale. Both
// start and end at the value the transform has when they start, and are bound
// to the transform like every transform tween (TransformTweens.hpp).
//
// Punch: a blow along `punch` that swings back and forth around the start and
// dies away. vibrato is the number of swings per second (at least one in all);
// elasticity (0 to 1) is how far each swing back goes past the start, relative
// to the swing out (0: it only springs back to the start).
//
// Shake: random offsets up to `strength` on each axis, vibrato of them per
// second (at least two), each in a direction turned 180 degrees, give or take
// up to `randomness` degrees (0 to 180), from the one before. With fadeOut
// they shrink to nothing towards the end. ShakeRandomness::Full also draws how
// far each offset leans along z; Harmonic keeps the turns within a quarter of
// the randomness and alternates z evenly, for a steadier back and forth. The
// offsets are drawn when the shake starts, from the engine's random source
// (Engine::Random: seed it to repeat a shake).
//
// Rotation offsets are Euler angles applied after the start rotation. The
// tween's ease warps the time of the whole punch or shake.
#include <cstdint>

#include "engine/Math/Vector3.hpp"
#include "engine/Scene/Transform.hpp"
#include "engine/Tween/TweenHandle.hpp"

namespace Engine::Tween {

enum class ShakeRandomness : std::uint8_t { Full, Harmonic };

TweenHandle DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f, bool snapping = false);
TweenHandle DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
TweenHandle DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);

TweenHandle DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                            ShakeRandomness mode = ShakeRandomness::Full);
// The same strength on every axis.
TweenHandle DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                            ShakeRandomness mode = ShakeRandomness::Full);
TweenHandle DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true,
                            ShakeRandomness mode = ShakeRandomness::Full);
TweenHandle DOShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true,
                            ShakeRandomness mode = ShakeRandomness::Full);
TweenHandle DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true,
                         ShakeRandomness mode = ShakeRandomness::Full);
TweenHandle DOShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true,
                         ShakeRandomness mode = ShakeRandomness::Full);

}  // namespace Engine::Tween

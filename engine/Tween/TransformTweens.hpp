#pragma once
// Moves, rotations and scales of transforms. Each tween is bound to its
// transform (SetTarget): it is killed, without completing, when the transform's
// object is destroyed, and Tween::Kill(transform) reaches it. A null transform
// is logged as an error and gives an absent handle. Start values are read when
// the tween starts, after its delay.
//
//     Tween::DOMove(t, {0, 2, 0}, 1.0f);                        // world position
//     Tween::DOLocalMoveY(t, 100.0f, 1.0f);                     // one local axis
//     Tween::DOLocalRotate(t, {0, 0, 90}, 0.5f);                // shortest way
//     Tween::DORotate(t, {0, 0, -360}, 5.0f, Tween::RotateMode::FastBeyond360)
//         .SetEase(Tween::Ease::Linear).SetLoops(-1, Tween::LoopType::Yoyo);
//     Tween::DOScale(t, 1.2f, 0.375f).SetLoops(4, Tween::LoopType::Yoyo);
#include <cstdint>

#include "engine/Math/Vector3.hpp"
#include "engine/Scene/Transform.hpp"
#include "engine/Tween/TweenHandle.hpp"

namespace Engine::Tween {

enum class RotateMode : std::uint8_t {
    // To the given Euler angles, each axis the shorter way round.
    Fast,
    // To the given Euler angles as numbers: from 0 to 360 is a full turn.
    FastBeyond360,
    // Turns by the given Euler angles about the world axes, from the current rotation.
    WorldAxisAdd,
    // Turns by the given Euler angles about the object's own axes.
    LocalAxisAdd,
};

// Positions; with snapping every value is rounded to whole units.
TweenHandle DOMove(Transform* transform, Vector3 to, float duration, bool snapping = false);
TweenHandle DOMoveX(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle DOMoveY(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle DOMoveZ(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle DOLocalMove(Transform* transform, Vector3 to, float duration, bool snapping = false);
TweenHandle DOLocalMoveX(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle DOLocalMoveY(Transform* transform, float to, float duration, bool snapping = false);
TweenHandle DOLocalMoveZ(Transform* transform, float to, float duration, bool snapping = false);

// Rotations, in degrees. DORotate works on the world rotation, DOLocalRotate
// on the local one (WorldAxisAdd turns about world axes in both).
TweenHandle DORotate(Transform* transform, Vector3 eulerAngles, float duration,
                     RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* transform, Vector3 eulerAngles, float duration,
                          RotateMode mode = RotateMode::Fast);

// Local scale.
TweenHandle DOScale(Transform* transform, Vector3 to, float duration);
TweenHandle DOScale(Transform* transform, float to, float duration);
TweenHandle DOScaleX(Transform* transform, float to, float duration);
TweenHandle DOScaleY(Transform* transform, float to, float duration);
TweenHandle DOScaleZ(Transform* transform, float to, float duration);

}  // namespace Engine::Tween

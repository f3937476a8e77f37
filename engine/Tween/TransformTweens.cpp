/*
 * Makes tweens that move, turn and scale a transform. The public functions only choose a
 * coordinate space, an axis and the name used in error logs; the helpers refuse a null transform,
 * create the tween and bind it to the transform. Positions and scales are value tweens with a
 * getter and a setter that go through the transform. Rotations need their own tweener, since Euler
 * angles, world turns and local turns each combine with the start rotation differently.
 */
#include "engine/Tween/TransformTweens.hpp"

#include <memory>

#include "engine/Math/Mathf.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Tween/ValueTween.hpp"

namespace Engine::Tween {
namespace {

// Selects which of the transform's two positions or rotations a helper reads and writes.
enum class Coords { World, Local };

Vector3 ReadPosition(const Transform& t, Coords space) {
    return space == Coords::World ? t.Position() : t.LocalPosition();
}

void WritePosition(Transform& t, Coords space, Vector3 position) {
    if (space == Coords::World) {
        t.SetPosition(position);
    } else {
        t.SetLocalPosition(position);
    }
}

// The getters, setters and RotationTweener hold the raw transform pointer, so each tween made here
// has to pass through this binding, which ends it when the transform's object is destroyed.
TweenHandle Bound(Transform* transform, TweenHandle tween) {
    return tween.SetTarget(transform);
}

TweenHandle Move(const char* name, Transform* transform, Coords space, Vector3 to, float duration,
                 bool snapping) {
    // Checked before the lambdas are made, as they dereference the pointer without a test of their
    // own.
    if (!transform) return Detail::Refuse(name, "transform");
    return Bound(transform,
                 To<Vector3>([transform, space] { return ReadPosition(*transform, space); },
                             [transform, space](Vector3 v) { WritePosition(*transform, space, v); }, to,
                             duration, snapping));
}

// One axis; the other two are read back at every step, so they may move meanwhile.
TweenHandle MoveAxis(const char* name, Transform* transform, Coords space, int axis, float to, float duration,
                     bool snapping) {
    if (!transform) return Detail::Refuse(name, "transform");
    return Bound(transform,
                 To<float>([transform, space, axis] { return ReadPosition(*transform, space)[axis]; },
                           [transform, space, axis](float v) {
                               // Reading at each step keeps the other two axes current: a tween on
                               // axis 1 over (3, 0, 5) writes (3, v, 5), and if X has become 4 by
                               // the next step, it writes (4, v, 5). A vector saved at the start
                               // would undo such changes.
                               Vector3 position = ReadPosition(*transform, space);
                               position[axis] = v;
                               WritePosition(*transform, space, position);
                           },
                           to, duration, snapping));
}

// Works like MoveAxis on the local scale, so separate tweens can drive X, Y and Z of one transform
// at once. There is no snapping for scales.
TweenHandle ScaleAxis(const char* name, Transform* transform, int axis, float to, float duration) {
    if (!transform) return Detail::Refuse(name, "transform");
    return Bound(transform, To<float>([transform, axis] { return transform->LocalScale()[axis]; },
                                      [transform, axis](float v) {
                                          Vector3 scale = transform->LocalScale();
                                          scale[axis] = v;
                                          transform->SetLocalScale(scale);
                                      },
                                      to, duration));
}

// Turns a transform from the rotation it has at Startup. Each Render computes the result from that
// stored start and the progress, never from the previous frame's rotation, so rounding errors do
// not add up and going backwards retraces the same path.
class RotationTweener final : public Detail::TweenCore {
public:
    RotationTweener(Transform* transform, Coords space, Vector3 angles, RotateMode mode, float duration)
        : TweenCore(duration), transform_(transform), space_(space), angles_(angles), mode_(mode) {}

protected:
    void Startup() override {
        // Both rotations are kept whatever the space, because the two axis-add modes choose theirs
        // by mode: WorldAxisAdd starts from the world rotation, LocalAxisAdd from the local one.
        startLocal_ = transform_->LocalRotation();
        startWorld_ = transform_->Rotation();
        fromEuler_ = (space_ == Coords::World ? startWorld_ : startLocal_).EulerAngles();
        switch (mode_) {
            case RotateMode::Fast:
                // The difference is taken the shorter way round on each axis: from 350 to 10
                // degrees is a change of 20, not -340.
                change_ = {Mathf::DeltaAngle(fromEuler_.X, angles_.X),
                           Mathf::DeltaAngle(fromEuler_.Y, angles_.Y),
                           Mathf::DeltaAngle(fromEuler_.Z, angles_.Z)};
                break;
            case RotateMode::FastBeyond360:
                // Plain subtraction keeps whole turns: from 0 to 360 is a change of 360, where
                // Fast would not move at all. From 350 to 10 it goes back by 340.
                change_ = angles_ - fromEuler_;
                break;
            case RotateMode::WorldAxisAdd:
            case RotateMode::LocalAxisAdd:
                // Here the angles are the turn itself, not a target, so the start angles play no
                // part.
                change_ = angles_;
                break;
        }
    }

    void Render(std::int64_t loop, double loopTime) override {
        const float p = Progress(loop, loopTime);
        switch (mode_) {
            case RotateMode::Fast:
            case RotateMode::FastBeyond360: {
                // The angles are blended as numbers before they become a quaternion. Blending
                // quaternions instead would lose full turns, as 0 and 360 degrees are the same
                // orientation.
                const Quaternion rotation = Quaternion::Euler(fromEuler_ + change_ * p);
                if (space_ == Coords::World) {
                    transform_->SetRotation(rotation);
                } else {
                    transform_->SetLocalRotation(rotation);
                }
                break;
            }
            case RotateMode::WorldAxisAdd:
                // The turn stands on the left of the start rotation, which makes its axes those of
                // the world. At p = 0 it is the identity and leaves the start unchanged.
                transform_->SetRotation(Quaternion::Euler(change_ * p) * startWorld_);
                break;
            case RotateMode::LocalAxisAdd:
                // On the right, the turn is about the object's own axes. It is written as a local
                // rotation even for DORotate, so a parent that moves meanwhile still carries the
                // object along.
                transform_->SetLocalRotation(startLocal_ * Quaternion::Euler(change_ * p));
                break;
        }
    }

    // Length of the angle change in degrees, valid once Startup has set change_: a change of (30,
    // 40, 0) counts as 50, not as 70.
    float SpeedDistance() const override { return change_.Magnitude(); }

private:
    // Not owned; the target binding made in Rotate guards its lifetime.
    Transform* transform_;
    Coords space_;
    Vector3 angles_;
    RotateMode mode_;
    Quaternion startLocal_;
    Quaternion startWorld_;
    // Used by the two Fast modes only; the axis-add modes work from the quaternions.
    Vector3 fromEuler_;
    Vector3 change_;
};

// The null check comes before the tweener is built and launched, so a refused call puts no tween
// into play.
TweenHandle Rotate(const char* name, Transform* transform, Coords space, Vector3 angles, float duration,
                   RotateMode mode) {
    if (!transform) return Detail::Refuse(name, "transform");
    return Bound(transform,
                 Detail::Launch(std::make_shared<RotationTweener>(transform, space, angles, mode, duration)));
}

}  // namespace

TweenHandle DOMove(Transform* transform, Vector3 to, float duration, bool snapping) {
    return Move("DOMove", transform, Coords::World, to, duration, snapping);
}
// The single-axis functions pass the index into Vector3: 0 for X, 1 for Y, 2 for Z.
TweenHandle DOMoveX(Transform* transform, float to, float duration, bool snapping) {
    return MoveAxis("DOMoveX", transform, Coords::World, 0, to, duration, snapping);
}
TweenHandle DOMoveY(Transform* transform, float to, float duration, bool snapping) {
    return MoveAxis("DOMoveY", transform, Coords::World, 1, to, duration, snapping);
}
TweenHandle DOMoveZ(Transform* transform, float to, float duration, bool snapping) {
    return MoveAxis("DOMoveZ", transform, Coords::World, 2, to, duration, snapping);
}
// The local variants differ only in the space they pass, so their targets are relative to the
// parent.
TweenHandle DOLocalMove(Transform* transform, Vector3 to, float duration, bool snapping) {
    return Move("DOLocalMove", transform, Coords::Local, to, duration, snapping);
}
TweenHandle DOLocalMoveX(Transform* transform, float to, float duration, bool snapping) {
    return MoveAxis("DOLocalMoveX", transform, Coords::Local, 0, to, duration, snapping);
}
TweenHandle DOLocalMoveY(Transform* transform, float to, float duration, bool snapping) {
    return MoveAxis("DOLocalMoveY", transform, Coords::Local, 1, to, duration, snapping);
}
TweenHandle DOLocalMoveZ(Transform* transform, float to, float duration, bool snapping) {
    return MoveAxis("DOLocalMoveZ", transform, Coords::Local, 2, to, duration, snapping);
}

// The space decides the start angles and the rotation written for Fast and FastBeyond360 only.
// With either axis-add mode, DORotate and DOLocalRotate give the same motion.
TweenHandle DORotate(Transform* transform, Vector3 eulerAngles, float duration, RotateMode mode) {
    return Rotate("DORotate", transform, Coords::World, eulerAngles, duration, mode);
}
TweenHandle DOLocalRotate(Transform* transform, Vector3 eulerAngles, float duration, RotateMode mode) {
    return Rotate("DOLocalRotate", transform, Coords::Local, eulerAngles, duration, mode);
}

TweenHandle DOScale(Transform* transform, Vector3 to, float duration) {
    // Reads and writes the three scale axes together, so it would overwrite a ScaleAxis tween
    // running on the same transform; whichever writes later in the frame wins.
    if (!transform) return Detail::Refuse("DOScale", "transform");
    return Bound(transform,
                 To<Vector3>([transform] { return transform->LocalScale(); },
                             [transform](Vector3 v) { transform->SetLocalScale(v); }, to, duration));
}
// Needs no null check, as the vector version it calls makes one and logs the same name.
TweenHandle DOScale(Transform* transform, float to, float duration) {
    return DOScale(transform, Vector3(to, to, to), duration);
}
TweenHandle DOScaleX(Transform* transform, float to, float duration) {
    return ScaleAxis("DOScaleX", transform, 0, to, duration);
}
TweenHandle DOScaleY(Transform* transform, float to, float duration) {
    return ScaleAxis("DOScaleY", transform, 1, to, duration);
}
TweenHandle DOScaleZ(Transform* transform, float to, float duration) {
    return ScaleAxis("DOScaleZ", transform, 2, to, duration);
}

}  // namespace Engine::Tween

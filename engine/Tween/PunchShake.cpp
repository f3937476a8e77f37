/*
 * Moves a transform's local position, rotation or scale around a captured base value, either in
 * damped swings along one vector (punch) or along a path of random waypoints (shake). The public
 * functions pick the channel and pass through two shared helpers, which refuse a null transform,
 * then build and launch the tween. Startup records the base and works out the number of swings or
 * the waypoints; Render depends on that and turns eased progress into an offset. Offsets are
 * applied to the base, not to the current value, so they do not pile up from frame to frame, and
 * progress 1 lands back on the base.
 */
#include "engine/Tween/PunchShake.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Core/Random.hpp"
#include "engine/Math/Mathf.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Tween/ValueTween.hpp"

namespace Engine::Tween {
namespace {

enum class Channel { Position, Rotation, Scale };

// The transform value a punch or shake offsets from its start.
class OffsetTarget {
public:
    // Keeps a plain pointer without owning it, so the transform has to outlive every Capture and
    // Apply.
    OffsetTarget(Transform* transform, Channel channel, bool snapping)
        : transform_(transform), channel_(channel), snapping_(snapping) {}

    // Records all three values whatever the channel; Apply reads just the one it needs. Called
    // from Startup rather than the constructor, so the base is the pose at startup, not at
    // creation.
    void Capture() {
        basePosition_ = transform_->LocalPosition();
        baseRotation_ = transform_->LocalRotation();
        baseScale_ = transform_->LocalScale();
    }

    void Apply(Vector3 offset) const {
        switch (channel_) {
            case Channel::Position: {
                Vector3 position = basePosition_ + offset;
                // Snaps the final position, not the offset, so a base that is off the grid is
                // snapped as well, even at offset zero.
                if (snapping_) position = Detail::Snap(position);
                transform_->SetLocalPosition(position);
                break;
            }
            case Channel::Rotation:
                // Rotations are composed, not added: the offset is read as Euler angles and
                // multiplied onto the base, so a zero offset gives the base back.
                transform_->SetLocalRotation(baseRotation_ * Quaternion::Euler(offset));
                break;
            case Channel::Scale:
                transform_->SetLocalScale(baseScale_ + offset);
                break;
        }
    }

private:
    Transform* transform_;
    Channel channel_;
    bool snapping_;
    Vector3 basePosition_;
    Quaternion baseRotation_;
    Vector3 baseScale_;
};

class PunchTweener final : public Detail::TweenCore {
public:
    PunchTweener(OffsetTarget target, Vector3 punch, float duration, int vibrato, float elasticity)
        : TweenCore(duration),
          target_(target),
          punch_(punch),
          vibrato_(std::max(0, vibrato)),
          elasticity_(Mathf::Clamp01(elasticity)) {}

protected:
    void Startup() override {
        target_.Capture();
        // Vibrato counts swings per second: 10 over 0.5 s gives 5. A short tween such as 10 over
        // 0.04 s rounds to 0 and is raised to 1, which also keeps Render from dividing by zero.
        swings_ = std::max(1, static_cast<int>(std::lround(vibrato_ * duration_)));
    }

    void Render(std::int64_t loop, double loopTime) override {
        // Back and elastic eases overshoot; the clamp holds those stretches at 0 or 1, where the
        // offset is zero.
        const float p = Mathf::Clamp01(EasedTime(loop, loopTime));
        float amount = 0.0f;
        // Both ends skip the sine and keep amount at exactly 0, so no rounding residue is left on
        // the base value.
        if (p > 0.0f && p < 1.0f) {
            // Swing i of n: out for even i, back for odd ones, each a half sine
            // whose height falls off evenly towards the end.
            const float scaled = p * static_cast<float>(swings_);
            // Just below p = 1 the product can round up to swings_, so the index is capped at the
            // last swing.
            const int swing = std::min(swings_ - 1, static_cast<int>(scaled));
            const float within = scaled - static_cast<float>(swing);
            const float height = static_cast<float>(swings_ - swing) / static_cast<float>(swings_);
            const float side = swing % 2 == 0 ? 1.0f : -elasticity_;
            // With 5 swings, elasticity 0.5 and p = 0.3: scaled is 1.5, so swing 1 is half done,
            // height is 4/5 and side is -0.5, giving -0.4 of the punch. Elasticity 0 leaves the
            // target at its base during odd swings.
            amount = side * height * std::sin(Mathf::PI * within);
        }
        target_.Apply(punch_ * amount);
    }

private:
    OffsetTarget target_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    int swings_ = 1;
};

class ShakeTweener final : public Detail::TweenCore {
public:
    ShakeTweener(OffsetTarget target, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut, ShakeRandomness mode)
        : TweenCore(duration),
          target_(target),
          strength_(strength),
          vibrato_(std::max(0, vibrato)),
          randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)),
          fadeOut_(fadeOut),
          mode_(mode) {}

protected:
    // All random draws happen here, once per startup. Render only interpolates between the stored
    // points, so the same progress gives the same offset.
    void Startup() override {
        target_.Capture();
        // At least 2 moves, so that one random waypoint lies between the start and the return.
        const int moves = std::max(2, static_cast<int>(std::lround(vibrato_ * duration_)));
        // Waypoints: the start, moves - 1 random offsets, back to the start.
        points_.assign(static_cast<std::size_t>(moves) + 1, Vector3::Zero());
        const bool full = mode_ == ShakeRandomness::Full;
        // The jitter allowed on each turn, in degrees: randomness 90 gives up to 90 either way in
        // Full mode and 22.5 in the other.
        const float turn = full ? randomness_ : randomness_ / 4.0f;
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < moves; ++i) {
            // Each waypoint after the first points roughly opposite to the one before, so the path
            // keeps crossing the base. With randomness 0 the turn is exactly half a circle.
            if (i > 1) angle += 180.0f + Random::Range(-turn, turn);
            // The z part of the direction: random in Full mode, otherwise -0.5 for odd waypoints
            // and 0.5 for even ones.
            const float lean = full ? Random::Range(-1.0f, 1.0f) : (i % 2 == 0 ? 0.5f : -0.5f);
            // Sizes the x and y parts so that the direction has length 1: a lean of 0.5 leaves
            // about 0.866. The max keeps rounding from handing sqrt a negative number.
            const float planar = std::sqrt(std::max(0.0f, 1.0f - lean * lean));
            const float radians = angle * Mathf::Deg2Rad;
            const Vector3 direction(std::cos(radians) * planar, std::sin(radians) * planar, lean);
            // With 10 moves the factor runs from 1 at waypoint 1 down to 0.2 at waypoint 9; the
            // closing point is zero anyway.
            const float fade =
                fadeOut_ ? static_cast<float>(moves - i + 1) / static_cast<float>(moves) : 1.0f;
            // Strength scales each axis separately, so a zero component keeps that axis still.
            points_[static_cast<std::size_t>(i)] = Vector3::Scale(direction, strength_) * fade;
        }
    }

    void Render(std::int64_t loop, double loopTime) override {
        const float p = Mathf::Clamp01(EasedTime(loop, loopTime));
        // One leg fewer than there are points. Startup must have filled them, or there is no leg
        // to index.
        const int moves = static_cast<int>(points_.size()) - 1;
        const float scaled = p * static_cast<float>(moves);
        // With 10 moves, p = 0.37 gives scaled 3.7: leg 3, seven tenths of the way to point 4. At
        // p = 1 scaled is 10, and the cap keeps leg at 9 so that leg + 1 stays inside the array.
        const int leg = std::min(moves - 1, static_cast<int>(scaled));
        const float within = p >= 1.0f ? 1.0f : scaled - static_cast<float>(leg);
        const Vector3 from = points_[static_cast<std::size_t>(leg)];
        const Vector3 to = points_[static_cast<std::size_t>(leg) + 1];
        // A finished leg takes its end point directly instead of interpolating, so the last one
        // yields exactly zero offset.
        target_.Apply(within >= 1.0f ? to : from + (to - from) * within);
    }

private:
    OffsetTarget target_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    ShakeRandomness mode_;
    std::vector<Vector3> points_;
};

TweenHandle Punch(const char* name, Transform* transform, Channel channel, bool snapping, Vector3 punch,
                  float duration, int vibrato, float elasticity) {
    // Refused before a tween exists, since Startup and Render use the pointer without checking it.
    // The name is needed only for this refusal.
    if (!transform) return Detail::Refuse(name, "transform");
    auto tween = std::make_shared<PunchTweener>(OffsetTarget(transform, channel, snapping), punch, duration,
                                                vibrato, elasticity);
    return Detail::Launch(std::move(tween)).SetTarget(transform);
}

TweenHandle Shake(const char* name, Transform* transform, Channel channel, bool snapping, float duration,
                  Vector3 strength, int vibrato, float randomness, bool fadeOut, ShakeRandomness mode) {
    if (!transform) return Detail::Refuse(name, "transform");
    auto tween = std::make_shared<ShakeTweener>(OffsetTarget(transform, channel, snapping), duration,
                                                strength, vibrato, randomness, fadeOut, mode);
    return Detail::Launch(std::move(tween)).SetTarget(transform);
}

// Lets the single-number shake overloads reuse the vector ones: 2 becomes (2, 2, 2).
Vector3 Uniform(float strength) {
    return {strength, strength, strength};
}

}  // namespace

TweenHandle DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato,
                            float elasticity, bool snapping) {
    return Punch("DOPunchPosition", transform, Channel::Position, snapping, punch, duration, vibrato,
                 elasticity);
}
TweenHandle DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
    // Snapping is passed as false because Apply reads it for positions only; the scale and shake
    // variants do likewise.
    return Punch("DOPunchRotation", transform, Channel::Rotation, false, punch, duration, vibrato,
                 elasticity);
}
TweenHandle DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch("DOPunchScale", transform, Channel::Scale, false, punch, duration, vibrato, elasticity);
}

TweenHandle DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    return Shake("DOShakePosition", transform, Channel::Position, snapping, duration, strength, vibrato,
                 randomness, fadeOut, mode);
}
TweenHandle DOShakePosition(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    return DOShakePosition(transform, duration, Uniform(strength), vibrato, randomness, snapping, fadeOut,
                           mode);
}
TweenHandle DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut, ShakeRandomness mode) {
    return Shake("DOShakeRotation", transform, Channel::Rotation, false, duration, strength, vibrato,
                 randomness, fadeOut, mode);
}
TweenHandle DOShakeRotation(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut, ShakeRandomness mode) {
    return DOShakeRotation(transform, duration, Uniform(strength), vibrato, randomness, fadeOut, mode);
}
TweenHandle DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato,
                         float randomness, bool fadeOut, ShakeRandomness mode) {
    return Shake("DOShakeScale", transform, Channel::Scale, false, duration, strength, vibrato, randomness,
                 fadeOut, mode);
}
TweenHandle DOShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut, ShakeRandomness mode) {
    return DOShakeScale(transform, duration, Uniform(strength), vibrato, randomness, fadeOut, mode);
}

}  // namespace Engine::Tween

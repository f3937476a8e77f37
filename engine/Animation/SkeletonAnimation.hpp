#pragma once
// The skeletal animation stand-in: named animations played one at a time on
// the object's own transform, each a small procedure that poses the
// transform from its rest pose (the pose it had when an animation began).
// The built-in "fire" is a short scale pulse with a recoil against the
// object's facing (its local up); other names are added with AddAnimation.
//
//     gun->SetAnimationName("fire");   // with Loop() (false by default)
//     gun->SetAnimationName("");       // clears: back to the rest pose
//
// The animation advances on the frame loop by the scaled delta (see
// AnimationSystem). A non-looping animation raises Completed once when its
// time reaches its duration and then holds its last pose; its name stays
// until it is cleared or replaced. A looping one raises Completed at the end
// of each pass. Disabling the component clears the animation.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Animation/AnimationSystem.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Rx/Subject.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine {

struct SkeletonPose {
    Vector3 LocalPosition;
    Quaternion LocalRotation;
    Vector3 LocalScale = Vector3::One();
};

struct SkeletonAnimationClip {
    float Duration = 0.0f;
    // Poses transform at time seconds into the animation (0 to Duration).
    std::function<void(Transform& transform, const SkeletonPose& rest, float time)> Apply;
};

class SkeletonAnimation : public Component, public IFrameAnimated {
public:
    static constexpr const char* FireAnimation = "fire";
    static constexpr float FireDuration = 0.3f;     // seconds
    static constexpr float FireScalePulse = 0.12f;  // added to the scale at the peak
    static constexpr float FireRecoil = 0.15f;      // local units against the facing, at the peak

    SkeletonAnimation();
    // Copies the animations, the loop flag; not what plays, nor the handlers.
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;

    // Adds (or replaces) a named animation.
    void AddAnimation(std::string name, SkeletonAnimationClip clip);
    bool HasAnimation(std::string_view name) const;

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // The name playing (or holding its end), "" when none.
    const std::string& AnimationName() const { return current_; }
    // Plays name with Loop(); nothing when that name already plays with that
    // loop flag; "" clears.
    void SetAnimationName(std::string_view name);
    // (Re)starts name from 0; "" clears. An unknown name is logged as an
    // error and changes nothing.
    void SetAnimation(std::string_view name, bool loop);
    // Back to the rest pose; AnimationName() becomes "".
    void ClearAnimation();
    // Seconds since the current animation began.
    float TrackTime() const { return time_; }

    // Raised with the component and the animation's name.
    Rx::Subject<SkeletonAnimation&, const std::string&>& Completed() { return completed_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvanceFrame(float deltaTime) override;
    const SkeletonAnimationClip* Find(std::string_view name) const;
    void ApplyAt(float time);
    void RestorePose();

    std::map<std::string, SkeletonAnimationClip, std::less<>> animations_;
    Rx::Subject<SkeletonAnimation&, const std::string&> completed_;
    std::string current_;
    SkeletonPose rest_;
    float time_ = 0.0f;
    bool loop_ = false;
    bool currentLoops_ = false;
    bool completedOnce_ = false;
};

}  // namespace Engine

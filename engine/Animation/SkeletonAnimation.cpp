/*
 * Plays one named procedural animation at a time on the component's transform. SetAnimation
 * records the rest pose, and each clip's Apply function gets that pose and a time, so poses are
 * computed from the rest pose and not from the previous frame. AdvanceFrame moves the time,
 * applies the pose and raises the completion event. ClearAnimation puts the rest pose back, and
 * disabling does the same.
 */
#include "engine/Animation/SkeletonAnimation.hpp"

#include <cmath>

#include "engine/Console/Console.hpp"
#include "engine/Math/Mathf.hpp"

namespace Engine {
namespace {

// A pulse of the scale and a kick against the facing that peaks a quarter in
// and eases back, ending at the rest pose.
void Fire(Transform& transform, const SkeletonPose& rest, float time) {
    const float u = Mathf::Clamp01(time / SkeletonAnimation::FireDuration);
    const float pulse = std::sin(Mathf::PI * u);
    // Rises to 1 at u = 0.25, then falls in a straight line: 0.5 at u = 0.625 and 0 at u = 1.
    const float kick = u < 0.25f ? u / 0.25f : 1.0f - (u - 0.25f) / 0.75f;
    transform.SetLocalScale(rest.LocalScale * (1.0f + SkeletonAnimation::FireScalePulse * pulse));
    // The offset is turned by the rest rotation, so the kick runs along the object's own negative
    // Y axis whichever way it faces.
    transform.SetLocalPosition(
        rest.LocalPosition + rest.LocalRotation * Vector3(0.0f, -SkeletonAnimation::FireRecoil * kick, 0.0f));
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() {
    animations_.emplace(FireAnimation, SkeletonAnimationClip{FireDuration, &Fire});
}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other), animations_(other.animations_), loop_(other.loop_) {}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::AddAnimation(std::string name, SkeletonAnimationClip clip) {
    // Clips are looked up by name each frame, so replacing the one that is playing takes effect at
    // the next advance, without a restart.
    animations_.insert_or_assign(std::move(name), std::move(clip));
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return Find(name) != nullptr;
}

const SkeletonAnimationClip* SkeletonAnimation::Find(std::string_view name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : &found->second;
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    // Setting the same name again doesn't restart the animation unless the loop setting has
    // changed. SetAnimation itself restarts every time.
    if (name == current_ && (name.empty() || loop_ == currentLoops_)) return;
    SetAnimation(name, loop_);
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    if (name.empty()) {
        ClearAnimation();
        return;
    }
    // An unknown name leaves the current animation running.
    if (!Find(name)) {
        Console::LogError("Animation not found: " + std::string(name), Name());
        return;
    }
    Transform* transform = GetTransform();
    // The rest pose is read only while nothing plays. During an animation the transform holds an
    // animated pose, and saving that would shift the rest pose with each switch; the saved one is
    // restored instead.
    if (current_.empty()) {
        rest_ = {transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale()};
    } else {
        RestorePose();
    }
    current_ = std::string(name);
    currentLoops_ = loop;
    completedOnce_ = false;
    time_ = 0.0f;
    ApplyAt(0.0f);
}

void SkeletonAnimation::ClearAnimation() {
    if (current_.empty()) return;
    RestorePose();
    current_.clear();
    time_ = 0.0f;
}

void SkeletonAnimation::RestorePose() {
    Transform* transform = GetTransform();
    transform->SetLocalPosition(rest_.LocalPosition);
    transform->SetLocalRotation(rest_.LocalRotation);
    transform->SetLocalScale(rest_.LocalScale);
}

void SkeletonAnimation::ApplyAt(float time) {
    const SkeletonAnimationClip* clip = Find(current_);
    if (clip && clip->Apply) clip->Apply(*GetTransform(), rest_, time);
}

void SkeletonAnimation::AdvanceFrame(float deltaTime) {
    if (current_.empty()) return;
    const SkeletonAnimationClip* clip = Find(current_);
    if (!clip) return;
    // Kept to detect a loop boundary crossed in this frame.
    const float previous = time_;
    time_ += deltaTime;
    const float duration = clip->Duration;
    bool completed = false;
    // A looping clip without a positive duration takes the other branch, which avoids dividing by
    // zero.
    if (currentLoops_ && duration > 0.0f) {
        ApplyAt(Mathf::Repeat(time_, duration));
        // With duration 0.5, going from 0.4 to 0.6 moves the floor from 0 to 1 and counts as a
        // completion. A long frame that spans several loops still reports one.
        completed = std::floor(time_ / duration) > std::floor(previous / duration);
    } else {
        // Past the end the final pose is held and current_ stays set; completedOnce_ keeps the
        // event from being raised again each frame.
        ApplyAt(std::min(time_, std::max(duration, 0.0f)));
        completed = !completedOnce_ && time_ >= duration;
        if (completed) completedOnce_ = true;
    }
    if (completed) {
        const std::string name = current_;  // a handler may start another animation
        completed_.Dispatch(*this, name);
    }
}

void SkeletonAnimation::OnEnable() {
    AnimationSystem::Add(*this, *this);
}

void SkeletonAnimation::OnDisable() {
    AnimationSystem::Remove(*this);
    // Puts the transform back to rest, so the next SetAnimation after enabling records a true rest
    // pose. No completion is raised.
    ClearAnimation();
}

}  // namespace Engine

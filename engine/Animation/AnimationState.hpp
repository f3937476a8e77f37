#pragma once
// One named clip of an Animation component and how it plays: its time,
// speed, wrap mode and blend weight. A state is playing while Enabled().
#include <memory>
#include <string>

#include "engine/Animation/AnimationClip.hpp"

namespace Engine {

class AnimationState {
public:
    const std::string& Name() const { return name_; }
    const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
    float Length() const { return clip_ ? clip_->Length() : 0.0f; }

    // Seconds into the clip; grows past the length while a loop plays.
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    // Time over length (0 for an empty clip).
    float NormalizedTime() const;
    void SetNormalizedTime(float value) { time_ = value * Length(); }
    // Multiplies the frame delta (negative plays backwards). 1 by default.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Default at first: then the clip's mode applies (see AnimationWrapMode).
    AnimationWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(AnimationWrapMode mode) { wrapMode_ = mode; }
    // 0 to 1; the states playing at once are blended by weight.
    float Weight() const { return weight_; }
    void SetWeight(float weight) { weight_ = weight; }

    bool Enabled() const { return enabled_; }

private:
    friend class Animation;
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    AnimationWrapMode wrapMode_ = AnimationWrapMode::Default;
    bool enabled_ = false;
    // A cross-fade in progress: the weight moves to fadeTarget_ at fadeRate_ per second.
    bool fading_ = false;
    bool stopWhenFaded_ = false;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;
};

}  // namespace Engine

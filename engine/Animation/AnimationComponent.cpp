/*
 * Plays named clips by keeping one state per clip and blending the enabled ones onto the
 * transforms. Play, CrossFade and Stop only change the flags, weights and times of states.
 * AdvanceFrame then moves those times and fades forward, calls Sample to write the pose, and stops
 * the states that are done. OnEnable and OnDisable tie the component to the frame system, so no
 * time passes for it while it is disabled.
 */
#include "engine/Animation/AnimationComponent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Console/Console.hpp"
#include "engine/Math/Mathf.hpp"

namespace Engine {

float AnimationState::NormalizedTime() const {
    // A state without a clip, or with an empty one, has length 0 and must not divide. The result
    // isn't wrapped: time 3 in a clip of length 2 gives 1.5.
    const float length = Length();
    return length > 0.0f ? time_ / length : 0.0f;
}

Animation::Animation(const Animation& other) : Component(other), wrapMode_(other.wrapMode_) {
    // Each state is copied with its time, weight, fade and enabled flag, so the copy goes on from
    // the same point, independently of the source.
    for (const auto& state : other.states_) states_.push_back(std::make_unique<AnimationState>(*state));
}

Animation::~Animation() = default;

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    // The constructor of AnimationState is private and open to this class as a friend;
    // std::make_unique couldn't call it.
    auto state = std::unique_ptr<AnimationState>(new AnimationState(std::move(name), std::move(clip)));
    for (auto& existing : states_) {
        if (existing->name_ == state->name_) {
            // This destroys the old state, so pointers to it from GetState or States become
            // invalid. The new one starts disabled at time 0, even if the old one was playing.
            existing = std::move(state);
            return;
        }
    }
    states_.push_back(std::move(state));
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    // The name is copied out before clip is moved from on the next line.
    std::string name = clip ? clip->Name() : std::string();
    AddClip(std::move(clip), std::move(name));
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& state : states_)
        if (state->name_ == name) return state.get();
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) const {
    return Find(name);
}

std::vector<AnimationState*> Animation::States() const {
    std::vector<AnimationState*> states;
    states.reserve(states_.size());
    for (const auto& state : states_) states.push_back(state.get());
    return states;
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = Find(name);
    if (!state) {
        Console::LogWarning("The animation '" + std::string(name) + "' is not on " + Name() + ".", Name());
        return false;
    }
    for (auto& other : states_)
        if (other.get() != state && other->enabled_) StopState(*other);
    state->enabled_ = true;
    state->weight_ = 1.0f;
    state->fading_ = false;
    // While the component is inactive no pose is written here; the state stays enabled and shows
    // with the first frame advanced after enabling.
    if (IsActiveAndEnabled()) Sample();
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    // The negated test also sends NaN to Play, and it keeps zero out of the division in fadeTo.
    if (!(fadeLength > 0.0f)) return Play(name);
    AnimationState* state = Find(name);
    if (!state) {
        Console::LogWarning("The animation '" + std::string(name) + "' is not on " + Name() + ".", Name());
        return false;
    }
    const auto fadeTo = [fadeLength](AnimationState& s, float target, bool stopWhenFaded) {
        s.fading_ = true;
        s.stopWhenFaded_ = stopWhenFaded;
        s.fadeTarget_ = target;
        // The rate depends on the distance left, so the fade takes fadeLength from any starting
        // weight: from 0.4 to 1 in 0.3 seconds is 2 per second.
        s.fadeRate_ = std::fabs(target - s.weight_) / fadeLength;
    };
    // A state that is already playing, perhaps halfway through fading out, keeps its weight and
    // turns round without a jump.
    if (!state->enabled_) {
        state->enabled_ = true;
        state->weight_ = 0.0f;
    }
    fadeTo(*state, 1.0f, false);
    for (auto& other : states_)
        if (other.get() != state && other->enabled_) fadeTo(*other, 0.0f, true);
    return true;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = Find(name);
    return state && state->enabled_;
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

// Resets only the state; the transforms keep the pose last written to them.
void Animation::StopState(AnimationState& state) {
    state.enabled_ = false;
    state.time_ = 0.0f;
    state.weight_ = 0.0f;
    state.fading_ = false;
}

void Animation::Stop() {
    for (auto& state : states_) StopState(*state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = Find(name)) StopState(*state);
}

AnimationWrapMode Animation::ResolvedWrapMode(const AnimationState& state) const {
    // The most specific setting wins: state, then clip, then component. The result is never
    // Default.
    if (state.wrapMode_ != AnimationWrapMode::Default) return state.wrapMode_;
    if (state.clip_ && state.clip_->WrapMode() != AnimationWrapMode::Default) return state.clip_->WrapMode();
    return wrapMode_ != AnimationWrapMode::Default ? wrapMode_ : AnimationWrapMode::Once;
}

float Animation::SampleTime(const AnimationState& state, bool* ended) const {
    const float length = state.Length();
    const float time = state.time_;
    switch (ResolvedWrapMode(state)) {
        case AnimationWrapMode::Loop:
            return length > 0.0f ? Mathf::Repeat(time, length) : 0.0f;
        case AnimationWrapMode::PingPong: {
            if (length <= 0.0f) return 0.0f;
            // One period is there and back. With length 2, time 3 gives t = 3, which is past the
            // end and reads as 4 - 3 = 1.
            const float t = Mathf::Repeat(time, length * 2.0f);
            return t <= length ? t : length * 2.0f - t;
        }
        case AnimationWrapMode::ClampForever:
            return Mathf::Clamp(time, 0.0f, length);
        case AnimationWrapMode::Once:
        case AnimationWrapMode::Default:
            break;
    }
    // Only Once gets here, so callers must set ended to false beforehand. Played backwards, a
    // state ends at time 0 and therefore has to start from a later time.
    if (ended) *ended = state.speed_ >= 0.0f ? time >= length : time <= 0.0f;
    return Mathf::Clamp(time, 0.0f, length);
}

void Animation::Sample() {
    struct Blend {
        const AnimationCurveBinding* Binding;
        float WeightedSum;
        float TotalWeight;
    };
    std::vector<Blend> blends;
    for (const auto& state : states_) {
        // Skipping weights of 0 or less keeps TotalWeight above zero for the division below.
        if (!state->enabled_ || state->weight_ <= 0.0f || !state->clip_) continue;
        const float time = SampleTime(*state, nullptr);
        for (const auto& binding : state->clip_->Curves()) {
            const float value = binding.Curve.Evaluate(time);
            auto blend = std::find_if(blends.begin(), blends.end(), [&binding](const Blend& b) {
                return b.Binding->Property == binding.Property && b.Binding->Path == binding.Path;
            });
            // Contributions are gathered per path and property. Values 2 at weight 0.25 and 6 at
            // weight 0.75 sum to 5 over a total weight of 1, so 5 is written. Dividing by the
            // total means that a property driven by a single state gets its full value even at a
            // low weight.
            if (blend == blends.end()) {
                blends.push_back({&binding, value * state->weight_, state->weight_});
            } else {
                blend->WeightedSum += value * state->weight_;
                blend->TotalWeight += state->weight_;
            }
        }
    }
    Transform* root = GetTransform();
    if (!root) return;
    for (const Blend& blend : blends)
        if (Transform* target = FindAnimatedTransform(*root, blend.Binding->Path))
            WriteAnimatedProperty(*target, blend.Binding->Property, blend.WeightedSum / blend.TotalWeight);
}

void Animation::AdvanceFrame(float deltaTime) {
    if (!IsPlaying()) return;
    // States to stop are collected first, because StopState would clear their time and weight
    // before Sample has read them. One state can be listed twice, by its fade and by its end;
    // stopping it again changes nothing.
    std::vector<AnimationState*> finished;
    for (auto& state : states_) {
        if (!state->enabled_) continue;
        state->time_ += deltaTime * state->speed_;
        if (state->fading_) {
            state->weight_ =
                Mathf::MoveTowards(state->weight_, state->fadeTarget_, state->fadeRate_ * deltaTime);
            // The exact comparison relies on MoveTowards landing on the target itself, not just
            // near it.
            if (state->weight_ == state->fadeTarget_) {
                state->fading_ = false;
                if (state->stopWhenFaded_ && state->weight_ <= 0.0f) finished.push_back(state.get());
            }
        }
        bool ended = false;
        SampleTime(*state, &ended);
        if (ended) finished.push_back(state.get());
    }
    // The last frame of a state that ends still shows (its end pose).
    Sample();
    for (AnimationState* state : finished) StopState(*state);
}

void Animation::OnEnable() {
    AnimationSystem::Add(*this, *this);
}

void Animation::OnDisable() {
    AnimationSystem::Remove(*this);
}

}  // namespace Engine

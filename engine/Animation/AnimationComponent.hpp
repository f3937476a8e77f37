#pragma once
// The legacy animation component: named clips on the object's transforms,
// played one at a time or cross-faded.
//
//     auto* animation = gameObject->AddComponent<Engine::Animation>();
//     animation->AddClip(popClip);              // state "pop"
//     animation->Play("pop");                   // stops every other state
//     animation->CrossFade("idle", 0.3f);       // fades "idle" in, the others out
//
// Playing states advance on the frame loop by the scaled delta times their
// speed while the component is enabled and active (see AnimationSystem); the
// blended pose is written to the transforms each frame and at once by Play.
// A property animated by several playing states gets their weighted mean.
// Play and CrossFade do not rewind a state: its time goes on from where it is
// (a state that stopped was rewound to 0 when it stopped).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation/AnimationState.hpp"
#include "engine/Animation/AnimationSystem.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine {

class Animation : public Component, public IFrameAnimated {
public:
    Animation() = default;
    // Copies the states (their clips are shared) and the wrap mode.
    Animation(const Animation& other);
    ~Animation() override;

    // Adds a state named name for clip (replacing a state of that name).
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    // The same under the clip's own name.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of that name, or null.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    // Every state, in the order added.
    std::vector<AnimationState*> States() const;

    // The wrap mode of states whose own and clip's modes are Default.
    AnimationWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(AnimationWrapMode mode) { wrapMode_ = mode; }

    // Plays the state at full weight and stops every other one. False (with a
    // warning) when there is no state of that name.
    bool Play(std::string_view name);
    // Fades the state in to full weight and every other playing state out
    // over fadeLength seconds; the faded-out states stop. A length of 0 is Play.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;
    // Stopping rewinds.
    void Stop();
    void Stop(std::string_view name);
    // Writes the blended pose of the playing states now.
    void Sample();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvanceFrame(float deltaTime) override;
    AnimationState* Find(std::string_view name) const;
    // The clip time the state shows now, and whether a Once state has reached its end.
    float SampleTime(const AnimationState& state, bool* ended) const;
    AnimationWrapMode ResolvedWrapMode(const AnimationState& state) const;
    static void StopState(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> states_;
    AnimationWrapMode wrapMode_ = AnimationWrapMode::Default;
};

}  // namespace Engine

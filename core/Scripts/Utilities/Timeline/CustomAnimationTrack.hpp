#pragma once
// A track that starts a named state of a legacy animation component when its
// clip plays: the state's time, wrap mode and speed come from the clip; it is
// cross-faded in over 0.5 s or played at once, either way stopping the other
// states. A state already playing is left alone, so each clip starts its
// animation once. Bound to an Engine::Animation.
#include <string>

#include "engine/Animation/AnimationClip.hpp"
#include "engine/Timeline/PlayableAsset.hpp"
#include "engine/Timeline/PlayableBehaviour.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::Utilities {

class CustomAnimationBehaviour : public Engine::Timeline::PlayableBehaviour {
public:
    std::string animationName;
    float startTime = 0.0f;  // seconds
    Engine::AnimationWrapMode wrapMode = Engine::AnimationWrapMode::Default;
    bool crossFade = false;
    float speed = 1.0f;
};

class CustomAnimationClip : public Engine::Timeline::TemplatePlayableAsset<CustomAnimationBehaviour> {};

class CustomAnimationMixerBehaviour : public Engine::Timeline::PlayableBehaviour {
public:
    void ProcessFrame(Engine::Timeline::Playable playable, const Engine::Timeline::FrameData& info,
                      Engine::Object* playerData) override;
};

class CustomAnimationTrack : public Engine::Timeline::TrackAsset {
public:
    Engine::Timeline::Playable CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                Engine::GameObject* owner, int inputCount) override;
};

}  // namespace Tarnwell::Scripts::Utilities

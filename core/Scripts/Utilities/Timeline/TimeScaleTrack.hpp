#pragma once
// A track that sets the engine's global time scale while its clip plays. The
// scale in force when the clip started is put back when the clip's behaviour
// is paused (the clip ends, or the player pauses or stops), so a game that
// runs slowed or sped up keeps its own scale after the clip. The track binds
// nothing.
#include "engine/Timeline/PlayableAsset.hpp"
#include "engine/Timeline/PlayableBehaviour.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::Utilities {

class TimeScaleBehaviour : public Engine::Timeline::PlayableBehaviour {
public:
    float timeScale = 1.0f;

    void OnBehaviourPlay(Engine::Timeline::Playable playable,
                         const Engine::Timeline::FrameData& info) override;
    void ProcessFrame(Engine::Timeline::Playable playable, const Engine::Timeline::FrameData& info,
                      Engine::Object* playerData) override;
    void OnBehaviourPause(Engine::Timeline::Playable playable,
                          const Engine::Timeline::FrameData& info) override;

private:
    bool holdsScale_ = false;
    float previousScale_ = 1.0f;
};

class TimeScaleClip : public Engine::Timeline::TemplatePlayableAsset<TimeScaleBehaviour> {};

class TimeScaleMixerBehaviour : public Engine::Timeline::PlayableBehaviour {};

class TimeScaleTrack : public Engine::Timeline::TrackAsset {
public:
    Engine::Timeline::Playable CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                Engine::GameObject* owner, int inputCount) override;
};

}  // namespace Tarnwell::Scripts::Utilities

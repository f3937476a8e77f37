#pragma once
// A track of named marker clips: jump targets found by their display names
// and start times (DirectorExtensions::Play and JumpTo with a track name). Its
// clips have no effect while they play. Not to be confused with the engine's
// Engine::Timeline::MarkerTrack, which holds point markers.
#include "engine/Timeline/PlayableAsset.hpp"
#include "engine/Timeline/PlayableBehaviour.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::Utilities {

class MarkerBehaviour : public Engine::Timeline::PlayableBehaviour {};

class MarkerClip : public Engine::Timeline::TemplatePlayableAsset<MarkerBehaviour> {};

class MarkerMixerBehaviour : public Engine::Timeline::PlayableBehaviour {};

class MarkerTrack : public Engine::Timeline::TrackAsset {
public:
    Engine::Timeline::Playable CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                Engine::GameObject* owner, int inputCount) override {
        (void)owner;
        return Engine::Timeline::ScriptPlayable<MarkerMixerBehaviour>::Create(graph, inputCount);
    }
};

}  // namespace Tarnwell::Scripts::Utilities

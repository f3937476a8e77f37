#pragma once
// A track that counts a whole number into a world-space text while its clip
// plays: each frame the text shows `format` with
// startValue + (endValue - startValue) * progress rounded to the nearest
// integer (midpoints to even). Bound to an Engine::UI::WorldText; bound to
// anything else it changes nothing.
#include <string>

#include "core/Scripts/Utilities/Timeline/TimelineCurve.hpp"
#include "engine/Timeline/PlayableAsset.hpp"
#include "engine/Timeline/PlayableBehaviour.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::Utilities {

class MeshTextCounterBehaviour : public Engine::Timeline::PlayableBehaviour {
public:
    int startValue = 0;
    int endValue = 0;
    TimelineCurve curveType = TimelineCurve::Linear;
    float curve = 0.0f;
    std::string format = "{0}";

    void ProcessFrame(Engine::Timeline::Playable playable, const Engine::Timeline::FrameData& info,
                      Engine::Object* playerData) override;
};

class MeshTextCounterClip : public Engine::Timeline::TemplatePlayableAsset<MeshTextCounterBehaviour> {};

class MeshTextCounterMixerBehaviour : public Engine::Timeline::PlayableBehaviour {};

class MeshTextCounterTrack : public Engine::Timeline::TrackAsset {
public:
    Engine::Timeline::Playable CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                Engine::GameObject* owner, int inputCount) override;
};

}  // namespace Tarnwell::Scripts::Utilities

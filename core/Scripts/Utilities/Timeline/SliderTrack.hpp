#pragma once
// A track that moves a UI slider while its clip plays: each frame the slider's
// value := startValue + (endValue - startValue) * progress, with progress the
// clip time over its duration (or the fixed `curve`). Bound to an
// Engine::UI::Slider; bound to anything else it changes nothing.
#include "core/Scripts/Utilities/Timeline/TimelineCurve.hpp"
#include "engine/Timeline/PlayableAsset.hpp"
#include "engine/Timeline/PlayableBehaviour.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::Utilities {

class SliderBehaviour : public Engine::Timeline::PlayableBehaviour {
public:
    float startValue = 0.0f;
    float endValue = 0.0f;
    TimelineCurve curveType = TimelineCurve::Linear;
    float curve = 0.0f;

    void SetStartValue(float value) { startValue = value; }
    void SetEndValue(float value) { endValue = value; }

    void ProcessFrame(Engine::Timeline::Playable playable, const Engine::Timeline::FrameData& info,
                      Engine::Object* playerData) override;
};

class SliderClip : public Engine::Timeline::TemplatePlayableAsset<SliderBehaviour> {};

class SliderMixerBehaviour : public Engine::Timeline::PlayableBehaviour {};

class SliderTrack : public Engine::Timeline::TrackAsset {
public:
    Engine::Timeline::Playable CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                Engine::GameObject* owner, int inputCount) override;
};

}  // namespace Tarnwell::Scripts::Utilities

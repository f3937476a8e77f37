/*
 * Sets the bound slider to a value between two bounds whenever a frame of the clip is processed; a
 * binding that is null or no slider is skipped.
 */
#include "core/Scripts/Utilities/Timeline/SliderTrack.hpp"

#include "engine/Timeline/PlayableGraph.hpp"
#include "engine/UI/Slider.hpp"

namespace Tarnwell::Scripts::Utilities {

void SliderBehaviour::ProcessFrame(Engine::Timeline::Playable playable, const Engine::Timeline::FrameData&,
                                   Engine::Object* playerData) {
    auto* slider = dynamic_cast<Engine::UI::Slider*>(playerData);
    if (slider == nullptr) return;
    const float progress = TimelineProgress::Slider(curveType, curve, playable);
    // From 80 down to 20 at progress 0.25 this gives 65; the value is not rounded.
    slider->SetValue(startValue + (endValue - startValue) * progress);
}

Engine::Timeline::Playable SliderTrack::CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                         Engine::GameObject*, int inputCount) {
    return Engine::Timeline::ScriptPlayable<SliderMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace Tarnwell::Scripts::Utilities

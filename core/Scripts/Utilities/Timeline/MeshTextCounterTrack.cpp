/*
 * Writes a whole number between two bounds into the bound text whenever a frame of the clip is
 * processed, with the curve settings shaping the progress.
 */
#include "core/Scripts/Utilities/Timeline/MeshTextCounterTrack.hpp"

#include "engine/Text/Arithmetic.hpp"
#include "engine/Text/CompositeFormat.hpp"
#include "engine/Timeline/PlayableGraph.hpp"
#include "engine/UI/WorldText.hpp"

namespace Tarnwell::Scripts::Utilities {

void MeshTextCounterBehaviour::ProcessFrame(Engine::Timeline::Playable playable,
                                            const Engine::Timeline::FrameData&, Engine::Object* playerData) {
    // The cast also gives null for a null binding, so an unbound track is skipped too.
    auto* text = dynamic_cast<Engine::UI::WorldText*>(playerData);
    if (text == nullptr) return;
    const float progress = TimelineProgress::Counter(curveType, curve, playable);
    // From 10 to 20 at progress 0.25 this gives 12.5, which is shown as 12 because midpoints round
    // to even.
    const float value = static_cast<float>(startValue) + static_cast<float>(endValue - startValue) * progress;
    text->SetText(
        Engine::CompositeFormat::Format(format, Engine::Numbers::RoundHalfEvenTo<std::int32_t>(value)));
}

Engine::Timeline::Playable MeshTextCounterTrack::CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                                  Engine::GameObject*, int inputCount) {
    return Engine::Timeline::ScriptPlayable<MeshTextCounterMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace Tarnwell::Scripts::Utilities

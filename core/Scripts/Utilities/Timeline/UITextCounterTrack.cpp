/*
 * Writes an interpolated, rounded number into the bound UI text on each processed frame, then
 * passes the same number to the listeners.
 */
#include "core/Scripts/Utilities/Timeline/UITextCounterTrack.hpp"

#include "engine/Text/Arithmetic.hpp"
#include "engine/Text/CompositeFormat.hpp"
#include "engine/Timeline/PlayableGraph.hpp"
#include "engine/UI/Text.hpp"

namespace Tarnwell::Scripts::Utilities {

void TextCounterEvent::Invoke(float value) const {
    // Iterating over a copy lets a listener add or clear listeners during the call without
    // invalidating the loop; such changes count from the next Invoke.
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot)
        if (listener) listener(value);
}

void UITextCounterBehaviour::ProcessFrame(Engine::Timeline::Playable playable,
                                          const Engine::Timeline::FrameData&, Engine::Object* playerData) {
    auto* text = dynamic_cast<Engine::UI::Text*>(playerData);
    if (text == nullptr) return;
    const float progress = TimelineProgress::Counter(curveType, curve, playable);
    const float raw = startValue + (endValue - startValue) * progress;
    // Rounding happens before both uses, so text and listeners agree: from 0 to 100 at progress
    // 0.123456, raw is 12.3456 and both get 12.346.
    const auto value = static_cast<float>(Engine::Numbers::RoundHalfEven(static_cast<double>(raw), 3));
    text->SetText(Engine::CompositeFormat::Format(format, value));
    if (onUpdate) onUpdate->Invoke(value);
}

Engine::Timeline::Playable UITextCounterTrack::CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                                Engine::GameObject*, int inputCount) {
    return Engine::Timeline::ScriptPlayable<UITextCounterMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace Tarnwell::Scripts::Utilities

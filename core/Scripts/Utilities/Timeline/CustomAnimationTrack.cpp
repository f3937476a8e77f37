/*
 * Starts legacy animation states from timeline clips. The track creates a mixer with one input per
 * clip, and on each processed frame the mixer looks for inputs with weight and starts the state
 * each one names. It keeps no state of its own: whether a clip has started is read from the
 * animation component.
 */
#include "core/Scripts/Utilities/Timeline/CustomAnimationTrack.hpp"

#include "engine/Animation/AnimationComponent.hpp"
#include "engine/Timeline/PlayableGraph.hpp"

namespace Tarnwell::Scripts::Utilities {

void CustomAnimationMixerBehaviour::ProcessFrame(Engine::Timeline::Playable playable,
                                                 const Engine::Timeline::FrameData&,
                                                 Engine::Object* playerData) {
    auto* animation = dynamic_cast<Engine::Animation*>(playerData);
    // Null when the bound object is missing or of another type; the frame then does nothing.
    if (animation == nullptr) return;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) <= 0.0f) continue;
        const auto* clip = playable.GetInputBehaviour<CustomAnimationBehaviour>(i);
        if (clip == nullptr) continue;
        animation->SetEnabled(true);
        for (Engine::AnimationState* state : animation->States()) {
            // Without the playing test, every frame would send the state back to startTime.
            if (state->Name() != clip->animationName || animation->IsPlaying(state->Name())) continue;
            state->SetTime(clip->startTime);
            state->SetWrapMode(clip->wrapMode);
            if (clip->crossFade)
                animation->CrossFade(clip->animationName, 0.5f);
            else
                animation->Play(clip->animationName);
            state->SetSpeed(clip->speed);
        }
    }
}

Engine::Timeline::Playable CustomAnimationTrack::CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                                  Engine::GameObject*, int inputCount) {
    return Engine::Timeline::ScriptPlayable<CustomAnimationMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace Tarnwell::Scripts::Utilities

/*
 * Turns the clips of a time machine track into jumps of the director's time. CreateTrackMixer
 * walks the clips once, relabels them and stores the marker start times in the mixer;
 * CreatePlayable gives each playing node its clip's values; the mixer's ProcessFrame then reads
 * those nodes and moves the director. The marker table is filled only when the mixer is made, so a
 * marker moved or renamed later has no effect until a new mixer is created.
 */
#include "core/Scripts/Utilities/Timeline/TimeMachineTrack.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Text/NumberFormat.hpp"
#include "engine/Timeline/PlayableGraph.hpp"

namespace Tarnwell::Scripts::Utilities {

Engine::Timeline::Playable TimeMachineClip::CreatePlayable(Engine::Timeline::PlayableGraph& graph,
                                                           Engine::GameObject* owner) {
    Engine::Timeline::Playable node = TemplatePlayableAsset::CreatePlayable(graph, owner);
    // The base class builds the node from the template, so the clip's own fields must be copied in
    // afterwards. The mixer's ProcessFrame reads only this behaviour, not the clip asset.
    if (auto* behaviour = node.GetBehaviour<TimeMachineBehaviour>()) {
        behaviour->action = action;
        behaviour->condition = condition;
        behaviour->markerToJumpTo = markerToJumpTo;
        behaviour->markerLabel = markerLabel;
        behaviour->timeToJumpTo = timeToJumpTo;
    }
    return node;
}

void TimeMachineMixerBehaviour::ProcessFrame(Engine::Timeline::Playable playable,
                                             const Engine::Timeline::FrameData&, Engine::Object*) {
    if (!Engine::Application::IsPlaying()) return;
    Engine::Timeline::PlayableGraph* graph = playable.GetGraph();
    Engine::Timeline::PlayableDirector* owner = graph ? graph->GetDirector() : nullptr;
    if (owner == nullptr) return;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        // An input without weight does not contribute at the current time; without this skip,
        // jumps elsewhere on the track would fire too.
        if (playable.GetInputWeight(i) <= 0.0f) continue;
        auto* clip = playable.GetInputBehaviour<TimeMachineBehaviour>(i);
        if (clip == nullptr || clip->clipExecuted || !clip->ConditionMet()) continue;
        switch (clip->action) {
            case TimeMachineAction::JumpToTime:
                owner->SetTime(clip->timeToJumpTo);
                // The flag stays down so that a loop can repeat: with a marker at 4 s and a jump
                // at 10 s, the clip has to be ready again when the time next reaches 10.
                clip->clipExecuted = false;
                break;
            case TimeMachineAction::JumpToMarker: {
                const auto found = markerClips.find(clip->markerToJumpTo);
                if (found == markerClips.end()) {
                    Engine::Console::LogError("Time machine marker " + clip->markerToJumpTo +
                                              " not found on " + owner->Name());
                    break;
                }
                owner->SetTime(found->second);
                clip->clipExecuted = false;
                break;
            }
            case TimeMachineAction::Pause:
                // Raising the flag makes the check above pass over this clip on later frames; the
                // director's time is left alone.
                clip->clipExecuted = true;
                break;
            case TimeMachineAction::Marker:
                break;
        }
    }
}

Engine::Timeline::Playable TimeMachineTrack::CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                              Engine::GameObject*, int inputCount) {
    Engine::Timeline::Playable mixer =
        Engine::Timeline::ScriptPlayable<TimeMachineMixerBehaviour>::Create(graph, inputCount);
    auto* behaviour = mixer.GetBehaviour<TimeMachineMixerBehaviour>();
    behaviour->markerClips.clear();
    behaviour->director = Engine::Ref<Engine::Timeline::PlayableDirector>(graph.GetDirector());
    for (Engine::Timeline::TimelineClip* clip : GetClips()) {
        auto* asset = clip->AssetAs<TimeMachineClip>();
        if (asset == nullptr) {
            Engine::Console::LogError("Time machine track " + Name() +
                                      " holds a clip of another kind: " + clip->DisplayName());
            continue;
        }
        switch (asset->action) {
            case TimeMachineAction::Marker:
                clip->SetDisplayName("\u25CF " + asset->markerLabel);
                // try_emplace keeps an existing entry: if GetClips yields "idle" at 4 s and then
                // "idle" at 9 s, jumps go to 4.
                behaviour->markerClips.try_emplace(asset->markerLabel, clip->Start());
                break;
            case TimeMachineAction::JumpToTime:
                clip->SetDisplayName("\u21A9 " + Engine::Numbers::ToText(asset->timeToJumpTo));
                break;
            case TimeMachineAction::JumpToMarker:
                clip->SetDisplayName("\u21A9\uFE0E  " + asset->markerToJumpTo);
                break;
            case TimeMachineAction::Pause:
                clip->SetDisplayName("||");
                break;
        }
    }
    return mixer;
}

}  // namespace Tarnwell::Scripts::Utilities

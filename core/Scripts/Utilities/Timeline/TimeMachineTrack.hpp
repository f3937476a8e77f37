#pragma once
// A track that makes its timeline jump. Its clips name marker points, jump to
// a time or to a named marker while their condition holds, or flag a pause
// point, so a section can loop until the condition is released:
//
//     auto& track = timeline->CreateTrack<TimeMachineTrack>("Loop");
//     auto* mark = track.CreateClip<TimeMachineClip>(4.0, 0.1).AssetAs<TimeMachineClip>();
//     mark->action = TimeMachineAction::Marker;
//     mark->markerLabel = "idle";
//     auto* jump = track.CreateClip<TimeMachineClip>(10.0, 0.1).AssetAs<TimeMachineClip>();
//     jump->action = TimeMachineAction::JumpToMarker;
//     jump->markerToJumpTo = "idle";          // loops 4 s..10 s while Always
//
// When the mixer is made, each clip is relabelled by its action ("● label",
// "↩ time", "↩︎  marker", "||"), which is the name DirectorExtensions finds
// marker clips by. Jumps run only while the application plays.
#include <cstdint>
#include <map>
#include <string>

#include "engine/Scene/Ref.hpp"
#include "engine/Timeline/PlayableAsset.hpp"
#include "engine/Timeline/PlayableBehaviour.hpp"
#include "engine/Timeline/PlayableDirector.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::Utilities {

enum class TimeMachineAction : std::uint8_t { Marker = 0, JumpToTime = 1, JumpToMarker = 2, Pause = 3 };

enum class Condition : std::uint8_t { Always = 0, Never = 1 };

class TimeMachineBehaviour : public Engine::Timeline::PlayableBehaviour {
public:
    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0.0f;  // seconds
    bool clipExecuted = false;

    bool ConditionMet() const { return condition == Condition::Always; }
};

// The clip's own values win over its template's in every playing copy.
class TimeMachineClip : public Engine::Timeline::TemplatePlayableAsset<TimeMachineBehaviour> {
public:
    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0.0f;

    Engine::Timeline::Playable CreatePlayable(Engine::Timeline::PlayableGraph& graph,
                                              Engine::GameObject* owner) override;
};

class TimeMachineMixerBehaviour : public Engine::Timeline::PlayableBehaviour {
public:
    // Marker label -> start time of the first marker clip with that label.
    std::map<std::string, double> markerClips;
    Engine::Ref<Engine::Timeline::PlayableDirector> director;

    void ProcessFrame(Engine::Timeline::Playable playable, const Engine::Timeline::FrameData& info,
                      Engine::Object* playerData) override;
};

class TimeMachineTrack : public Engine::Timeline::TrackAsset {
public:
    Engine::Timeline::Playable CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                Engine::GameObject* owner, int inputCount) override;
};

}  // namespace Tarnwell::Scripts::Utilities

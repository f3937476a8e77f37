#pragma once
// A track that calls a named method on a component of the scene object bound
// to it when each of its clips starts:
//
//     auto& track = timeline->CreateTrack<TimelineEventTrack>("Events");
//     auto* clip = track.CreateClip<TimelineEventClip>(1.0, 0.5).AssetAs<TimelineEventClip>();
//     clip->Template.HandlerKey = "Game.UI.Counter.SetAmount";   // full type name . method
//     clip->Template.IsMethodWithParam = true;
//     clip->Template.ArgValue = "5";
//     director->SetGenericBinding(&track, counterObject);       // a GameObject
//
// The method must be in the engine's invocation table (EventInvocationInfo.hpp);
// a key naming anything else is logged as an error and nothing is called. The
// key "none" (any letter case) or an empty key calls nothing.
#include <memory>
#include <optional>
#include <string>

#include "core/Scripts/Utilities/Timeline/EventInvocationInfo.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Timeline/PlayableAsset.hpp"
#include "engine/Timeline/PlayableBehaviour.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::Utilities {

class TimelineEventBehaviour : public Engine::Timeline::PlayableBehaviour {
public:
    std::string HandlerKey = "none";
    bool IsMethodWithParam = false;
    bool InvokeEventsInEditMode = false;
    Engine::Ref<Engine::GameObject> TargetObject;
    std::string ArgValue;
    std::shared_ptr<EventInvocationInfo> invocationInfo;  // the resolved call, kept between plays

    void OnBehaviourPlay(Engine::Timeline::Playable playable,
                         const Engine::Timeline::FrameData& info) override;

    // The call for HandlerKey: the cached one when it was made for this key,
    // else a new one; null when nothing is to be called. Throws
    // InvalidOperationException for a malformed key, a missing target or a
    // missing component.
    std::shared_ptr<EventInvocationInfo> ResolveInvocation(bool enabled) const;
};

class TimelineEventClip : public Engine::Timeline::TemplatePlayableAsset<TimelineEventBehaviour> {
public:
    Engine::GameObject* TrackTargetObject() const { return trackTargetObject_.Get(); }
    void SetTrackTargetObject(Engine::GameObject* target) { trackTargetObject_ = target; }

    Engine::Timeline::Playable CreatePlayable(Engine::Timeline::PlayableGraph& graph,
                                              Engine::GameObject* owner) override;

private:
    Engine::Ref<Engine::GameObject> trackTargetObject_;
};

class TimelineEventMixerBehaviour : public Engine::Timeline::PlayableBehaviour {};

class TimelineEventTrack : public Engine::Timeline::TrackAsset {
public:
    Engine::Timeline::Playable CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                Engine::GameObject* owner, int inputCount) override;
};

}  // namespace Tarnwell::Scripts::Utilities

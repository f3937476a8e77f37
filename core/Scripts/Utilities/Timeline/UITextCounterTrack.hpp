#pragma once
// A track that counts a number into a UI text while its clip plays:
//
//     auto& track = timeline->CreateTrack<UITextCounterTrack>("Score");
//     auto& clip = track.CreateClip<UITextCounterClip>(0.0, 2.0);
//     clip.AssetAs<UITextCounterClip>()->Template.endValue = 100;
//     director->SetGenericBinding(&track, scoreText);   // an Engine::UI::Text
//
// Each frame of the clip the text shows `format` with the value
// startValue + (endValue - startValue) * progress, rounded to 3 decimals
// (midpoints to even), and `onUpdate` (when set) receives the value. A track
// bound to anything but a UI text changes nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Timeline/TimelineCurve.hpp"
#include "engine/Timeline/PlayableAsset.hpp"
#include "engine/Timeline/PlayableBehaviour.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::Utilities {

// An event with one float argument, wired in the timeline asset. Shared by the
// template and every playing copy made from it.
class TextCounterEvent {
public:
    void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(float value) const;

private:
    std::vector<std::function<void(float)>> listeners_;
};

class UITextCounterBehaviour : public Engine::Timeline::PlayableBehaviour {
public:
    float startValue = 0.0f;
    float endValue = 0.0f;
    TimelineCurve curveType = TimelineCurve::Linear;
    float curve = 0.0f;
    std::string format = "{0}";
    std::shared_ptr<TextCounterEvent> onUpdate;  // null: not set

    void ProcessFrame(Engine::Timeline::Playable playable, const Engine::Timeline::FrameData& info,
                      Engine::Object* playerData) override;
};

// Its `Template` holds the authored values (the clip's `template`).
class UITextCounterClip : public Engine::Timeline::TemplatePlayableAsset<UITextCounterBehaviour> {};

class UITextCounterMixerBehaviour : public Engine::Timeline::PlayableBehaviour {};

class UITextCounterTrack : public Engine::Timeline::TrackAsset {
public:
    Engine::Timeline::Playable CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                Engine::GameObject* owner, int inputCount) override;
};

}  // namespace Tarnwell::Scripts::Utilities

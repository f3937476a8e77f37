/*
 * Overrides the global time scale during a clip and restores it afterwards. The scale is saved
 * once, on play or on the first processed frame, and holdsScale_ records that a saved value is
 * waiting to be put back.
 */
#include "core/Scripts/Utilities/Timeline/TimeScaleTrack.hpp"

#include "engine/FrameLoop/Time.hpp"
#include "engine/Timeline/PlayableGraph.hpp"

namespace Tarnwell::Scripts::Utilities {

void TimeScaleBehaviour::OnBehaviourPlay(Engine::Timeline::Playable, const Engine::Timeline::FrameData&) {
    // A second play without a pause between must not save again, or the clip's own scale would
    // replace the game's: with 0.5 saved and 2 applied, it would restore 2.
    if (holdsScale_) return;
    previousScale_ = Engine::Time::TimeScale();
    holdsScale_ = true;
}

void TimeScaleBehaviour::ProcessFrame(Engine::Timeline::Playable, const Engine::Timeline::FrameData&,
                                      Engine::Object*) {
    if (!holdsScale_) {
        previousScale_ = Engine::Time::TimeScale();
        holdsScale_ = true;
    }
    Engine::Time::SetTimeScale(timeScale);
}

void TimeScaleBehaviour::OnBehaviourPause(Engine::Timeline::Playable, const Engine::Timeline::FrameData&) {
    if (!holdsScale_) return;
    holdsScale_ = false;
    Engine::Time::SetTimeScale(previousScale_);
}

Engine::Timeline::Playable TimeScaleTrack::CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                            Engine::GameObject*, int inputCount) {
    return Engine::Timeline::ScriptPlayable<TimeScaleMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace Tarnwell::Scripts::Utilities

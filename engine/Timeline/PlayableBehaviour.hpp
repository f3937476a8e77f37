#pragma once
// The behaviour base of clip and mixer nodes. A clip's behaviour is a copy of
// the template stored in its clip asset, made when the director builds its
// graph (Play or Evaluate on a director without one), so every playing
// instance works on its own values; it lives until the graph is torn down
// (Stop, a new asset, the director disabled).
//
// Calls, all on the main thread, inside the director's evaluation:
// - OnGraphStart: once, after the whole graph has been built.
// - OnBehaviourPlay: a clip becomes active (the evaluated time enters
//   [start, start + duration)), or the director plays again after a pause
//   while the clip is active. A mixer plays with the first evaluation of its
//   unmuted track.
// - ProcessFrame: every evaluation while the node plays, clips of a track
//   before its mixer. `playerData` is the object bound to the track on the
//   director (GetGenericBinding): null when unbound or destroyed; cast it to
//   the kind you drive and do nothing when it is another kind.
// - OnBehaviourPause: a clip becomes inactive (its end reached, the time moved
//   out of it, its track muted), or the director pauses or stops.
// - OnGraphStop: once, when the graph is torn down, after the pauses.
// An exception thrown by a call is written to the console as unhandled; the
// evaluation goes on with the next node.
#include "engine/Scene/Object.hpp"
#include "engine/Timeline/FrameData.hpp"
#include "engine/Timeline/Playable.hpp"

namespace Engine::Timeline {

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnGraphStart(Playable playable) { (void)playable; }
    virtual void OnGraphStop(Playable playable) { (void)playable; }
    virtual void OnBehaviourPlay(Playable playable, const FrameData& info) {
        (void)playable;
        (void)info;
    }
    virtual void OnBehaviourPause(Playable playable, const FrameData& info) {
        (void)playable;
        (void)info;
    }
    virtual void ProcessFrame(Playable playable, const FrameData& info, Object* playerData) {
        (void)playable;
        (void)info;
        (void)playerData;
    }

protected:
    PlayableBehaviour() = default;
    PlayableBehaviour(const PlayableBehaviour&) = default;
    PlayableBehaviour& operator=(const PlayableBehaviour&) = default;
};

}  // namespace Engine::Timeline

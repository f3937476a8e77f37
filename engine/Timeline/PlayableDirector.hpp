#pragma once
// The timeline player: a component that plays a TimelineAsset on the frame
// loop and drives the scene objects bound to its tracks.
//
//     auto* director = gameObject->AddComponent<Engine::Timeline::PlayableDirector>();
//     director->SetAsset(timeline);
//     director->SetGenericBinding(&counterTrack, levelText);
//     director->Stopped().Add([](PlayableDirector& d) { ... });
//     director->Play();
//
// Time. Playing in game-time mode, the director moves in the Timelines phase
// of each frame by the scaled frame delta (Engine::Time::DeltaTime) and
// evaluates its graph at the new time. The first frame after Play (a start or
// a resume after Pause) evaluates the current time without moving (a delta of
// 0). In manual mode it never moves by itself: SetTime stores a time and
// Evaluate applies it. Evaluate applies the current time at once, in any
// state, building the graph when there is none. A director that is not
// active and enabled does not move; disabling it stops it.
//
// The end. When the time reaches Duration():
// - DirectorWrapMode::None (the default): the end is evaluated, the time goes
//   back to 0 and the director stops (Stopped is raised), so a later Play
//   starts from the beginning;
// - Hold: the time stays at the end and the director goes on playing;
// - Loop: the time wraps to the start and playing goes on.
// Stop ends playing where the time is (it does not rewind), tears the graph
// down and raises Stopped when the director was playing or paused.
//
// Markers. A marker is reported (MarkerReached) when playback moves the time
// past it: on each game-time frame, the markers in (previous time, new time],
// the start time included on the first frame after Play from stopped; a loop
// reports the rest of the pass, then the new pass from 0. In game-time mode
// SetTime is a jump: markers between the old and the new time are skipped,
// and a marker exactly at the new time is reported when playback goes on
// from there; an explicit Evaluate reports none. In manual mode Evaluate
// reports the markers the time has moved past since the previous evaluation
// (forward only: after a move back the pass starts anew at the new time).
// Each marker is reported once per pass; markers of muted tracks are not.
//
// Identity: InstanceId() is unique in the run and serves as a map key, as
// does a Ref<PlayableDirector>.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Rx/Subject.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Timeline/Marker.hpp"
#include "engine/Timeline/PlayableGraph.hpp"
#include "engine/Timeline/TimelineAsset.hpp"

namespace Engine::Timeline {

enum class DirectorUpdateMode : std::uint8_t {
    GameTime,  // moves by the scaled frame delta while playing
    Manual,    // moves only when its time is set; Evaluate applies it
};

enum class DirectorWrapMode : std::uint8_t { Hold, Loop, None };

enum class PlayState : std::uint8_t { Stopped, Playing, Paused };

class PlayableDirector : public Component {
public:
    PlayableDirector();
    // Copies the asset, time, modes, play-on-awake flag and bindings; the copy
    // is stopped, without graph or event handlers.
    PlayableDirector(const PlayableDirector& other);
    ~PlayableDirector() override;

    // The timeline played (may be null: Play and Evaluate then do nothing).
    const std::shared_ptr<TimelineAsset>& Asset() const { return asset_; }
    // A different asset stops the director first.
    void SetAsset(std::shared_ptr<TimelineAsset> asset);

    // Seconds on the timeline (non-finite values are stored as 0).
    double Time() const { return time_; }
    void SetTime(double seconds);
    // The asset's duration (0 without asset).
    double Duration() const;
    PlayState State() const { return state_; }

    // Plays from the current time (resumes after Pause). Nothing without asset.
    void Play();
    // Keeps the time and the graph; the active clips are paused.
    void Pause();
    // See the notes above.
    void Stop();
    // Applies the current time now (see the notes above).
    void Evaluate();

    // Play at start (on the frame after the component first becomes enabled)
    // and again on every later enable. Default false.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    DirectorUpdateMode TimeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
    DirectorWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(DirectorWrapMode mode) { wrapMode_ = mode; }

    // The scene object bound to a track (null when none or destroyed).
    Object* GetGenericBinding(const TrackAsset* track) const;
    // Binds value to track (null clears the binding).
    void SetGenericBinding(const TrackAsset* track, Object* value);

    // Raised by Stop and at the end (wrap None), with this director.
    Rx::Subject<PlayableDirector&>& Stopped() { return stopped_; }
    Rx::Subject<PlayableDirector&, const Marker&>& MarkerReached() { return markerReached_; }

    // The live graph, or null.
    PlayableGraph* Graph() const { return graph_.get(); }
    // "<object name> (PlayableDirector)"
    std::string ToString() const;

    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DirectorSystem;

    struct MarkerWindow {
        double From;
        bool Inclusive;
        double To;
    };

    // One frame of the frame loop.
    void Tick(double deltaTime);
    bool EnsureGraph();
    void RunEvaluation(double time, double delta, EvaluationType type, bool passMarkers,
                       const MarkerWindow* earlierPass = nullptr);
    void ReportMarkers(const std::shared_ptr<PlayableGraph>& graph, const TimelineAsset& asset,
                       const MarkerWindow& window);

    std::shared_ptr<TimelineAsset> asset_;
    std::shared_ptr<PlayableGraph> graph_;
    std::unordered_map<std::uint64_t, Ref<Object>> bindings_;
    Rx::Subject<PlayableDirector&> stopped_;
    Rx::Subject<PlayableDirector&, const Marker&> markerReached_;
    double time_ = 0.0;
    double lastEvaluated_ = 0.0;
    double markerCursor_ = 0.0;
    bool markerCursorInclusive_ = true;
    PlayState state_ = PlayState::Stopped;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    bool playOnAwake_ = false;
    bool pendingStart_ = false;  // the next frame evaluates without moving
    bool startedOnce_ = false;
    int evaluating_ = 0;
};

}  // namespace Engine::Timeline

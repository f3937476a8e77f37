/*
 * Moves a timeline clock, evaluates the graph at the resulting time and then reports the markers
 * the move passed. Tick and Evaluate both go through RunEvaluation, which advances the marker
 * cursor before behaviours run and hands the passed window to ReportMarkers afterwards. Behaviours
 * and handlers may call back into the director, so the code holds local shared pointers and looks
 * at the state again after such calls. evaluating_ blocks a nested evaluation while the graph
 * runs.
 */
#include "engine/Timeline/PlayableDirector.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/Timeline/DirectorSystem.hpp"

namespace Engine::Timeline {
namespace {

struct ReachedMarker {
    double Time;
    const Marker* Item;
};

// Appends matches in track order, not time order; the caller sorts. With from 2 and to 5, a marker
// at 2 counts only when inclusive is set, while one at 5 counts either way.
void CollectMarkers(const std::vector<TrackAsset*>& tracks, double from, bool inclusive, double to,
                    std::vector<ReachedMarker>& out) {
    for (TrackAsset* track : tracks) {
        // Skipping a muted group skips its children too, because the recursion below is not
        // reached.
        if (track->IsMutedInHierarchy()) continue;
        for (Marker* marker : track->GetMarkers()) {
            const double t = marker->Time();
            if ((inclusive ? t >= from : t > from) && t <= to) out.push_back({t, marker});
        }
        if (auto* group = dynamic_cast<GroupTrack*>(track))
            CollectMarkers(group->GetChildTracks(), from, inclusive, to, out);
    }
}

}  // namespace

PlayableDirector::PlayableDirector() = default;

// Both cursors restart at the copied time, and the inclusive flag keeps its default of true, so a
// marker exactly at that time can still be reported by the copy.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Component(other),
      asset_(other.asset_),
      bindings_(other.bindings_),
      time_(other.time_),
      lastEvaluated_(other.time_),
      markerCursor_(other.time_),
      updateMode_(other.updateMode_),
      wrapMode_(other.wrapMode_),
      playOnAwake_(other.playOnAwake_) {}

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::SetAsset(std::shared_ptr<TimelineAsset> asset) {
    if (asset == asset_) return;
    // Evaluate can leave a graph on a stopped director, so the state alone does not tell whether
    // something built from the old asset must go.
    if (graph_ || state_ != PlayState::Stopped) Stop();
    asset_ = std::move(asset);
}

void PlayableDirector::SetTime(double seconds) {
    time_ = std::isfinite(seconds) ? seconds : 0.0;
    // In manual mode the cursor stays where it was: after an evaluation at 1, setting the time to
    // 3 lets the next Evaluate report the markers in (1, 3].
    if (updateMode_ == DirectorUpdateMode::GameTime) {
        // A jump: the markers in between are skipped.
        markerCursor_ = time_;
        markerCursorInclusive_ = true;
    }
}

double PlayableDirector::Duration() const {
    return asset_ ? asset_->Duration() : 0.0;
}

bool PlayableDirector::EnsureGraph() {
    if (graph_) return true;
    if (!asset_) return false;
    graph_ = PlayableGraph::Build(*this, asset_);
    lastEvaluated_ = time_;
    markerCursor_ = time_;
    markerCursorInclusive_ = true;
    // OnGraphStart may stop the director and so clear graph_. The local pointer keeps the graph
    // alive through that call, and the result tells the caller whether a graph is left.
    auto graph = graph_;
    graph->StartGraph();
    return graph_ != nullptr;
}

void PlayableDirector::Play() {
    if (!asset_ || state_ == PlayState::Playing) return;
    const bool fromStopped = state_ == PlayState::Stopped;
    if (!EnsureGraph()) return;
    // A resume keeps the cursor, so a marker already reported at the pause time is not reported
    // again.
    if (fromStopped) {
        markerCursor_ = time_;
        markerCursorInclusive_ = true;
    }
    state_ = PlayState::Playing;
    pendingStart_ = true;
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    pendingStart_ = false;
    if (auto graph = graph_) graph->PauseAll();
}

void PlayableDirector::Stop() {
    const bool wasActive = state_ != PlayState::Stopped;
    state_ = PlayState::Stopped;
    pendingStart_ = false;
    // graph_ is emptied before the teardown calls run, so a Stop made from one of them finds
    // neither a graph to destroy nor an active state, and Stopped is not raised twice.
    if (auto graph = std::move(graph_)) {
        graph_.reset();
        graph->Destroy();
    }
    if (wasActive) stopped_.Dispatch(*this);
}

void PlayableDirector::Evaluate() {
    if (!asset_) return;
    if (evaluating_ > 0) {
        Console::LogWarning("PlayableDirector.Evaluate was called while the director evaluates; ignored.",
                            Name());
        return;
    }
    if (!EnsureGraph()) return;
    if (updateMode_ == DirectorUpdateMode::Manual) {
        // A move from 1.0 to 1.5 gives a delta of 0.5; a move back gives 0, not a negative delta.
        RunEvaluation(time_, std::max(0.0, time_ - lastEvaluated_), EvaluationType::Evaluate, true);
    } else {
        RunEvaluation(time_, 0.0, EvaluationType::Evaluate, false);
    }
}

void PlayableDirector::Tick(double deltaTime) {
    if (state_ != PlayState::Playing || updateMode_ != DirectorUpdateMode::GameTime || evaluating_ > 0)
        return;
    if (!EnsureGraph()) return;
    const bool starting = pendingStart_;
    // Cleared before the evaluation, so a Pause and Play made by a behaviour can set it again for
    // the next frame.
    pendingStart_ = false;
    const double previous = time_;
    const double target = starting ? previous : previous + deltaTime;
    const double duration = Duration();
    if (target < duration) {
        time_ = target;
        RunEvaluation(target, starting ? 0.0 : deltaTime, EvaluationType::Playback, true);
        return;
    }

    // Only the time left before the end counts: with duration 10, previous 9.95 and deltaTime 0.1,
    // the delta is 0.05. A time set beyond the end gives 0.
    const double delta = starting ? 0.0 : std::max(0.0, duration - previous);
    switch (wrapMode_) {
        case DirectorWrapMode::Hold:
            // The end is evaluated once and then skipped on later frames. The exact comparison
            // holds because time_ was assigned from duration itself.
            if (!starting && previous == duration && lastEvaluated_ == duration) return;  // held
            time_ = duration;
            RunEvaluation(duration, delta, EvaluationType::Playback, true);
            return;
        case DirectorWrapMode::Loop: {
            // An empty timeline has to be handled before fmod, which gives NaN for a divisor of 0.
            if (duration <= 0.0) {
                time_ = 0.0;
                RunEvaluation(0.0, 0.0, EvaluationType::Playback, true);
                return;
            }
            // The rest of this pass, then the new pass from 0.
            const MarkerWindow rest{markerCursor_, markerCursorInclusive_, duration};
            // With duration 10, previous 9.8 and deltaTime 0.5, target is 10.3: rest ends at 10
            // and the new pass covers [0, 0.3]. rest must be captured before the cursor is reset
            // below.
            const double wrapped = std::fmod(target, duration);
            markerCursor_ = 0.0;
            markerCursorInclusive_ = true;
            time_ = wrapped;
            RunEvaluation(wrapped, starting ? 0.0 : deltaTime, EvaluationType::Playback, true, &rest);
            return;
        }
        case DirectorWrapMode::None:
            time_ = duration;
            RunEvaluation(duration, delta, EvaluationType::Playback, true);
            // A call may have moved, paused or stopped the director meanwhile.
            if (state_ == PlayState::Playing && graph_ && time_ == duration && !pendingStart_) {
                // Rewinding before Stop lets a Stopped handler see time 0 and choose another time
                // or call Play without being overwritten.
                time_ = 0.0;
                Stop();
            }
            return;
    }
}

void PlayableDirector::RunEvaluation(double time, double delta, EvaluationType type, bool passMarkers,
                                     const MarkerWindow* earlierPass) {
    // Keeps both alive when a behaviour stops the director or swaps the asset during the
    // evaluation.
    const std::shared_ptr<PlayableGraph> graph = graph_;
    const std::shared_ptr<TimelineAsset> asset = asset_;
    if (!graph || !asset) return;
    MarkerWindow window{time, true, time};
    if (passMarkers) {
        if (time < markerCursor_) {  // moved back: a new pass starts here
            markerCursor_ = time;
            markerCursorInclusive_ = true;
        }
        window = {markerCursor_, markerCursorInclusive_, time};
        // Advanced before the graph runs, so a SetTime made by a behaviour places the cursor for
        // the next frame and is not overwritten here.
        markerCursor_ = time;
        markerCursorInclusive_ = false;
    }
    lastEvaluated_ = time;

    FrameData frame;
    frame.DeltaTime = delta;
    frame.Evaluation = type;
    ++evaluating_;
    bool completed = false;
    try {
        completed = graph->Evaluate(time, frame);
    } catch (...) {
        // The count must drop on this path too, or Tick and Evaluate would refuse to run from then
        // on.
        --evaluating_;
        throw;
    }
    --evaluating_;
    // An evaluation cut short by a pause or a teardown reports no markers.
    if (!completed || !passMarkers) return;
    if (earlierPass) ReportMarkers(graph, *asset, *earlierPass);
    ReportMarkers(graph, *asset, window);
}

void PlayableDirector::ReportMarkers(const std::shared_ptr<PlayableGraph>& graph, const TimelineAsset& asset,
                                     const MarkerWindow& window) {
    if (!markerReached_.HasHandlers() || window.To < window.From) return;
    std::vector<ReachedMarker> reached;
    CollectMarkers(asset.GetRootTracks(), window.From, window.Inclusive, window.To, reached);
    // Stable, so markers at the same time keep their track order.
    std::stable_sort(reached.begin(), reached.end(),
                     [](const ReachedMarker& a, const ReachedMarker& b) { return a.Time < b.Time; });
    for (const ReachedMarker& marker : reached) {
        if (graph_ != graph) return;  // stopped (or rebuilt) by a handler
        // Caught per marker, so a throwing handler does not keep the later markers from being
        // reported.
        try {
            markerReached_.Dispatch(*this, *marker.Item);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "PlayableDirector.MarkerReached");
        }
    }
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    if (!track) return nullptr;
    const auto found = bindings_.find(track->Id());
    return found == bindings_.end() ? nullptr : found->second.Get();
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
    if (!track) return;
    if (value) {
        bindings_[track->Id()] = Ref<Object>(value);
    } else {
        bindings_.erase(track->Id());
    }
}

std::string PlayableDirector::ToString() const {
    return Name() + " (PlayableDirector)";
}

void PlayableDirector::VisitReferences(ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    for (auto& [id, binding] : bindings_) visit(binding);
}

void PlayableDirector::Start() {
    startedOnce_ = true;
    if (playOnAwake_) Play();
}

void PlayableDirector::OnEnable() {
    DirectorSystem::Add(this);
    // The first enable leaves playing to Start; once that has run, later enables play directly.
    if (startedOnce_ && playOnAwake_) Play();
}

void PlayableDirector::OnDisable() {
    DirectorSystem::Remove(this);
    Stop();
}

}  // namespace Engine::Timeline

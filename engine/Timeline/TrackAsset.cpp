/*
 * Builds the clips and markers a track owns and answers questions about them: mute state, latest
 * end and plain pointer lists. Times given to a clip or marker pass through one clean-up helper,
 * in the constructors and the setters alike, so the stored values are finite and not negative.
 * Tracks number themselves from a shared counter as they are constructed.
 */
#include "engine/Timeline/TrackAsset.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Core/Errors.hpp"

namespace Engine::Timeline {
namespace {

// Counts up before returning, so the first id is 1, not 0.
std::uint64_t NextTrackId() {
    static std::uint64_t next = 0;
    return ++next;
}

double CleanSeconds(double seconds) {
    // NaN and infinity fail isfinite and become 0, as does -2.5; 1.5 passes unchanged.
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

}  // namespace

TimelineClip::TimelineClip(TrackAsset* track, std::unique_ptr<PlayableAsset> asset, double start,
                           double duration, std::string displayName)
    : track_(track),
      asset_(std::move(asset)),
      start_(CleanSeconds(start)),
      duration_(CleanSeconds(duration)),
      displayName_(std::move(displayName)) {}

TimelineClip::~TimelineClip() = default;

void TimelineClip::SetStart(double seconds) {
    start_ = CleanSeconds(seconds);
}

void TimelineClip::SetDuration(double seconds) {
    duration_ = CleanSeconds(seconds);
}

Marker::Marker(TrackAsset* track, double time, std::string name)
    : track_(track), time_(CleanSeconds(time)), name_(std::move(name)) {}

void Marker::SetTime(double seconds) {
    time_ = CleanSeconds(seconds);
}

TrackAsset::TrackAsset() : id_(NextTrackId()) {}

TrackAsset::~TrackAsset() = default;

bool TrackAsset::IsMutedInHierarchy() const {
    // Starts at the track itself and climbs through its groups, so one muted ancestor is enough.
    for (const TrackAsset* track = this; track; track = track->parent_)
        if (track->muted_) return true;
    return false;
}

TimelineClip& TrackAsset::CreateClip(std::unique_ptr<PlayableAsset> asset, double start, double duration,
                                     std::string displayName) {
    if (!HoldsClips()) throw InvalidOperationException("The track '" + name_ + "' holds no clips.");
    // Plain new, because the constructor is private and std::make_unique could not reach it. Each
    // clip has its own heap block, so the returned reference survives growth of the vector.
    clips_.push_back(std::unique_ptr<TimelineClip>(
        new TimelineClip(this, std::move(asset), start, duration, std::move(displayName))));
    return *clips_.back();
}

std::vector<TimelineClip*> TrackAsset::GetClips() const {
    std::vector<TimelineClip*> clips;
    clips.reserve(clips_.size());
    for (const auto& clip : clips_) clips.push_back(clip.get());
    return clips;
}

Marker& TrackAsset::CreateMarker(double time, std::string name) {
    // No HoldsClips check here: groups and marker tracks take markers too.
    markers_.push_back(std::unique_ptr<Marker>(new Marker(this, time, std::move(name))));
    return *markers_.back();
}

std::vector<Marker*> TrackAsset::GetMarkers() const {
    std::vector<Marker*> markers;
    markers.reserve(markers_.size());
    for (const auto& marker : markers_) markers.push_back(marker.get());
    return markers;
}

double TrackAsset::End() const {
    double end = 0.0;
    for (const auto& clip : clips_) end = std::max(end, clip->End());
    for (const auto& marker : markers_) end = std::max(end, marker->Time());
    return end;
}

Playable TrackAsset::CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) {
    (void)owner;
    return Playable::Create(graph, inputCount);
}

}  // namespace Engine::Timeline

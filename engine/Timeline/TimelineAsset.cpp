/*
 * Takes ownership of new tracks, links each into the root list or its group's child list, and
 * answers queries about outputs and length by walking the tracks afresh on each call, so nothing
 * is cached.
 */
#include "engine/Timeline/TimelineAsset.hpp"

#include <algorithm>
#include <functional>

#include "engine/Core/Errors.hpp"

namespace Engine::Timeline {
namespace {

void CollectOutputs(const std::vector<TrackAsset*>& tracks, std::vector<TrackAsset*>& out) {
    for (TrackAsset* track : tracks) {
        if (auto* group = dynamic_cast<GroupTrack*>(track)) {
            // Group tracks themselves never reach the list; an empty one simply adds nothing.
            CollectOutputs(group->GetChildTracks(), out);
        } else {
            out.push_back(track);
        }
    }
}

}  // namespace

TimelineAsset::TimelineAsset(std::string name) : name_(std::move(name)) {}

TimelineAsset::~TimelineAsset() = default;

void TimelineAsset::Adopt(std::unique_ptr<TrackAsset> track, std::string name, GroupTrack* parent) {
    // Checked before anything is touched, so a refused track leaves both the group and this
    // timeline as they were.
    if (parent && parent->timeline_ != this)
        throw ArgumentException("The parent group belongs to another timeline.");
    track->name_ = std::move(name);
    track->timeline_ = this;
    track->parent_ = parent;
    if (parent) {
        parent->children_.push_back(track.get());
    } else {
        roots_.push_back(track.get());
    }
    tracks_.push_back(std::move(track));
}

std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<TrackAsset*> outputs;
    CollectOutputs(roots_, outputs);
    return outputs;
}

int TimelineAsset::OutputTrackCount() const {
    return static_cast<int>(GetOutputTracks().size());
}

std::vector<PlayableBinding> TimelineAsset::Outputs() const {
    std::vector<PlayableBinding> outputs;
    for (TrackAsset* track : GetOutputTracks()) outputs.push_back({track->Name(), track});
    return outputs;
}

double TimelineAsset::Duration() const {
    double duration = 0.0;
    // Walks every owned track, groups and muted ones included, so a marker placed on a group still
    // lengthens the timeline.
    for (const auto& track : tracks_) duration = std::max(duration, track->End());
    return duration;
}

}  // namespace Engine::Timeline

#pragma once
// A clip on a track: a time range and the asset that plays in it. The clip is
// active while the director's time t satisfies Start() <= t < End().
#include <memory>
#include <string>

#include "engine/Timeline/PlayableAsset.hpp"

namespace Engine::Timeline {

class TrackAsset;

class TimelineClip {
public:
    TimelineClip(const TimelineClip&) = delete;
    TimelineClip& operator=(const TimelineClip&) = delete;
    ~TimelineClip();

    const std::string& DisplayName() const { return displayName_; }
    void SetDisplayName(std::string name) { displayName_ = std::move(name); }

    // Seconds on the timeline; negative or non-finite values are stored as 0.
    double Start() const { return start_; }
    void SetStart(double seconds);
    double Duration() const { return duration_; }
    void SetDuration(double seconds);
    double End() const { return start_ + duration_; }
    bool Contains(double time) const { return time >= start_ && time < End(); }

    // What the clip plays (may be null: the clip then plays nothing).
    PlayableAsset* Asset() const { return asset_.get(); }
    template <class T>
    T* AssetAs() const {
        return dynamic_cast<T*>(asset_.get());
    }
    // The asset's stored template behaviour, or null.
    PlayableBehaviour* TemplateBehaviour() const { return asset_ ? asset_->TemplateBehaviour() : nullptr; }

    TrackAsset* ParentTrack() const { return track_; }

private:
    friend class TrackAsset;
    TimelineClip(TrackAsset* track, std::unique_ptr<PlayableAsset> asset, double start, double duration,
                 std::string displayName);

    TrackAsset* track_;
    std::unique_ptr<PlayableAsset> asset_;
    double start_ = 0.0;
    double duration_ = 0.0;
    std::string displayName_;
};

}  // namespace Engine::Timeline

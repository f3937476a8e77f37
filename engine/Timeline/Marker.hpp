#pragma once
// A named point in time on a track. The director reports each marker through
// PlayableDirector::MarkerReached when its time passes it (see there).
#include <string>

namespace Engine::Timeline {

class TrackAsset;

class Marker {
public:
    Marker(const Marker&) = delete;
    Marker& operator=(const Marker&) = delete;

    double Time() const { return time_; }
    void SetTime(double seconds);
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TrackAsset* ParentTrack() const { return track_; }

private:
    friend class TrackAsset;
    Marker(TrackAsset* track, double time, std::string name);

    TrackAsset* track_;
    double time_ = 0.0;
    std::string name_;
};

}  // namespace Engine::Timeline

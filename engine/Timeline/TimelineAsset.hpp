#pragma once
// A timeline authored in code: root tracks in order, group tracks holding
// child tracks, clips and markers on the tracks. Shared between the directors
// that play it (std::shared_ptr): every director builds its own graph from it,
// with its own copies of the clips' template behaviours.
//
//     auto timeline = std::make_shared<Engine::Timeline::TimelineAsset>("Intro");
//     auto& group = timeline->CreateTrack<GroupTrack>("Panel");
//     auto& fade = timeline->CreateTrack<FadeTrack>("Fade", &group);
//     fade.CreateClip<FadeClip>(0.0, 0.5, "Fade in");
//     timeline->CreateTrack<MarkerTrack>("Cues").CreateMarker(0.25, "Sound");
//     director->SetAsset(timeline);
//     director->SetGenericBinding(&fade, panelGroup);
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Timeline/TrackAsset.hpp"

namespace Engine::Timeline {

// One output of the timeline: what a director binds a scene object to.
struct PlayableBinding {
    std::string StreamName;              // the track's name
    TrackAsset* SourceObject = nullptr;  // the track
};

class TimelineAsset {
public:
    explicit TimelineAsset(std::string name = {});
    TimelineAsset(const TimelineAsset&) = delete;
    TimelineAsset& operator=(const TimelineAsset&) = delete;
    ~TimelineAsset();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A new T (a TrackAsset) named name, last among the root tracks or among
    // the children of parent (a group of this timeline; ArgumentException otherwise).
    template <class T = TrackAsset>
    T& CreateTrack(std::string name, GroupTrack* parent = nullptr) {
        static_assert(std::is_base_of_v<TrackAsset, T>, "a track derives from TrackAsset");
        auto track = std::make_unique<T>();
        T& added = *track;
        Adopt(std::move(track), std::move(name), parent);
        return added;
    }

    // The top-level tracks, in order.
    const std::vector<TrackAsset*>& GetRootTracks() const { return roots_; }
    // Every track that is not a group, depth first in authoring order (a
    // group's children in its place).
    std::vector<TrackAsset*> GetOutputTracks() const;
    int OutputTrackCount() const;
    // One output per output track, in the same order.
    std::vector<PlayableBinding> Outputs() const;

    // Seconds: the latest clip end or marker time over every track (0 when empty).
    double Duration() const;

private:
    void Adopt(std::unique_ptr<TrackAsset> track, std::string name, GroupTrack* parent);

    std::string name_;
    std::vector<std::unique_ptr<TrackAsset>> tracks_;  // ownership, creation order
    std::vector<TrackAsset*> roots_;
};

}  // namespace Engine::Timeline

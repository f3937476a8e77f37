#pragma once
// The track base. A track holds clips (and markers) in the order they were
// created; a director binds one scene object to it (its generic binding) and
// hands that object to the track's behaviours every frame.
//
// A custom track derives from TrackAsset and overrides CreateTrackMixer to
// make its mixer node, driven by its own mixer behaviour:
//
//     class CounterTrack : public Engine::Timeline::TrackAsset {
//     public:
//         Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override {
//             return ScriptPlayable<CounterMixer>::Create(graph, inputCount);
//         }
//     };
//
//     auto& track = timeline->CreateTrack<CounterTrack>("Counter");
//     auto& clip = track.CreateClip<CounterClip>(0.0, 2.0, "Count up");
//     clip.AssetAs<CounterClip>()->Template.EndValue = 100;
//
// When the graph is built, each output track makes its mixer first, then each
// clip's asset makes the clip's node, which becomes the mixer's input of the
// clip's index.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Timeline/Marker.hpp"
#include "engine/Timeline/PlayableAsset.hpp"
#include "engine/Timeline/PlayableGraph.hpp"
#include "engine/Timeline/TimelineClip.hpp"

namespace Engine {
class GameObject;
}

namespace Engine::Timeline {

class GroupTrack;
class TimelineAsset;

enum class TrackKind : std::uint8_t {
    Clips,    // plays clips (the base and custom tracks)
    Group,    // holds child tracks, plays nothing itself
    Markers,  // holds markers only
};

class TrackAsset {
public:
    TrackAsset();
    TrackAsset(const TrackAsset&) = delete;
    TrackAsset& operator=(const TrackAsset&) = delete;
    virtual ~TrackAsset();

    // Unique among the tracks of this run; the key of a director's bindings.
    std::uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    virtual TrackKind Kind() const { return TrackKind::Clips; }

    // A muted track plays nothing and fires no markers; muting a group mutes
    // everything under it. Read live while a director plays.
    bool Muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }
    bool IsMutedInHierarchy() const;

    TimelineAsset* ParentTimeline() const { return timeline_; }
    // The group track it sits in, or null for a root track.
    GroupTrack* Parent() const { return parent_; }

    // Adds a clip playing asset (null: the clip plays nothing). Throws
    // InvalidOperationException on a track that holds no clips.
    TimelineClip& CreateClip(std::unique_ptr<PlayableAsset> asset, double start, double duration,
                             std::string displayName = {});
    // Adds a clip with a new A (a PlayableAsset); read it back with clip.AssetAs<A>().
    template <class A>
    TimelineClip& CreateClip(double start, double duration, std::string displayName = {}) {
        static_assert(std::is_base_of_v<PlayableAsset, A>, "a clip plays a PlayableAsset");
        return CreateClip(std::make_unique<A>(), start, duration, std::move(displayName));
    }
    std::vector<TimelineClip*> GetClips() const;
    int ClipCount() const { return static_cast<int>(clips_.size()); }

    Marker& CreateMarker(double time, std::string name = {});
    std::vector<Marker*> GetMarkers() const;

    // The latest clip end or marker time on this track (0 when it has neither).
    double End() const;

    // Makes the track's mixer node in graph with inputCount inputs (one per
    // clip); owner is the director's game object. The base makes a node
    // without behaviour.
    virtual Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount);

protected:
    // Tracks that hold no clips (groups, marker tracks) say so.
    virtual bool HoldsClips() const { return true; }

private:
    friend class TimelineAsset;

    std::uint64_t id_;
    std::string name_;
    bool muted_ = false;
    TimelineAsset* timeline_ = nullptr;
    GroupTrack* parent_ = nullptr;
    std::vector<std::unique_ptr<TimelineClip>> clips_;
    std::vector<std::unique_ptr<Marker>> markers_;
};

// Holds child tracks; muting it mutes them all.
class GroupTrack : public TrackAsset {
public:
    TrackKind Kind() const override { return TrackKind::Group; }
    // Its direct children, in order.
    const std::vector<TrackAsset*>& GetChildTracks() const { return children_; }

protected:
    bool HoldsClips() const override { return false; }

private:
    friend class TimelineAsset;
    std::vector<TrackAsset*> children_;
};

// A track of markers only (timeline-wide cues).
class MarkerTrack : public TrackAsset {
public:
    TrackKind Kind() const override { return TrackKind::Markers; }

protected:
    bool HoldsClips() const override { return false; }
};

}  // namespace Engine::Timeline

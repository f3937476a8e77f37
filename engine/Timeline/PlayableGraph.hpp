#pragma once
// The graph a director builds from its timeline asset to play it: one mixer
// node per output track with one input per clip, each clip node driven by a
// copy of its clip's template behaviour. Built by Play or Evaluate when the
// director has none; torn down by Stop, a new asset, or the director being
// disabled. Tracks and clips added to the asset afterwards join at the next
// build; muting, clip times and display names are read live.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Timeline/FrameData.hpp"
#include "engine/Timeline/Playable.hpp"
#include "engine/Timeline/PlayableBehaviour.hpp"

namespace Engine {
class GameObject;
}

namespace Engine::Timeline {

class PlayableDirector;
class TimelineAsset;
class TimelineClip;
class TrackAsset;

namespace Detail {
struct PlayableNode {
    struct Input {
        std::weak_ptr<PlayableNode> Source;
        float Weight = 0.0f;
    };
    PlayableGraph* Graph = nullptr;
    std::unique_ptr<PlayableBehaviour> Behaviour;
    std::vector<Input> Inputs;
    double Time = 0.0;
    double Duration = 0.0;
    bool Playing = false;
};
}  // namespace Detail

class PlayableGraph {
public:
    PlayableGraph(const PlayableGraph&) = delete;
    PlayableGraph& operator=(const PlayableGraph&) = delete;
    ~PlayableGraph();

    // The director that owns the graph and plays it.
    PlayableDirector* GetDirector() const { return director_; }
    // The director's game object.
    GameObject* GetOwner() const;
    // False once torn down.
    bool IsValid() const { return !destroyed_; }

    // A new node owned by this graph (behaviour may be null).
    Playable CreatePlayable(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount = 0);
    int GetPlayableCount() const { return static_cast<int>(nodes_.size()); }
    // The mixer node of an output track of the asset (invalid for other tracks).
    Playable GetTrackMixer(const TrackAsset* track) const;

private:
    friend class PlayableDirector;

    struct ClipEntry {
        TimelineClip* Clip;
        std::shared_ptr<Detail::PlayableNode> Node;
    };
    struct TrackEntry {
        TrackAsset* Track;
        std::shared_ptr<Detail::PlayableNode> Mixer;
        std::vector<ClipEntry> Clips;
    };

    explicit PlayableGraph(PlayableDirector* director) : director_(director) {}

    static std::shared_ptr<PlayableGraph> Build(PlayableDirector& director,
                                                std::shared_ptr<TimelineAsset> asset);
    // OnGraphStart for every node (once the director holds the graph).
    void StartGraph();
    // Activates, plays, processes and pauses the nodes for the given time.
    // False when a call paused or tore the graph down meanwhile.
    bool Evaluate(double time, FrameData frame);
    // Pauses every playing node (the director paused or is stopping).
    void PauseAll();
    // PauseAll, then OnGraphStop for every node; the graph is invalid afterwards.
    void Destroy();

    Playable Handle(const std::shared_ptr<Detail::PlayableNode>& node) const { return Playable(node); }
    std::shared_ptr<Detail::PlayableNode> NodeOf(const Playable& playable) const;
    // Runs one behaviour call; false when the graph was interrupted meanwhile.
    template <class Call>
    bool Run(const std::shared_ptr<Detail::PlayableNode>& node, std::uint64_t generation, const char* what,
             Call&& call);

    PlayableDirector* director_;
    std::shared_ptr<TimelineAsset> asset_;  // keeps the tracks and clips alive while the graph runs
    std::vector<std::shared_ptr<Detail::PlayableNode>> nodes_;
    std::vector<TrackEntry> tracks_;
    std::int64_t frames_ = 0;
    std::uint64_t generation_ = 0;  // bumped by every pause and teardown
    bool destroyed_ = false;
};

template <class B>
Playable ScriptPlayable<B>::Create(PlayableGraph& graph, int inputCount) {
    return graph.CreatePlayable(std::make_unique<B>(), inputCount);
}

template <class B>
Playable ScriptPlayable<B>::Create(PlayableGraph& graph, const B& templateBehaviour, int inputCount) {
    return graph.CreatePlayable(std::make_unique<B>(templateBehaviour), inputCount);
}

}  // namespace Engine::Timeline

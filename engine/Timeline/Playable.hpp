#pragma once
// A node of a director's playable graph, seen through a handle. The graph owns
// its nodes; a handle stays safe to hold but is invalid (IsValid() false, reads
// answer defaults) once the graph has been torn down (PlayableDirector::Stop).
//
// The nodes of a timeline: each output track has a mixer node (made by
// TrackAsset::CreateTrackMixer) whose inputs are its clips' nodes, one per
// clip in the track's order (made by PlayableAsset::CreatePlayable). The
// director sets every node's local time and each input's weight (1 for an
// active clip, 0 for an inactive one) before it processes the frame.
//
//     // in a mixer behaviour
//     void ProcessFrame(Playable playable, const FrameData& info, Object* bound) override {
//         for (int i = 0; i < playable.GetInputCount(); ++i) {
//             if (playable.GetInputWeight(i) <= 0) continue;
//             auto* clip = playable.GetInputBehaviour<MyClipBehaviour>(i);
//             ...
//         }
//     }
#include <memory>
#include <utility>

namespace Engine::Timeline {

class PlayableBehaviour;
class PlayableGraph;

namespace Detail {
struct PlayableNode;
}

class Playable {
public:
    // An invalid handle.
    Playable() = default;

    // A node without behaviour (the default mixer of a track).
    static Playable Create(PlayableGraph& graph, int inputCount = 0);

    bool IsValid() const { return !node_.expired(); }
    // The graph that owns the node (null for an invalid handle).
    PlayableGraph* GetGraph() const;

    // Local time in seconds: the timeline time for a mixer, the time since the
    // clip's start for a clip.
    double GetTime() const;
    double GetDuration() const;

    int GetInputCount() const;
    // Input slots beyond the connected ones are empty (invalid handles, weight 0).
    void SetInputCount(int count);
    // Throws ArgumentOutOfRangeException outside [0, GetInputCount()).
    Playable GetInput(int index) const;
    float GetInputWeight(int index) const;
    void SetInputWeight(int index, float weight);

    // The node's behaviour as a T, or null (no behaviour, another kind, invalid handle).
    PlayableBehaviour* GetBehaviour() const;
    template <class T>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(GetBehaviour());
    }
    template <class T>
    T* GetInputBehaviour(int index) const {
        return GetInput(index).template GetBehaviour<T>();
    }

    friend bool operator==(const Playable& a, const Playable& b) {
        return !a.node_.owner_before(b.node_) && !b.node_.owner_before(a.node_);
    }

private:
    friend class PlayableGraph;
    explicit Playable(std::weak_ptr<Detail::PlayableNode> node) : node_(std::move(node)) {}
    std::shared_ptr<Detail::PlayableNode> Lock() const { return node_.lock(); }

    std::weak_ptr<Detail::PlayableNode> node_;
};

// Nodes driven by a behaviour of class B (derived from PlayableBehaviour).
template <class B>
struct ScriptPlayable {
    // With a default-constructed behaviour.
    static Playable Create(PlayableGraph& graph, int inputCount = 0);
    // With a copy of templateBehaviour, so the node works on its own values.
    static Playable Create(PlayableGraph& graph, const B& templateBehaviour, int inputCount = 0);
};

}  // namespace Engine::Timeline

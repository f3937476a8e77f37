#pragma once
// The clip-asset base: what a clip plays. When the director builds its graph,
// each clip's asset creates the clip's node. TemplatePlayableAsset<B> stores a
// template behaviour and creates the node with a copy of it, so each playing
// instance works on its own values while the template keeps what was authored:
//
//     class CounterClip : public Engine::Timeline::TemplatePlayableAsset<CounterBehaviour> {};
//
//     // a clip whose node needs more than the copy
//     class JumpClip : public Engine::Timeline::TemplatePlayableAsset<JumpBehaviour> {
//     public:
//         float Target = 0;
//         Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override {
//             Playable node = TemplatePlayableAsset::CreatePlayable(graph, owner);
//             node.GetBehaviour<JumpBehaviour>()->Target = Target;
//             return node;
//         }
//     };
#include <cstdint>

#include "engine/Timeline/PlayableBehaviour.hpp"
#include "engine/Timeline/PlayableGraph.hpp"

namespace Engine {
class GameObject;
}

namespace Engine::Timeline {

// What a clip supports beyond plain playing. The director plays every clip
// without blending, looping, extrapolation or speed change.
enum class ClipCaps : std::uint8_t {
    None = 0,
    Looping = 1,
    Extrapolation = 2,
    ClipIn = 4,
    SpeedMultiplier = 8,
    Blending = 16,
};

class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;

    // The clip's node in graph; owner is the director's game object.
    virtual Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) = 0;
    virtual ClipCaps GetClipCaps() const { return ClipCaps::None; }
    // The stored template behaviour, or null when the asset keeps none.
    virtual PlayableBehaviour* TemplateBehaviour() { return nullptr; }

protected:
    PlayableAsset() = default;
};

template <class B>
class TemplatePlayableAsset : public PlayableAsset {
public:
    // The authored values; each playing instance gets a copy.
    B Template{};

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override {
        (void)owner;
        return ScriptPlayable<B>::Create(graph, Template);
    }
    PlayableBehaviour* TemplateBehaviour() override { return &Template; }
};

}  // namespace Engine::Timeline

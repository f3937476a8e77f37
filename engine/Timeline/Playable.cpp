/*
 * Resolves a weak node handle for the length of one call and reads or writes the node behind it.
 * The accessors lock first, so an expired handle yields null, zero or an empty handle, and a
 * setter does nothing. The index check comes after the lock, so a dead handle does not throw,
 * while a live one does for a bad index.
 */
#include "engine/Timeline/Playable.hpp"

#include <string>

#include "engine/Core/Errors.hpp"
#include "engine/Timeline/PlayableGraph.hpp"

namespace Engine::Timeline {
namespace {

void CheckInput(const Detail::PlayableNode& node, int index) {
    // With 2 inputs, 0 and 1 pass while -1 and 2 throw; with no inputs every index throws.
    if (index < 0 || index >= static_cast<int>(node.Inputs.size()))
        throw ArgumentOutOfRangeException("Input index " + std::to_string(index) + " is out of range (" +
                                          std::to_string(node.Inputs.size()) + " inputs).");
}

}  // namespace

Playable Playable::Create(PlayableGraph& graph, int inputCount) {
    // With a null behaviour the graph makes no calls for this node, but its inputs and weights
    // work as usual.
    return graph.CreatePlayable(nullptr, inputCount);
}

PlayableGraph* Playable::GetGraph() const {
    auto node = Lock();
    return node ? node->Graph : nullptr;
}

double Playable::GetTime() const {
    auto node = Lock();
    return node ? node->Time : 0.0;
}

double Playable::GetDuration() const {
    auto node = Lock();
    return node ? node->Duration : 0.0;
}

int Playable::GetInputCount() const {
    auto node = Lock();
    return node ? static_cast<int>(node->Inputs.size()) : 0;
}

void Playable::SetInputCount(int count) {
    // A negative count becomes 0. Shrinking drops the trailing connections with their weights.
    if (auto node = Lock()) node->Inputs.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}

Playable Playable::GetInput(int index) const {
    auto node = Lock();
    if (!node) return {};
    CheckInput(*node, index);
    return Playable(node->Inputs[static_cast<std::size_t>(index)].Source);
}

float Playable::GetInputWeight(int index) const {
    auto node = Lock();
    if (!node) return 0.0f;
    CheckInput(*node, index);
    return node->Inputs[static_cast<std::size_t>(index)].Weight;
}

void Playable::SetInputWeight(int index, float weight) {
    auto node = Lock();
    if (!node) return;
    CheckInput(*node, index);
    node->Inputs[static_cast<std::size_t>(index)].Weight = weight;
}

PlayableBehaviour* Playable::GetBehaviour() const {
    auto node = Lock();
    // The raw pointer outlives the lock taken here, so it is valid only while the graph keeps the
    // node.
    return node ? node->Behaviour.get() : nullptr;
}

}  // namespace Engine::Timeline

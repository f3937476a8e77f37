#pragma once
// Enqueuing many elements, and taking a number of elements off a queue.
#include <string>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::QueueExtensions {

// Enqueues every element in input order, behind what the queue already holds.
template <typename Q, typename R>
void AddRange(Q& queue, R&& enu) {
    Collections::Walk(std::forward<R>(enu), [&](const auto& element) { queue.push(element); });
}

// Dequeues count elements into a new list, in the order dequeued; empty when
// count < 1. Asking for more than the queue holds is the empty-queue error,
// raised before anything is taken, so the queue keeps all its elements.
template <typename Q>
std::vector<typename Q::value_type> DequeueIntoList(Q& queue, int count) {
    std::vector<typename Q::value_type> taken;
    if (count < 1) return taken;
    if (static_cast<std::size_t>(count) > queue.size())
        throw Engine::InvalidOperationException("Queue empty.");
    taken.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) taken.push_back(Collections::Dequeue(queue));
    return taken;
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::QueueExtensions

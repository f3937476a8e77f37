/*
 * Tracks the states of an owner's routines and stops them as one batch.
 */
#include "engine/Async/TaskOwner.hpp"

#include <algorithm>

namespace Engine::Async {

void TaskOwner::Track(std::shared_ptr<detail::TaskStateBase> state) {
    std::erase_if(routines_, [](const auto& routine) { return routine->IsCompleted(); });
    if (!state->IsCompleted()) routines_.push_back(std::move(state));
}

void TaskOwner::StopAll() {
    std::vector<std::shared_ptr<detail::TaskStateBase>> routines;
    // Swapped out first because a stopped routine's waiters resume inside this call and may start
    // routines here, which would change the list during the loop.
    routines.swap(routines_);
    CancellationTokenSource source = std::exchange(source_, CancellationTokenSource());
    // Flags every routine before detaching one, so a routine resumed by another's cancellation
    // stops too.
    for (const auto& routine : routines) routine->RequestStop();
    for (const auto& routine : routines) {
        if (routine->IsCompleted()) continue;
        if (auto awaited = routine->Awaiting()) {
            // Stop() frees the frame and cancels the routine's task at once.
            awaited->DetachWaiter(*routine).Stop();
        }
    }
    source.Cancel();
}

std::size_t TaskOwner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->IsCompleted(); }));
}

}  // namespace Engine::Async

/*
 * Folds several task states into one result state by attaching a completion callback to each.
 * JoinAll counts completions down in a shared Join, and the last one scans the list for the
 * outcome; JoinAny passes on the index of whichever task completes first. In both, an ended task
 * ends the result instead.
 */
#include "engine/Async/WhenAll.hpp"

namespace Engine::Async::detail {

namespace {

struct Join {
    std::vector<std::shared_ptr<TaskStateBase>> States;
    std::shared_ptr<TaskState<void>> Result;
    std::atomic<std::size_t> Remaining{0};

    // Two passes, so a fault outranks a cancellation wherever it stands: Canceled, Faulted,
    // Succeeded gives the fault.
    void Finish() {
        for (const auto& state : States) {
            if (state->Status() == TaskStatus::Faulted) {
                Result->TrySetException(state->Exception());
                return;
            }
        }
        for (const auto& state : States) {
            if (state->Status() == TaskStatus::Canceled) {
                Result->TrySetCanceled(state->Exception());
                return;
            }
        }
        Result->TrySetResult();
    }
};

}  // namespace

void JoinAll(std::vector<std::shared_ptr<TaskStateBase>> states, std::shared_ptr<TaskState<void>> result) {
    if (states.empty()) {
        result->TrySetResult();
        return;
    }
    auto join = std::make_shared<Join>();
    // The callbacks read all three fields, so they are filled before the first callback is
    // attached.
    join->Remaining = states.size();
    join->Result = std::move(result);
    join->States = std::move(states);
    for (const auto& state : join->States) {
        state->OnCompleted([join](TaskStateBase&, bool ended) {
            // An ended task does not count down, so Finish then never runs. Otherwise fetch_sub
            // returns the count before subtracting: three tasks see 3, 2 and 1, and the one that
            // sees 1 finishes.
            if (ended) {
                join->Result->End();
            } else if (join->Remaining.fetch_sub(1) == 1) {
                join->Finish();
            }
        });
    }
}

void JoinAny(std::vector<std::shared_ptr<TaskStateBase>> states,
             std::shared_ptr<TaskState<std::size_t>> result) {
    if (states.empty()) {
        result->TrySetException(
            std::make_exception_ptr(ArgumentException("The tasks argument contains no tasks.")));
        return;
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        states[i]->OnCompleted([result, i](TaskStateBase&, bool ended) {
            if (ended) {
                result->End();
            } else {
                result->TrySetResult(i);
            }
        });
    }
}

}  // namespace Engine::Async::detail

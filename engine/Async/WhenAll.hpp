#pragma once
// Combinators.
//   WhenAll(tasks): completes once every task has completed; faults with the
//   first failure in list order once all are done, else is cancelled when one
//   was cancelled, else yields the values in list order. With no tasks it
//   completes inside the call.
//   WhenAny(tasks): completes with the index of the first task to complete,
//   whatever its outcome (read it from that task).
// When a task is ended (its wait dropped, see Task.hpp), the combination ends too.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Async/Task.hpp"

namespace Engine::Async {

namespace detail {

// Completes `result` with the outcome of the states once they all have completed.
void JoinAll(std::vector<std::shared_ptr<TaskStateBase>> states, std::shared_ptr<TaskState<void>> result);
void JoinAny(std::vector<std::shared_ptr<TaskStateBase>> states,
             std::shared_ptr<TaskState<std::size_t>> result);

template <class T>
std::vector<std::shared_ptr<TaskStateBase>> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        if (!task.IsValid()) throw InvalidOperationException("The task is empty.");
        states.push_back(TaskAccess::State(task));
    }
    return states;
}

}  // namespace detail

inline Task<> WhenAll(const std::vector<Task<>>& tasks) {
    auto result = std::make_shared<detail::TaskState<void>>();
    detail::JoinAll(detail::StatesOf(tasks), result);
    return detail::TaskAccess::Make(std::move(result));
}

template <class T>
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    auto joined = std::make_shared<detail::TaskState<void>>();
    detail::JoinAll(detail::StatesOf(tasks), joined);
    auto result = std::make_shared<detail::TaskState<std::vector<T>>>();
    joined->OnCompleted([result, tasks](detail::TaskStateBase& all, bool ended) {
        if (ended) {
            result->End();
        } else if (all.Status() == TaskStatus::Succeeded) {
            std::vector<T> values;
            values.reserve(tasks.size());
            for (const Task<T>& task : tasks) values.push_back(task.Result());
            result->TrySetResult(std::move(values));
        } else if (all.Status() == TaskStatus::Faulted) {
            result->TrySetException(all.Exception());
        } else {
            result->TrySetCanceled(all.Exception());
        }
    });
    return detail::TaskAccess::Make(std::move(result));
}

template <class T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    auto result = std::make_shared<detail::TaskState<std::size_t>>();
    detail::JoinAny(detail::StatesOf(tasks), result);
    return detail::TaskAccess::Make(std::move(result));
}

}  // namespace Engine::Async

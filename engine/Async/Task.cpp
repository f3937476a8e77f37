/*
 * Reports a fault through a completion callback, which runs at once if the task has already
 * completed.
 */
#include "engine/Async/Task.hpp"

#include "engine/Console/Console.hpp"

namespace Engine::Async::detail {

void ForgetState(TaskStateBase& state) {
    state.OnCompleted([](TaskStateBase& task, bool ended) {
        if (!ended && task.Status() == TaskStatus::Faulted) Console::LogUnhandled(task.Exception());
    });
}

}  // namespace Engine::Async::detail

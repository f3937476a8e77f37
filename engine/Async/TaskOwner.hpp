#pragma once
// Routines tied to an owner (a component, a screen, a service), on the main
// thread. The owner
// calls StopAll() when it is disabled or destroyed (the destructor does too):
// every routine it started stops at once, without running further steps, and
// every wait that took the owner's token ends cancelled. A stopped routine's
// task ends cancelled.
//
//   TaskOwner routines_;                     // a member of the component
//   routines_.Start([this](CancellationToken token) -> Task<> {
//       for (;;) { co_await Delay(1.0, token); Blink(); }
//   });
//   // in the destroy / disable callback:
//   routines_.StopAll();
//
// Stopping acts on the routine's own coroutine: a routine waiting on a frame
// wait or another task is detached from it at once (a wait on a thread hop
// stops at its arrival). Tasks the routine started are separate: they stop
// with it only through the token handed to them.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/Task.hpp"

namespace Engine::Async {

class TaskOwner {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner() { StopAll(); }

    // The token of the running generation; cancelled by StopAll().
    CancellationToken Token() const { return source_.Token(); }

    // Starts a routine: a callable returning a Task, taking the owner's token
    // or nothing. The returned task may be awaited. The callable is kept until
    // the routine ends, so a lambda coroutine may use its captures throughout.
    template <class F>
    auto Run(F&& routine) {
        auto callable = std::make_shared<std::decay_t<F>>(std::forward<F>(routine));
        auto task = Invoke(*callable);
        const auto& state = detail::TaskAccess::State(task);
        state->OnCompleted([callable](detail::TaskStateBase&, bool) mutable { callable.reset(); });
        Track(state);
        return task;
    }

    // Starts a routine nobody awaits: its fault goes to the console.
    template <class F>
    void Start(F&& routine) {
        Run(std::forward<F>(routine)).Forget();
    }

    // Adopts a task that is already running.
    template <class T>
    void Own(const Task<T>& task) {
        if (task.IsValid()) Track(detail::TaskAccess::State(task));
    }

    // Stops every routine and cancels the token; later routines get a fresh one.
    void StopAll();
    std::size_t RunningCount() const;

private:
    template <class F>
    auto Invoke(F& routine) {
        if constexpr (std::is_invocable_v<F&, CancellationToken>) {
            return routine(Token());
        } else {
            return routine();
        }
    }
    void Track(std::shared_ptr<detail::TaskStateBase> state);

    CancellationTokenSource source_;
    std::vector<std::shared_ptr<detail::TaskStateBase>> routines_;
};

}  // namespace Engine::Async

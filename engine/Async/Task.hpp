#pragma once
// Awaitable tasks on C++20 coroutines.
//
// A task coroutine starts at once: its body runs inside the call up to its
// first real suspension, and awaiting a task that has completed goes on inline.
// The outcome (value, fault or cancellation) lives in a shared state, so every
// copy of a Task and every awaiter sees the same one: each awaiter of a faulted
// task gets its exception rethrown, a cancelled task throws
// OperationCanceledException. An OperationCanceledException that leaves a body
// makes its task cancelled, not faulted.
//
// Where a suspended coroutine waits (a frame wait, a completion source, another
// task), that wait owns it: if the wait is dropped without completing (for
// example the scheduler's waits on ResetForTests), the coroutine is ended
// without running further steps, its frame is freed and its task ends cancelled,
// and so do the coroutines waiting for it.
//
// Waiters resume on the thread that completes the task (the main thread for
// every frame wait, completion on a pool worker after SwitchToThreadPool).
//
// Tasks are awaited from task coroutines. A Task you do not await must be
// handed to Forget(), which writes a fault to the console. A lambda
// coroutine's captures live in the lambda object, not in the frame: pass what
// the body needs after its first suspension as parameters.
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Async/TaskState.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Async {

template <class T = void>
class Task;

namespace detail {

// Engine-internal access to a task's state.
struct TaskAccess {
    template <class T>
    static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
        return task.state_;
    }
    template <class T>
    static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
        return Task<T>(std::move(state));
    }
};

void ForgetState(TaskStateBase& state);

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool await_ready() const noexcept { return state_->IsCompleted(); }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        static_assert(std::is_base_of_v<TaskPromiseBase, Promise>, "Tasks are awaited from task coroutines");
        TaskPromiseBase& waiter = handle.promise();
        waiter.State().SetAwaiting(state_);
        return state_->AddWaiter(waiter);
    }

    T await_resume() const { return state_->Get(); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    TaskPromise() : TaskPromiseBase(std::make_shared<TaskState<T>>()) {}

    Task<T> get_return_object();

    template <class U>
    void return_value(U&& value) {
        static_cast<TaskState<T>&>(*state_).StageResult(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    TaskPromise() : TaskPromiseBase(std::make_shared<TaskState<void>>()) {}

    Task<void> get_return_object();

    void return_void() { static_cast<TaskState<void>&>(*state_).StageResult(); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // An empty task: every query and await throws InvalidOperationException.
    Task() = default;

    bool IsValid() const noexcept { return state_ != nullptr; }

    // Readable without waiting.
    TaskStatus Status() const { return Checked().Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The value of a succeeded task; rethrows a fault, throws
    // OperationCanceledException when cancelled and InvalidOperationException
    // while pending.
    T Result() const { return Checked().Get(); }
    // The fault or cancellation of a completed task; null otherwise.
    std::exception_ptr Exception() const { return Checked().Exception(); }

    // Nobody awaits this task: a fault is written to the console as an
    // unhandled error when it happens; cancellation is not reported.
    void Forget() const {
        if (state_) detail::ForgetState(*state_);
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(CheckedPtr()); }

private:
    friend struct detail::TaskAccess;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    const std::shared_ptr<detail::TaskState<T>>& CheckedPtr() const {
        if (!state_) throw InvalidOperationException("The task is empty.");
        return state_;
    }
    detail::TaskState<T>& Checked() const { return *CheckedPtr(); }

    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    handle_ = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    return TaskAccess::Make(std::static_pointer_cast<TaskState<T>>(state_));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    handle_ = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    return TaskAccess::Make(std::static_pointer_cast<TaskState<void>>(state_));
}

}  // namespace detail

// Completed tasks.
template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto state = std::make_shared<detail::TaskState<std::decay_t<T>>>();
    state->TrySetResult(std::forward<T>(value));
    return detail::TaskAccess::Make(std::move(state));
}

inline Task<> CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetResult();
    return detail::TaskAccess::Make(std::move(state));
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetException(std::move(error));
    return detail::TaskAccess::Make(std::move(state));
}

template <class T = void, class E>
requires std::is_base_of_v<std::exception, std::decay_t<E>> Task<T> FromException(E&& error) {
    return FromException<T>(std::make_exception_ptr(std::forward<E>(error)));
}

template <class T = void>
Task<T> FromCanceled() {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetCanceled();
    return detail::TaskAccess::Make(std::move(state));
}

}  // namespace Engine::Async

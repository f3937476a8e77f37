#pragma once
// The shared state behind a task: its status, result or exception, and what
// waits for it. Every handle to one task (copies of the Task, the completion
// source, the frame waits) points at the same state, so each awaiter gets the
// same outcome. Engine-internal; game code uses Task, CompletionSource and the
// awaiters.
#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Async/UniqueFunction.hpp"

namespace Engine::Async {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

class TaskPromiseBase;
class TaskStateBase;

// Owns a suspended task coroutine. It is either resumed once, or, when it is
// dropped unresumed, the coroutine is ended: its frame is freed and its task
// ends cancelled without running any further step.
class SuspendedTask {
public:
    SuspendedTask() = default;
    explicit SuspendedTask(TaskPromiseBase& promise) noexcept : promise_(&promise) {}
    SuspendedTask(SuspendedTask&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
    SuspendedTask& operator=(SuspendedTask&& other) noexcept {
        if (this != &other) {
            End();
            promise_ = std::exchange(other.promise_, nullptr);
        }
        return *this;
    }
    SuspendedTask(const SuspendedTask&) = delete;
    SuspendedTask& operator=(const SuspendedTask&) = delete;
    ~SuspendedTask() { End(); }

    explicit operator bool() const noexcept { return promise_ != nullptr; }
    const TaskPromiseBase* Promise() const noexcept { return promise_; }

    // Resumes the coroutine, unless its owner asked it to stop: then it stops.
    void Resume() noexcept;
    // Frees the frame; the task ends cancelled and whatever waits for it ends too.
    void End() noexcept;
    // Frees the frame; the task is cancelled and its waiters resume with that.
    void Stop() noexcept;

private:
    TaskPromiseBase* promise_ = nullptr;
};

// Runs when a task completes (ended = false) or is ended (ended = true).
using CompletionCallback = UniqueFunction<void(TaskStateBase& task, bool ended)>;

struct Continuation {
    SuspendedTask Waiter;
    CompletionCallback Callback;
};

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
    // The fault or the cancellation of a completed task; null otherwise.
    std::exception_ptr Exception() const noexcept { return IsCompleted() ? error_ : nullptr; }
    // Throws the fault or the cancellation; InvalidOperationException while pending.
    void ThrowIfNotSucceeded() const;

    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled(std::exception_ptr cancellation = nullptr);
    // Ends a pending task: it is cancelled, and the coroutines waiting for it
    // are ended in turn rather than resumed.
    void End() noexcept;

    // Keeps a waiting coroutine; false (nothing kept) when already completed.
    bool AddWaiter(TaskPromiseBase& waiter);
    // Runs the callback on completion, or at once when already completed.
    void OnCompleted(CompletionCallback callback);
    // Takes back the coroutine of the given task from the waiters, if it waits here.
    SuspendedTask DetachWaiter(const TaskStateBase& waiterTask);

    // Owner-bound coroutines: once stop is requested, the coroutine stops at
    // its next resumption instead of running on.
    void RequestStop() noexcept { stopRequested_.store(true, std::memory_order_release); }
    bool StopRequested() const noexcept { return stopRequested_.load(std::memory_order_acquire); }
    // What the coroutine of this task last began to wait for.
    void SetAwaiting(const std::shared_ptr<TaskStateBase>& awaited);
    std::shared_ptr<TaskStateBase> Awaiting() const;

    // Coroutine side: the outcome is staged when the body ends and published
    // after the frame is gone.
    void StageException(std::exception_ptr error) noexcept;
    void Publish() noexcept;

protected:
    // True for the one caller allowed to complete the task.
    bool Claim(TaskStatus outcome) noexcept;

private:
    void Keep(Continuation continuation);
    static void Run(Continuation& continuation, TaskStateBase& self, bool ended) noexcept;

    mutable std::mutex mutex_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    std::atomic<bool> stopRequested_{false};
    TaskStatus staged_ = TaskStatus::Pending;
    bool claimed_ = false;
    bool ended_ = false;
    std::exception_ptr error_;
    // Most tasks have one waiter at most: it is kept without an allocation.
    Continuation first_;
    std::vector<Continuation> more_;
    std::weak_ptr<TaskStateBase> awaiting_;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    bool TrySetResult(U&& value) {
        std::optional<T> result(std::forward<U>(value));
        if (!Claim(TaskStatus::Succeeded)) return false;
        value_ = std::move(result);
        Publish();
        return true;
    }
    template <class U>
    void StageResult(U&& value) {
        std::optional<T> result(std::forward<U>(value));
        if (Claim(TaskStatus::Succeeded)) value_ = std::move(result);
    }
    T Get() const {
        ThrowIfNotSucceeded();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        if (!Claim(TaskStatus::Succeeded)) return false;
        Publish();
        return true;
    }
    void StageResult() { Claim(TaskStatus::Succeeded); }
    void Get() const { ThrowIfNotSucceeded(); }
};

// The promise part every task coroutine shares.
class TaskPromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            TaskPromiseBase& promise = handle.promise();
            // The frame goes first, so the body's locals are gone before any
            // waiter runs, and the waiters resume on a plain stack.
            std::shared_ptr<TaskStateBase> state = std::move(promise.state_);
            handle.destroy();
            state->Publish();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;

    TaskStateBase& State() const noexcept { return *state_; }

    void ResumeOrStop() noexcept;
    void Stop() noexcept;
    void End() noexcept;

protected:
    explicit TaskPromiseBase(std::shared_ptr<TaskStateBase> state) : state_(std::move(state)) {}
    ~TaskPromiseBase() = default;

    std::shared_ptr<TaskStateBase> state_;
    std::coroutine_handle<> handle_;
};

}  // namespace detail
}  // namespace Engine::Async

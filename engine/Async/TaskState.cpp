/*
 * Carries a task from pending to its outcome in two steps: Claim lets one caller choose the
 * outcome under the lock, then Publish makes it visible and runs the continuations. A suspended
 * coroutine belongs to the SuspendedTask inside a continuation, which resumes, stops or ends it.
 * Stopping resumes the coroutine's own waiters with a cancellation, while ending passes down the
 * chain and ends them as well.
 */
#include "engine/Async/TaskState.hpp"

#include <algorithm>

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Async::detail {

namespace {

std::exception_ptr NewCancellation() {
    return std::make_exception_ptr(OperationCanceledException());
}

}  // namespace

void SuspendedTask::Resume() noexcept {
    // The pointer is cleared before the call because the coroutine may run to its end and free its
    // frame; the destructor would otherwise end a promise that is gone.
    if (TaskPromiseBase* promise = std::exchange(promise_, nullptr)) promise->ResumeOrStop();
}

void SuspendedTask::End() noexcept {
    if (TaskPromiseBase* promise = std::exchange(promise_, nullptr)) promise->End();
}

void SuspendedTask::Stop() noexcept {
    if (TaskPromiseBase* promise = std::exchange(promise_, nullptr)) promise->Stop();
}

void TaskStateBase::ThrowIfNotSucceeded() const {
    switch (Status()) {
        case TaskStatus::Succeeded:
            return;
        case TaskStatus::Pending:
            throw InvalidOperationException("The task has not completed yet.");
        case TaskStatus::Faulted:
        case TaskStatus::Canceled:
            std::rethrow_exception(error_);
    }
}

// The status still reads Pending after a claim, which leaves the winner time to store the error or
// value before a reader can see the task as completed. Later claims get false and change nothing.
bool TaskStateBase::Claim(TaskStatus outcome) noexcept {
    std::lock_guard lock(mutex_);
    if (claimed_) return false;
    claimed_ = true;
    staged_ = outcome;
    return true;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!error) throw ArgumentNullException("Value cannot be null. (Parameter 'error')");
    if (!Claim(TaskStatus::Faulted)) return false;
    error_ = std::move(error);
    Publish();
    return true;
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr cancellation) {
    if (!Claim(TaskStatus::Canceled)) return false;
    error_ = cancellation ? std::move(cancellation) : NewCancellation();
    Publish();
    return true;
}

void TaskStateBase::End() noexcept {
    if (!Claim(TaskStatus::Canceled)) return;
    ended_ = true;
    error_ = NewCancellation();
    Publish();
}

void TaskStateBase::StageException(std::exception_ptr error) noexcept {
    TaskStatus outcome = TaskStatus::Faulted;
    try {
        // Rethrowing is how the type is found: a cancellation, or a type derived from it, gives
        // Canceled, and anything else stays Faulted.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        outcome = TaskStatus::Canceled;
    } catch (...) {
    }
    if (Claim(outcome)) error_ = std::move(error);
}

void TaskStateBase::Publish() noexcept {
    // Waiters may drop the last other handle to this state while they run.
    std::shared_ptr<TaskStateBase> self = shared_from_this();
    Continuation first;
    std::vector<Continuation> more;
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        // The release store pairs with the acquire load in Status(), so a thread that sees
        // completion also sees the stored outcome. Taking the continuations under the same lock
        // means a concurrent AddWaiter is either in this batch or returns false.
        status_.store(staged_, std::memory_order_release);
        first = std::move(first_);
        more.swap(more_);
        ended = ended_;
    }
    // Runs outside the lock, since a continuation may call back into this state and the mutex is
    // not recursive.
    Run(first, *this, ended);
    for (Continuation& continuation : more) Run(continuation, *this, ended);
}

void TaskStateBase::Run(Continuation& continuation, TaskStateBase& self, bool ended) noexcept {
    if (continuation.Waiter) {
        if (ended) {
            continuation.Waiter.End();
        } else {
            continuation.Waiter.Resume();
        }
    } else if (continuation.Callback) {
        try {
            continuation.Callback(self, ended);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "Task continuation");
        }
    }
}

void TaskStateBase::Keep(Continuation continuation) {
    // Registration order holds even after a detach: with A in first_ and B in more_, detaching A
    // empties first_, yet a new C goes behind B.
    if (!first_.Waiter && !first_.Callback && more_.empty()) {
        first_ = std::move(continuation);
    } else {
        more_.push_back(std::move(continuation));
    }
}

bool TaskStateBase::AddWaiter(TaskPromiseBase& waiter) {
    std::lock_guard lock(mutex_);
    // On false the awaiting coroutine does not suspend and goes on inline with the outcome.
    if (IsCompleted()) return false;
    Keep({SuspendedTask(waiter), {}});
    return true;
}

void TaskStateBase::OnCompleted(CompletionCallback callback) {
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        if (!IsCompleted()) {
            Keep({{}, std::move(callback)});
            return;
        }
        ended = ended_;
    }
    // Called without the lock; an exception from the callback reaches the caller here, whereas Run
    // logs it.
    callback(*this, ended);
}

SuspendedTask TaskStateBase::DetachWaiter(const TaskStateBase& waiterTask) {
    auto waits = [&](const Continuation& c) {
        return c.Waiter && &c.Waiter.Promise()->State() == &waiterTask;
    };
    std::lock_guard lock(mutex_);
    if (waits(first_)) return std::move(first_.Waiter);
    auto it = std::find_if(more_.begin(), more_.end(), waits);
    if (it == more_.end()) return {};
    SuspendedTask waiter = std::move(it->Waiter);
    more_.erase(it);
    return waiter;
}

void TaskStateBase::SetAwaiting(const std::shared_ptr<TaskStateBase>& awaited) {
    std::lock_guard lock(mutex_);
    awaiting_ = awaited;
}

std::shared_ptr<TaskStateBase> TaskStateBase::Awaiting() const {
    std::lock_guard lock(mutex_);
    // Null when nothing was awaited or the awaited state is gone, as the link is weak.
    return awaiting_.lock();
}

void TaskPromiseBase::unhandled_exception() noexcept {
    state_->StageException(std::current_exception());
}

void TaskPromiseBase::ResumeOrStop() noexcept {
    if (state_->StopRequested()) {
        Stop();
    } else {
        handle_.resume();
    }
}

void TaskPromiseBase::Stop() noexcept {
    // The state is moved out because destroying the frame also destroys this promise. After
    // destroy() only locals may be used.
    std::shared_ptr<TaskStateBase> state = std::move(state_);
    handle_.destroy();
    state->TrySetCanceled();
}

void TaskPromiseBase::End() noexcept {
    std::shared_ptr<TaskStateBase> state = std::move(state_);
    handle_.destroy();
    state->End();
}

}  // namespace Engine::Async::detail

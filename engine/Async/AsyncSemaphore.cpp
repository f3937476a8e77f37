/*
 * Counts permits and queues waiters under one mutex kept in a shared Core. WaitAsync either takes
 * a permit at once or appends a waiter whose task stays pending. Release pops the first waiter
 * still pending and posts its completion to the dispatcher, or raises the count when nobody waits.
 * The core is shared so that a posted handover can outlast the semaphore object itself.
 */
#include "engine/Async/AsyncSemaphore.hpp"

#include <algorithm>

#include "engine/Async/Dispatcher.hpp"

namespace Engine::Async {

struct AsyncSemaphore::Core : std::enable_shared_from_this<AsyncSemaphore::Core> {
    struct Waiter {
        Waiter() = default;
        Waiter(const Waiter&) = delete;
        Waiter& operator=(const Waiter&) = delete;
        // A waiter dropped with its semaphore ends its task.
        ~Waiter() {
            if (Task) Task->End();
        }
        std::shared_ptr<detail::TaskState<void>> Task;
        CancellationRegistration Registration;
    };

    mutable std::mutex Mutex;
    int Count = 0;
    int Max = 1;
    std::deque<std::shared_ptr<Waiter>> Queue;

    // A handover leaves Count as it was, so no newcomer can take the permit between this call and
    // the waiter's resumption. With Max 1 and an empty queue, a first call takes Count from 0 to 1
    // and a second one throws.
    void Release() {
        std::shared_ptr<Waiter> next;
        {
            std::lock_guard lock(Mutex);
            while (!Queue.empty() && !next) {
                next = std::move(Queue.front());
                Queue.pop_front();
                if (next->Task->IsCompleted()) next.reset();  // cancelled meanwhile
            }
            if (!next) {
                if (Count >= Max)
                    throw InvalidOperationException(
                        "The semaphore has been released more times than it was taken.");
                ++Count;
                return;
            }
        }
        // The permit now belongs to the waiter; it resumes on the main thread.
        next->Registration.Dispose();
        Dispatcher::Post([self = shared_from_this(), next] {
            // Cancelled before it could resume: the permit goes on to the next.
            if (!next->Task->TrySetResult()) self->Release();
        });
    }
};

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount) : core_(std::make_shared<Core>()) {
    if (maxCount < 1 || initialCount < 0 || initialCount > maxCount) {
        throw ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'initialCount')");
    }
    core_->Count = initialCount;
    core_->Max = maxCount;
}

Task<> AsyncSemaphore::WaitAsync(CancellationToken token) {
    // Tested before a permit is taken, so a cancelled token ends cancelled even when a permit is
    // free.
    if (token.IsCancellationRequested()) return FromCanceled();
    auto waiter = std::make_shared<Core::Waiter>();
    {
        std::lock_guard lock(core_->Mutex);
        if (core_->Count > 0 && core_->Queue.empty()) {
            --core_->Count;
            return CompletedTask();
        }
        waiter->Task = std::make_shared<detail::TaskState<void>>();
        core_->Queue.push_back(waiter);
    }
    Task<> task = detail::TaskAccess::Make(waiter->Task);
    if (token.CanBeCanceled()) {
        // Weak pointers, because the token's source may live longer: a strong one would keep the
        // waiter alive after its semaphore is gone, and the destructor would not end its task.
        waiter->Registration = token.Register(
            [weakCore = std::weak_ptr<Core>(core_), weakWaiter = std::weak_ptr<Core::Waiter>(waiter)] {
                std::shared_ptr<Core::Waiter> w = weakWaiter.lock();
                if (!w) return;
                if (auto core = weakCore.lock()) {
                    std::lock_guard lock(core->Mutex);
                    auto it = std::find(core->Queue.begin(), core->Queue.end(), w);
                    // w keeps the waiter alive past the erase, so its destructor cannot end the
                    // task before it is set cancelled.
                    if (it != core->Queue.end()) core->Queue.erase(it);
                }
                if (Dispatcher::IsMainThread()) {
                    w->Task->TrySetCanceled();
                } else {
                    Dispatcher::Post([w] { w->Task->TrySetCanceled(); });
                }
            });
    }
    return task;
}

void AsyncSemaphore::Release() {
    core_->Release();
}

int AsyncSemaphore::CurrentCount() const {
    std::lock_guard lock(core_->Mutex);
    return core_->Count;
}

std::size_t AsyncSemaphore::WaitingCount() const {
    // Waiters that were handed a permit but have not resumed yet have left the queue and are not
    // counted.
    std::lock_guard lock(core_->Mutex);
    return core_->Queue.size();
}

}  // namespace Engine::Async

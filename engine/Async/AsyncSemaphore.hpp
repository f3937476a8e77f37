#pragma once
// An async semaphore with a maximum count (one permit by default). A wait that
// finds a free permit and nobody queued completes inside the call; otherwise
// it queues, and each Release hands the permit to the first waiter, which
// resumes on the main thread on a later dispatcher pump, in arrival order.
// A cancelled wait leaves the queue and ends cancelled.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/Task.hpp"

namespace Engine::Async {

class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int initialCount = 1, int maxCount = 1);

    Task<> WaitAsync(CancellationToken token = {});
    // Throws InvalidOperationException when it would pass the maximum count.
    void Release();
    int CurrentCount() const;
    std::size_t WaitingCount() const;

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

// A lock for async code: `auto scope = co_await lock.LockAsync();` holds it
// until the scope is destroyed or released.
class AsyncLock {
public:
    class Scope {
    public:
        Scope() = default;
        explicit Scope(AsyncSemaphore* semaphore) : semaphore_(semaphore) {}
        Scope(Scope&& other) noexcept : semaphore_(std::exchange(other.semaphore_, nullptr)) {}
        Scope& operator=(Scope&& other) noexcept {
            if (this != &other) {
                Release();
                semaphore_ = std::exchange(other.semaphore_, nullptr);
            }
            return *this;
        }
        ~Scope() { Release(); }
        void Release() {
            if (AsyncSemaphore* semaphore = std::exchange(semaphore_, nullptr)) semaphore->Release();
        }
        bool OwnsLock() const noexcept { return semaphore_ != nullptr; }

    private:
        AsyncSemaphore* semaphore_ = nullptr;
    };

    // Awaiting it waits for the lock and yields the scope that holds it.
    class Acquire {
    public:
        Acquire(AsyncSemaphore& semaphore, CancellationToken token)
            : semaphore_(&semaphore), token_(std::move(token)) {}
        class Awaiter {
        public:
            Awaiter(AsyncSemaphore* semaphore, Task<> wait)
                : semaphore_(semaphore), wait_(detail::TaskAccess::State(wait)) {}
            bool await_ready() const noexcept { return wait_.await_ready(); }
            template <class Promise>
            bool await_suspend(std::coroutine_handle<Promise> handle) {
                return wait_.await_suspend(handle);
            }
            Scope await_resume() const {
                wait_.await_resume();
                return Scope(semaphore_);
            }

        private:
            AsyncSemaphore* semaphore_;
            detail::TaskAwaiter<void> wait_;
        };

        Awaiter operator co_await() const { return Awaiter(semaphore_, semaphore_->WaitAsync(token_)); }

    private:
        AsyncSemaphore* semaphore_;
        CancellationToken token_;
    };

    // The lock must outlive the scopes it hands out.
    Acquire LockAsync(CancellationToken token = {}) { return Acquire(semaphore_, std::move(token)); }
    bool IsLocked() const { return semaphore_.CurrentCount() == 0; }

private:
    AsyncSemaphore semaphore_{1, 1};
};

}  // namespace Engine::Async

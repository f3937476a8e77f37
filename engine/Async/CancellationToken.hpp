#pragma once
// Cancellation: a source that cancels once, and tokens that waits take to end
// quietly when their source is cancelled. Callbacks registered on a token run
// inside Cancel(), on the cancelling thread, in the order they were registered.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine::Async {

namespace detail {
class CancellationState;
}

// Unregisters its callback when disposed or destroyed; move-only.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    // The callback will not run after this returns (unless it is running now).
    void Dispose() noexcept;

private:
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
public:
    // The token of no source: never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept;
    bool CanBeCanceled() const noexcept { return state_ != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs the callback when the source is cancelled, or at once (inside this
    // call) when it already is.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const noexcept { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

// A handle to one cancellation source: copies share it.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const noexcept;
    // Cancels once; later calls do nothing.
    void Cancel();
    // Cancels too, so that no wait outlives the owner of its source.
    void Dispose();
    bool IsDisposed() const noexcept;

private:
    std::shared_ptr<detail::CancellationState> state_;
};

namespace detail {

class CancellationState {
public:
    bool IsCancellationRequested() const noexcept { return cancelled_.load(std::memory_order_acquire); }
    // Returns 0 when already cancelled (the callback then ran inside the call).
    std::uint64_t Register(std::function<void()>& callback);
    void Unregister(std::uint64_t id) noexcept;
    void Cancel();

    std::atomic<bool> Disposed{false};

private:
    struct Entry {
        std::uint64_t Id;
        std::function<void()> Callback;
    };
    std::mutex mutex_;
    std::atomic<bool> cancelled_{false};
    std::uint64_t nextId_ = 1;
    std::vector<Entry> entries_;
};

}  // namespace detail

}  // namespace Engine::Async

/*
 * Keeps the callbacks of one cancellation source in a locked list and runs them once, when the
 * source is cancelled. Sources and tokens share the state by strong pointers; a registration holds
 * only a weak pointer and an id, so it can be disposed after the state is gone. Callbacks run with
 * the mutex released, which lets them register, unregister or cancel on the same state.
 */
#include "engine/Async/CancellationToken.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Async {

namespace detail {

// The flag is tested under the mutex that Cancel holds to set it, so a callback is either in the
// list before Cancel reads it or runs here; none is lost. Ids start at 1, which leaves 0 to mean
// that nothing stays registered.
std::uint64_t CancellationState::Register(std::function<void()>& callback) {
    {
        std::lock_guard lock(mutex_);
        if (!IsCancellationRequested()) {
            const std::uint64_t id = nextId_++;
            entries_.push_back({id, std::move(callback)});
            return id;
        }
    }
    callback();
    return 0;
}

void CancellationState::Unregister(std::uint64_t id) noexcept {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.Id == id; });
    if (it != entries_.end()) entries_.erase(it);
}

void CancellationState::Cancel() {
    // Ids rather than entries are copied: if callback 1 unregisters callback 2, the lookup misses
    // 2 and goes on with 3.
    std::vector<std::uint64_t> ids;
    {
        std::lock_guard lock(mutex_);
        if (IsCancellationRequested()) return;
        cancelled_.store(true, std::memory_order_release);
        ids.reserve(entries_.size());
        for (const auto& entry : entries_) ids.push_back(entry.Id);
    }
    // One callback at a time, taken out under the lock: a callback that an
    // earlier one unregistered is skipped.
    for (const std::uint64_t id : ids) {
        std::function<void()> callback;
        {
            std::lock_guard lock(mutex_);
            auto it =
                std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.Id == id; });
            if (it == entries_.end()) continue;
            callback = std::move(it->Callback);
            entries_.erase(it);
        }
        try {
            callback();
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "CancellationToken");
        }
    }
}

}  // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Drops the callback held so far, which would otherwise stay in the list with no handle
        // left to remove it.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() noexcept {
    if (id_ == 0) return;
    if (auto state = state_.lock()) state->Unregister(id_);
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const noexcept {
    return state_ && state_->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    const std::uint64_t id = state_->Register(callback);
    if (id == 0) return {};
    return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return state_->IsCancellationRequested();
}

void CancellationTokenSource::Cancel() {
    state_->Cancel();
}

void CancellationTokenSource::Dispose() {
    // Set first, so a callback run by Cancel already sees the source as disposed.
    state_->Disposed.store(true);
    state_->Cancel();
}

bool CancellationTokenSource::IsDisposed() const noexcept {
    return state_->Disposed.load();
}

}  // namespace Engine::Async

#pragma once
// A task completed by hand. Setting it resumes every waiter inline, in the
// order they began waiting, before the setter returns. Copies share one task.
// When the last copy of a source is dropped while its task is still pending,
// the task ends cancelled and the coroutines waiting for it end without
// running further steps (nothing could ever complete them).
#include <exception>
#include <memory>
#include <utility>

#include "engine/Async/Task.hpp"

namespace Engine::Async {

template <class T = void>
class CompletionSource {
public:
    CompletionSource()
        : state_(std::make_shared<detail::TaskState<T>>()), guard_(std::make_shared<Guard>(state_)) {}

    Task<T> GetTask() const { return detail::TaskAccess::Make(state_); }
    TaskStatus Status() const noexcept { return state_->Status(); }
    bool IsCompleted() const noexcept { return state_->IsCompleted(); }

    template <class U>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U&&>) bool TrySetResult(U&& value) {
        return state_->TrySetResult(std::forward<U>(value));
    }
    bool TrySetResult() requires std::is_void_v<T> { return state_->TrySetResult(); }
    bool TrySetException(std::exception_ptr error) { return state_->TrySetException(std::move(error)); }
    template <class E>
    requires std::is_base_of_v<std::exception, std::decay_t<E>>
    bool TrySetException(E&& error) {
        return TrySetException(std::make_exception_ptr(std::forward<E>(error)));
    }
    bool TrySetCanceled() { return state_->TrySetCanceled(); }

private:
    struct Guard {
        explicit Guard(std::shared_ptr<detail::TaskState<T>> state) : State(std::move(state)) {}
        ~Guard() { State->End(); }
        std::shared_ptr<detail::TaskState<T>> State;
    };

    std::shared_ptr<detail::TaskState<T>> state_;
    std::shared_ptr<Guard> guard_;
};

}  // namespace Engine::Async

#pragma once
// Hops between the main thread and the engine's thread pool.
//   co_await SwitchToThreadPool();  the rest of the body runs on a pool worker;
//   co_await SwitchToMainThread();  the rest runs on the main thread, always on
//                                   a later dispatcher pump, never inline;
//   co_await RunOnPool(fn);         fn runs on a worker; its result or exception
//                                   comes back on the main thread (a later pump).
// A cancelled token ends the hop with OperationCanceledException: at once when
// cancelled before, on arrival when cancelled on the way.
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Async/ThreadPool.hpp"

namespace Engine::Async {

namespace detail {

struct ResumeJob {
    SuspendedTask Waiter;
    void operator()() { Waiter.Resume(); }
};

class SwitchAwaiter {
public:
    SwitchAwaiter(bool toPool, CancellationToken token) : toPool_(toPool), token_(std::move(token)) {}

    bool await_ready() const noexcept { return token_.IsCancellationRequested(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        static_assert(std::is_base_of_v<TaskPromiseBase, Promise>, "Hops are awaited from task coroutines");
        ResumeJob job{SuspendedTask(handle.promise())};
        if (toPool_) {
            ThreadPool::Shared().Submit(std::move(job));  // dropped after shutdown: the task ends
        } else {
            Dispatcher::Post(std::move(job));
        }
    }

    void await_resume() const { token_.ThrowIfCancellationRequested(); }

private:
    bool toPool_;
    CancellationToken token_;
};

template <class R, class F>
Task<R> RunOnPoolTask(F fn, CancellationToken token) {
    co_await SwitchAwaiter(true, token);
    std::exception_ptr error;
    if constexpr (std::is_void_v<R>) {
        try {
            fn();
        } catch (...) {
            error = std::current_exception();
        }
        co_await SwitchAwaiter(false, {});
        if (error) std::rethrow_exception(error);
    } else {
        std::optional<R> result;
        try {
            result.emplace(fn());
        } catch (...) {
            error = std::current_exception();
        }
        co_await SwitchAwaiter(false, {});
        if (error) std::rethrow_exception(error);
        co_return std::move(*result);
    }
}

}  // namespace detail

inline detail::SwitchAwaiter SwitchToThreadPool(CancellationToken token = {}) {
    return detail::SwitchAwaiter(true, std::move(token));
}

inline detail::SwitchAwaiter SwitchToMainThread(CancellationToken token = {}) {
    return detail::SwitchAwaiter(false, std::move(token));
}

template <class F>
auto RunOnPool(F fn, CancellationToken token = {}) -> Task<std::invoke_result_t<F&>> {
    return detail::RunOnPoolTask<std::invoke_result_t<F&>>(std::move(fn), std::move(token));
}

}  // namespace Engine::Async

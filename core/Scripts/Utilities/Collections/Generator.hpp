#pragma once
// A minimal synchronous coroutine generator: the body runs only when the
// consumer advances, up to its next co_yield. Destroying the generator part-way
// destroys the coroutine's locals, so whatever they hold is released.
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace Tarnwell::Scripts::Utilities::Collections {

template <typename T>
class Generator {
public:
    struct promise_type {
        const T* current = nullptr;
        std::exception_ptr error;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // The yielded object lives in the coroutine frame until the next resume.
        std::suspend_always yield_value(const T& value) noexcept {
            current = std::addressof(value);
            return {};
        }
        std::suspend_always yield_value(T&& value) noexcept {
            current = std::addressof(value);
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Generators only yield; awaiting inside one is a mistake.
        template <typename U>
        std::suspend_never await_transform(U&&) = delete;
    };

    using Handle = std::coroutine_handle<promise_type>;

    Generator() = default;
    Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Destroy(); }

    // Runs the body to its next co_yield: true with a current element, false at the
    // end. An error thrown by the body reaches the caller once; after it, false.
    bool MoveNext() {
        if (!handle_ || handle_.done()) return false;
        handle_.promise().current = nullptr;
        handle_.resume();
        if (handle_.done()) {
            if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
            return false;
        }
        return true;
    }

    // The element of the last successful MoveNext; nullptr before the first or after the end.
    const T* Current() const { return handle_ ? handle_.promise().current : nullptr; }

private:
    explicit Generator(Handle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

}  // namespace Tarnwell::Scripts::Utilities::Collections

#pragma once
// A move-only callable wrapper: like std::function, but it can hold callables
// that own something (a suspended task, a unique_ptr) and so cannot be copied.
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::Async {

template <class Signature>
class UniqueFunction;

template <class R, class... Args>
class UniqueFunction<R(Args...)> {
public:
    UniqueFunction() = default;
    UniqueFunction(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, UniqueFunction> && std::is_invocable_r_v<R, F&, Args...>)
        UniqueFunction(F&& f)
        : impl_(std::make_unique<Impl<std::decay_t<F>>>(std::forward<F>(f))) {}

    UniqueFunction(UniqueFunction&&) noexcept = default;
    UniqueFunction& operator=(UniqueFunction&&) noexcept = default;

    explicit operator bool() const noexcept { return impl_ != nullptr; }

    R operator()(Args... args) { return impl_->Call(std::forward<Args>(args)...); }

private:
    struct Base {
        virtual ~Base() = default;
        virtual R Call(Args... args) = 0;
    };

    template <class F>
    struct Impl final : Base {
        template <class G>
        explicit Impl(G&& g) : Fn(std::forward<G>(g)) {}
        R Call(Args... args) override { return Fn(std::forward<Args>(args)...); }
        F Fn;
    };

    std::unique_ptr<Base> impl_;
};

}  // namespace Engine::Async

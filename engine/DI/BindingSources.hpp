#pragma once
// The container's own binding sources: a new object built through the
// container, a registered class by id, an existing instance, a method, and a
// getter on another bound object. Included by DiContainer.hpp after the
// injection machinery (include that header, not this one); scene and resource
// sources are in SceneSources.hpp and ResourceSources.hpp.
#ifndef ENGINE_DI_CONTAINER_DECLARED
#error "include engine/DI/DiContainer.hpp, which includes this header"
#endif
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::DI::Detail {

template <class T>
class NewSource final : public IBindingSource {
public:
    TypeId ObjectType() const override { return TypeIdOf<T>(); }
    std::shared_ptr<void> Create(DiContainer& container, const InjectContext&, ICreationSink& sink) override {
        std::shared_ptr<void> object = ConstructOnly<T>(container);
        sink.Constructed(object);
        if constexpr (HasMemberInjection<T>) {
            auto* deleter = std::get_deleter<KeepDeleter>(object);
            InjectMembers<T>(container, *static_cast<T*>(object.get()), InjectContext{TypeIdOf<T>()},
                             deleter ? &deleter->Kept : nullptr);
        }
        return object;
    }
};

class RegistrySource final : public IBindingSource {
public:
    explicit RegistrySource(TypeId type) : type_(type) {}
    TypeId ObjectType() const override { return type_; }
    std::shared_ptr<void> Create(DiContainer& container, const InjectContext&, ICreationSink&) override {
        return container.Registry().Instantiate(type_, container);
    }

private:
    TypeId type_;
};

class InstanceSource final : public IBindingSource {
public:
    InstanceSource(std::shared_ptr<void> instance, TypeId type)
        : instance_(std::move(instance)), type_(type) {
        if (instance_ == nullptr) throw ArgumentNullException("The bound instance is null.");
    }
    TypeId ObjectType() const override { return type_; }
    std::shared_ptr<void> Create(DiContainer&, const InjectContext&, ICreationSink&) override {
        return instance_;
    }

private:
    std::shared_ptr<void> instance_;
    TypeId type_;
};

template <class T>
class MethodSource final : public IBindingSource {
public:
    explicit MethodSource(std::function<std::shared_ptr<T>(DiContainer&)> method)
        : method_(std::move(method)) {}
    TypeId ObjectType() const override { return TypeIdOf<T>(); }
    std::shared_ptr<void> Create(DiContainer& container, const InjectContext&, ICreationSink&) override {
        return method_(container);
    }

private:
    std::function<std::shared_ptr<T>(DiContainer&)> method_;
};

template <class F>
auto AsContainerMethod(F method) {
    if constexpr (std::is_invocable_v<F&, DiContainer&>)
        return [method = std::move(method)](DiContainer& container) mutable { return method(container); };
    else
        return [method = std::move(method)](DiContainer&) mutable { return method(); };
}

template <class R>
struct SharedResult;
template <class X>
struct SharedResult<std::shared_ptr<X>> {
    using type = X;
};

// A getter's result as a shared pointer; a plain pointer or reference is kept
// alive through the object it came from.
template <class TObj, class R>
auto ShareGetterResult(const std::shared_ptr<TObj>& owner, R&& result) {
    using V = std::remove_cvref_t<R>;
    if constexpr (requires { typename SharedResult<V>::type; })
        return V(std::forward<R>(result));
    else if constexpr (std::is_pointer_v<V>)
        return std::shared_ptr<std::remove_pointer_t<V>>(owner, result);
    else
        return std::shared_ptr<std::remove_reference_t<R>>(owner, &result);
}

}  // namespace Engine::DI::Detail

#pragma once
// The binders `Bind` returns: scope, creation, conditions and callbacks
// (`BinderOps`), the typed `Binder` and the `RuntimeBinder` for contracts known
// by type id. Included by DiContainer.hpp after the binding sources (include
// that header, not this one).
#ifndef ENGINE_DI_CONTAINER_DECLARED
#error "include engine/DI/DiContainer.hpp, which includes this header"
#endif
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::DI {

// Scope, creation, conditions and callbacks, shared by both binders.
template <class Self>
class BinderOps {
public:
    Self& AsSingle() { return Scoped(Scope::Single); }
    Self& AsCached() { return Scoped(Scope::Cached); }
    Self& AsTransient() { return Scoped(Scope::Transient); }
    // Created when the container starts, not on first injection.
    Self& NonLazy(bool nonLazy = true) {
        binding_->NonLazy = nonLazy;
        return self();
    }
    Self& Lazy() { return NonLazy(false); }
    // Only for objects of that class (or its subclasses); for them it wins over
    // an unrestricted binding of the same contract.
    template <class Consumer>
    Self& WhenInjectedInto() {
        return WhenInjectedInto(TypeIdOf<Consumer>());
    }
    Self& WhenInjectedInto(TypeId consumer) {
        binding_->InjectedInto.push_back(consumer);
        return self();
    }
    // Called with the creating container and the new object (as X: the object
    // class or one of the contracts), after its injection.
    template <class X, class F>
    Self& OnInstantiated(F callback) {
        const TypeId wanted = TypeIdOf<X>();
        Detail::Binding* binding = binding_;
        binding_->OnInstantiated.push_back(
            [binding, wanted, callback = std::move(callback)](DiContainer& container, void* object) mutable {
                void* seen = nullptr;
                if (wanted == binding->ObjectType)
                    seen = object;
                else if (const auto* contract = binding->FindContract(wanted))
                    seen = contract->Cast.Apply(object);
                if (seen == nullptr) throw InvalidCastException();
                callback(container, *static_cast<X*>(seen));
            });
        return self();
    }
    // Objects from another source; it must make objects of the binding's class.
    Self& FromSource(std::unique_ptr<IBindingSource> source) {
        if (source == nullptr) throw ArgumentNullException();
        if (source->ObjectType() != binding_->ObjectType) {
            const std::string message = "The source makes '" + container_->TypeName(source->ObjectType()) +
                                        "', the binding is for '" +
                                        container_->TypeName(binding_->ObjectType) + "'.";
            Detail::ContainerAccess::Refuse(*container_, *binding_);
            throw ArgumentException(message);
        }
        binding_->Source = std::move(source);
        return self();
    }

    Detail::Binding& Record() const { return *binding_; }
    DiContainer& Container() const { return *container_; }

protected:
    BinderOps(DiContainer& container, Detail::Binding& binding)
        : container_(&container), binding_(&binding) {}

    Self& self() { return static_cast<Self&>(*this); }
    Self& Scoped(Scope scope) {
        Detail::ContainerAccess::SetScope(*container_, *binding_, scope);
        return self();
    }

    DiContainer* container_;
    Detail::Binding* binding_;
};

template <class... Contracts>
class Binder : public BinderOps<Binder<Contracts...>> {
    using Base = BinderOps<Binder<Contracts...>>;

public:
    Binder(DiContainer& container, Detail::Binding& binding) : Base(container, binding) {}

    // Objects of class T, new ones unless another source follows.
    template <class T>
    Binder& To() {
        static_assert((std::is_base_of_v<Contracts, T> && ...), "the class must derive from every contract");
        SetObject<T>();
        if constexpr (Detail::CanConstruct<T>)
            this->binding_->Source = std::make_unique<Detail::NewSource<T>>();
        else
            this->binding_->Source = nullptr;
        return *this;
    }
    Binder& ToSelf() {
        static_assert(sizeof...(Contracts) == 1, "ToSelf needs one contract");
        return To<Contracts...>();
    }
    // An existing object.
    template <class T>
    Binder& FromInstance(std::shared_ptr<T> instance) {
        static_assert((std::is_base_of_v<Contracts, T> && ...),
                      "the instance must derive from every contract");
        SetObject<T>();
        this->binding_->Source = std::make_unique<Detail::InstanceSource>(
            std::const_pointer_cast<std::remove_cv_t<T>>(std::move(instance)), TypeIdOf<T>());
        return *this;
    }
    // A function of the container (or of nothing) returning std::shared_ptr<T>.
    template <class F>
    Binder& FromMethod(F method) {
        auto call = Detail::AsContainerMethod(std::move(method));
        using R = std::invoke_result_t<decltype(call)&, DiContainer&>;
        using T = typename Detail::SharedResult<std::remove_cvref_t<R>>::type;
        static_assert((std::is_base_of_v<Contracts, T> && ...), "the method must make every contract");
        SetObject<T>();
        this->binding_->Source = std::make_unique<Detail::MethodSource<T>>(
            [call = std::move(call)](DiContainer& container) mutable {
                return std::shared_ptr<T>(call(container));
            });
        return *this;
    }
    // A getter on the object bound for TObj, called when first asked for (cache
    // it with AsCached): it returns std::shared_ptr<R>, R* or R&.
    template <class TObj, class F>
    Binder& FromResolveGetter(F getter) {
        using R = decltype(Detail::ShareGetterResult(std::declval<const std::shared_ptr<TObj>&>(),
                                                     std::invoke(getter, std::declval<TObj&>())));
        using T = typename R::element_type;
        static_assert((std::is_base_of_v<Contracts, T> && ...), "the getter must return every contract");
        SetObject<T>();
        this->binding_->Source = std::make_unique<Detail::MethodSource<T>>(
            [getter = std::move(getter)](DiContainer& container) mutable -> std::shared_ptr<T> {
                auto owner = container.Resolve<TObj>();
                return Detail::ShareGetterResult(owner, std::invoke(getter, *owner));
            });
        return *this;
    }

private:
    template <class T>
    void SetObject() {
        Detail::ContainerAccess::SetObjectType(*this->container_, *this->binding_, TypeIdOf<T>(),
                                               {Detail::StaticPath<T, Contracts>()...});
    }
};

// Contracts known at run time: casts come from the class registry.
class RuntimeBinder : public BinderOps<RuntimeBinder> {
public:
    RuntimeBinder(DiContainer& container, Detail::Binding& binding) : BinderOps(container, binding) {}

    // Objects of a registered class, new ones unless another source follows.
    RuntimeBinder& To(TypeId concrete);
    template <class T>
    RuntimeBinder& To() {
        SetObject(TypeIdOf<T>());
        if constexpr (Detail::CanConstruct<T>)
            binding_->Source = std::make_unique<Detail::NewSource<T>>();
        else
            binding_->Source = nullptr;
        return *this;
    }
    // An existing object of the binding's class.
    RuntimeBinder& FromInstance(std::shared_ptr<void> instance);
    template <class T>
    RuntimeBinder& FromInstance(std::shared_ptr<T> instance) {
        SetObject(TypeIdOf<T>());
        binding_->Source = std::make_unique<Detail::InstanceSource>(
            std::const_pointer_cast<std::remove_cv_t<T>>(std::move(instance)), TypeIdOf<T>());
        return *this;
    }
    template <class F>
    RuntimeBinder& FromMethod(F method) {
        auto call = Detail::AsContainerMethod(std::move(method));
        using R = std::invoke_result_t<decltype(call)&, DiContainer&>;
        using T = typename Detail::SharedResult<std::remove_cvref_t<R>>::type;
        SetObject(TypeIdOf<T>());
        binding_->Source = std::make_unique<Detail::MethodSource<T>>(
            [call = std::move(call)](DiContainer& container) mutable {
                return std::shared_ptr<T>(call(container));
            });
        return *this;
    }

private:
    void SetObject(TypeId objectType);
};

}  // namespace Engine::DI

/*
 * Turns the dependencies a class declares into arguments, fields and method calls. `ConstructOnly`
 * reads the `Deps` list and `ConstructWith` resolves each entry through the matching `Dependency`
 * form, whose `Resolve` fetches a held value and whose `Pass` hands it over. `InjectMembers` does
 * the same for fields and methods once the object exists. A `Keep` list travels along to the
 * lookups that yield plain pointers; it ends up in the new object's deleter, so what it holds is
 * released only after the object is deleted.
 */
#pragma once
// Internal to the container, included by DiContainer.hpp after the container's
// declaration (include that header, not this one): how a declared dependency
// is resolved and handed over (`Dependency`), whether the container can build
// a class (`Constructible`, `CanConstruct`), construction and member
// injection, and the one door to the container's private resolution steps
// (`ContainerAccess`).
#ifndef ENGINE_DI_CONTAINER_DECLARED
#error "include engine/DI/DiContainer.hpp, which includes this header"
#endif
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine::DI {

// Finds the one binding that can serve a slot whoever asks. The nearest container with entries for
// the slot decides, and its parents are then not consulted: two bindings in a child give null even
// if the parent has exactly one. Null therefore means that the full lookup must decide, not that
// the type is unbound. `contract` is written only on success.
inline Detail::Binding* DiContainer::SoleBinding(std::uint32_t slot, std::uint32_t& contract) const {
    for (const DiContainer* container = this; container != nullptr; container = container->parent_.get()) {
        // The table can be shorter than the slot number, so the size is tested before indexing.
        if (slot >= container->bySlot_.size() || container->bySlot_[slot].empty()) continue;
        const auto& entries = container->bySlot_[slot];
        Detail::Binding* binding = entries.front().Target;
        if (entries.size() != 1 || !binding->InjectedInto.empty()) return nullptr;
        contract = entries.front().Contract;
        return binding;
    }
    return nullptr;
}

// The fast path of every lookup (see the declaration).
inline const Detail::Binding* DiContainer::CreatedBinding(std::uint32_t slot, std::uint32_t& contract) const {
    // A binding without a stored instance gives null too, which sends the caller to the full
    // lookup.
    const Detail::Binding* binding = SoleBinding(slot, contract);
    return binding != nullptr && binding->Instance != nullptr ? binding : nullptr;
}

namespace Detail {

// A transient binding that is not being built, has nothing to tear down or
// call back, and whose source is of the class `source`.
inline bool IsPlainTransient(const Binding& binding, const std::type_info& source) {
    if (binding.BindScope != Scope::Transient || binding.Disposable >= 0 || binding.Constructing ||
        !binding.OnInstantiated.empty() || binding.Source == nullptr)
        return false;
    // `typeid` on a reference to a polymorphic class gives the class of the actual object, so this
    // is an exact match: a source derived from `source` does not pass.
    const IBindingSource& made = *binding.Source;
    return typeid(made) == source;
}

// The container's private resolution and binding steps, for the injection
// templates, the binders and the binding sources.
struct ContainerAccess {
    // The forwarders take any argument list, so the parameters are declared in the container alone
    // and its overloads and default arguments still apply.
    template <class... A>
    static void* ResolvePointer(DiContainer& container, A&&... args) {
        return container.ResolvePointer(std::forward<A>(args)...);
    }
    template <class... A>
    static std::shared_ptr<void> ResolveShared(DiContainer& container, A&&... args) {
        return container.ResolveShared(std::forward<A>(args)...);
    }
    template <class... A>
    static void ResolveAllPointers(DiContainer& container, A&&... args) {
        container.ResolveAllPointers(std::forward<A>(args)...);
    }
    template <class... A>
    static void ResolveAllShared(DiContainer& container, A&&... args) {
        container.ResolveAllShared(std::forward<A>(args)...);
    }
    static const Binding* CreatedBinding(const DiContainer& container, std::uint32_t slot,
                                         std::uint32_t& contract) {
        return container.CreatedBinding(slot, contract);
    }
    static Binding& AddBinding(DiContainer& container, std::vector<ContractEntry> contracts,
                               TypeId objectType) {
        return container.AddBinding(std::move(contracts), objectType);
    }
    static void SetScope(DiContainer& container, Binding& binding, Scope scope) {
        container.SetScope(binding, scope);
    }
    static void SetObjectType(DiContainer& container, Binding& binding, TypeId objectType,
                              std::vector<Reflection::CastPath> casts) {
        container.SetObjectType(binding, objectType, std::move(casts));
    }
    static void Refuse(DiContainer& container, Binding& binding) { container.Refuse(binding); }
    static std::vector<Reflection::CastPath> RegistryCasts(const DiContainer& container,
                                                           const Binding& binding, TypeId objectType) {
        return container.RegistryCasts(binding, objectType);
    }
};

// Lookups strip const and volatile, so `const X&` and `X&` use the same slot.
template <class T>
using Bare = std::remove_cv_t<T>;

// How one dependency is resolved and handed to the constructor or method.
template <class D>
struct Dependency {
    // The condition depends on `D`, so it fails only when an unsupported form is actually used,
    // not when the header is read.
    static_assert(sizeof(D) == 0,
                  "a dependency is X& (required), X* (optional), std::shared_ptr<X>, std::vector<X*> or "
                  "std::vector<std::shared_ptr<X>>");
};

template <class X>
struct Dependency<X&> {
    using Held = X*;
    static Held Resolve(DiContainer& container, const InjectContext& context, Keep* keep) {
        if constexpr (std::is_same_v<Bare<X>, DiContainer>) {
            return &container;
        } else {
            const std::uint32_t slot = Reflection::TypeSlots::Of<Bare<X>>();
            std::uint32_t contract = 0;
            // The stored pointer is the instance already seen as this contract, which is what
            // makes the cast from `void*` valid. Neither `context` nor `keep` is needed here:
            // `SoleBinding` refuses bindings limited to certain consumers, and the binding itself
            // holds the instance.
            if (const Binding* binding = ContainerAccess::CreatedBinding(container, slot, contract))
                return static_cast<X*>(binding->ContractPointers[contract]);
            return static_cast<X*>(
                ContainerAccess::ResolvePointer(container, slot, TypeIdOf<Bare<X>>(), context, true, keep));
        }
    }
    // Dereferences without a test and so relies on the lookup above, made with `required` true,
    // not to give null.
    static X& Pass(Held held) { return *held; }
};

template <class X>
struct Dependency<X*> {
    using Held = X*;
    // Constructor and method parameters leave `required` at false, so an unbound `X*` arrives as
    // null. A field of the same type is looked up with true unless it is wrapped in `Optional`.
    static Held Resolve(DiContainer& container, const InjectContext& context, Keep* keep,
                        bool required = false) {
        if constexpr (std::is_same_v<Bare<X>, DiContainer>)
            return &container;
        else
            return static_cast<X*>(
                ContainerAccess::ResolvePointer(container, Reflection::TypeSlots::Of<Bare<X>>(),
                                                TypeIdOf<Bare<X>>(), context, required, keep));
    }
    static X* Pass(Held held) { return held; }
};

template <class X>
struct Dependency<std::shared_ptr<X>> {
    static_assert(!std::is_same_v<Bare<X>, DiContainer>,
                  "take the container as DiContainer& or DiContainer*: a shared pointer would keep it alive");
    using Held = std::shared_ptr<X>;
    static Held Resolve(DiContainer& container, const InjectContext& context, Keep*, bool required = true) {
        auto object = ContainerAccess::ResolveShared(container, Reflection::TypeSlots::Of<Bare<X>>(),
                                                     TypeIdOf<Bare<X>>(), context, required);
        // Read before the move, which leaves `object` empty. The result shares ownership with the
        // untyped pointer but points at the `X`; an empty result stays null.
        X* pointer = static_cast<X*>(object.get());
        return std::shared_ptr<X>(std::move(object), pointer);
    }
    // Moves the held value out, so it may be passed only once.
    static Held Pass(Held& held) { return std::move(held); }
};

template <class X>
struct Dependency<std::vector<X*>> {
    using Held = std::vector<X*>;
    // The unnamed flag lets `InjectField` call every form alike; it is ignored, so a list is never
    // treated as required here.
    static Held Resolve(DiContainer& container, const InjectContext& context, Keep* keep, bool = false) {
        std::vector<void*> found;
        ContainerAccess::ResolveAllPointers(container, Reflection::TypeSlots::Of<Bare<X>>(),
                                            TypeIdOf<Bare<X>>(), context, found, keep);
        Held typed;
        typed.reserve(found.size());
        for (void* object : found) typed.push_back(static_cast<X*>(object));
        return typed;
    }
    static Held Pass(Held& held) { return std::move(held); }
};

template <class X>
struct Dependency<std::vector<std::shared_ptr<X>>> {
    using Held = std::vector<std::shared_ptr<X>>;
    static Held Resolve(DiContainer& container, const InjectContext& context, Keep*, bool = false) {
        std::vector<std::shared_ptr<void>> found;
        ContainerAccess::ResolveAllShared(container, Reflection::TypeSlots::Of<Bare<X>>(),
                                          TypeIdOf<Bare<X>>(), context, found);
        Held typed;
        typed.reserve(found.size());
        for (auto& object : found) {
            // As with a single shared pointer, the address must be taken before ownership moves
            // out of `found`.
            X* pointer = static_cast<X*>(object.get());
            typed.emplace_back(std::move(object), pointer);
        }
        return typed;
    }
    static Held Pass(Held& held) { return std::move(held); }
};

// Method parameters: shared pointers and vectors may come by const reference.
template <class P>
struct IsValueDependency : std::false_type {};
template <class X>
struct IsValueDependency<std::shared_ptr<X>> : std::true_type {};
template <class X>
struct IsValueDependency<std::vector<X>> : std::true_type {};
// `const std::vector<X*>&` is resolved as `std::vector<X*>`, whose passed value then binds to the
// reference for the length of the call. Other parameters, such as `ILogService&`, keep their form,
// because there the reference itself means required.
template <class P>
using ParameterDependency =
    std::conditional_t<IsValueDependency<std::remove_cvref_t<P>>::value, std::remove_cvref_t<P>, P>;

// The objects that own transient dependencies live as long as the object.
struct KeepDeleter {
    Keep Kept;
    template <class T>
    void operator()(T* object) noexcept {
        // The object goes first, so its destructor can still use what the list keeps alive.
        // Clearing the list here releases it now; the deleter itself may live on for as long as
        // weak pointers to the object do.
        delete object;
        Kept.clear();
    }
};

template <class T>
constexpr bool HasMemberInjection = InjectAccess::HasFields<T> || InjectAccess::HasMethods<T>;

template <class T, class DepsList>
struct Constructible;
template <class T, class... Ds>
struct Constructible<T, Deps<Ds...>> {
    // Tests the constructor with exactly the types `Pass` returns, in declared order, without
    // evaluating anything.
    static constexpr bool value =
        std::is_constructible_v<T, decltype(Dependency<Ds>::Pass(
                                       std::declval<typename Dependency<Ds>::Held&>()))...>;
};

// The container can build T with no extra arguments.
template <class T>
constexpr bool CanConstruct = [] {
    // Abstract and non-class types are turned away before their dependency list is looked at. A
    // class without `Inject` counts as `Deps<>`, so it must be default constructible.
    if constexpr (std::is_abstract_v<T> || !std::is_class_v<T>)
        return false;
    else
        return Constructible<T, typename InjectAccess::DepsOf<T>::type>::value;
}();

template <class T, class... Ds, std::size_t... I, class... Extra>
std::shared_ptr<T> ConstructWith(DiContainer& container, Deps<Ds...>, std::index_sequence<I...>,
                                 Extra&&... extra) {
    const InjectContext context{TypeIdOf<T>()};
    Keep keep;
    // Braces fix the evaluation order from left to right, so dependencies are resolved as
    // declared; plain call arguments would not promise that. All are resolved before the
    // constructor runs, so a throwing lookup leaves no half-built object.
    std::tuple<typename Dependency<Ds>::Held...> held{Dependency<Ds>::Resolve(container, context, &keep)...};
    (void)context;
    (void)held;
    // The single allocation of `make_shared` has no room for a `KeepDeleter`. It is used only when
    // nothing has to be kept and no member injection will look for the deleter later.
    if constexpr (!HasMemberInjection<T>) {
        if (keep.empty())
            return std::make_shared<T>(Dependency<Ds>::Pass(std::get<I>(held))...,
                                       std::forward<Extra>(extra)...);
    }
    return std::shared_ptr<T>(
        new T(Dependency<Ds>::Pass(std::get<I>(held))..., std::forward<Extra>(extra)...),
        KeepDeleter{std::move(keep)});
}

template <class T, class... Extra>
std::shared_ptr<T> ConstructOnly(DiContainer& container, Extra&&... extra) {
    using List = typename InjectAccess::DepsOf<T>::type;
    // The empty list object serves only to deduce the pack `Ds`. Extra arguments follow the
    // declared dependencies in the constructor call.
    return []<class... Ds>(DiContainer& c, Deps<Ds...> list, Extra&&... e) {
        return ConstructWith<T>(c, list, std::index_sequence_for<Ds...>{}, std::forward<Extra>(e)...);
    }(container, List{}, std::forward<Extra>(extra)...);
}

template <class T, class C, class V>
void InjectField(DiContainer& container, T& object, V C::*field, const InjectContext& context, Keep* keep,
                 bool required) {
    // `V`, the field's type, selects the `Dependency` form. `C` may be a base of `T`, which lets a
    // derived class list its base's fields. No reference form can occur, since C++ has no pointers
    // to reference members.
    object.*field = Dependency<V>::Resolve(container, context, keep, required);
}

template <class T, class C, class V>
void InjectOne(DiContainer& container, T& object, V C::*field, const InjectContext& context, Keep* keep) {
    InjectField(container, object, field, context, keep, true);
}

template <class T, class C, class V>
void InjectOne(DiContainer& container, T& object, OptionalMember<V C::*> field, const InjectContext& context,
               Keep* keep) {
    InjectField(container, object, field.Value, context, keep, false);
}

template <class T, class C, class... Ps, std::size_t... I>
void CallInjectMethod(DiContainer& container, T& object, void (C::*method)(Ps...),
                      const InjectContext& context, Keep* keep, std::index_sequence<I...>) {
    // All parameters are resolved, left to right, before the method is called. No `required` flag
    // is given, so an `X*` parameter is optional here.
    std::tuple<typename Dependency<ParameterDependency<Ps>>::Held...> held{
        Dependency<ParameterDependency<Ps>>::Resolve(container, context, keep)...};
    (void)held;
    (void)container;  // a method without parameters resolves nothing
    (void)context;
    (void)keep;
    (object.*method)(Dependency<ParameterDependency<Ps>>::Pass(std::get<I>(held))...);
}

// A method pointer also fits the `V C::*` overload for fields; this one is more specialized and is
// therefore chosen.
template <class T, class C, class... Ps>
void InjectOne(DiContainer& container, T& object, void (C::*method)(Ps...), const InjectContext& context,
               Keep* keep) {
    CallInjectMethod(container, object, method, context, keep, std::index_sequence_for<Ps...>{});
}

// Fields, then methods, each once, in their declared order.
template <class T>
void InjectMembers(DiContainer& container, T& object, const InjectContext& context, Keep* keep) {
    // The comma fold runs strictly left to right, and the fields are complete before the first
    // method, so an injected method may use them.
    if constexpr (InjectAccess::HasFields<T>)
        std::apply([&](auto... field) { (InjectOne(container, object, field, context, keep), ...); },
                   InjectAccess::FieldsOf<T>());
    if constexpr (InjectAccess::HasMethods<T>)
        std::apply([&](auto... method) { (InjectOne(container, object, method, context, keep), ...); },
                   InjectAccess::MethodsOf<T>());
}

// Construction, then member injection; the sink meets the object in between.
template <class T, class... Extra>
std::shared_ptr<T> Construct(DiContainer& container, ICreationSink* sink, Extra&&... extra) {
    std::shared_ptr<T> object = ConstructOnly<T>(container, std::forward<Extra>(extra)...);
    if (sink != nullptr) sink->Constructed(object);
    if constexpr (HasMemberInjection<T>) {
        // With member injection `ConstructWith` always attaches a `KeepDeleter`, so what the
        // members need joins the constructor's list and is released after the object.
        auto* deleter = std::get_deleter<KeepDeleter>(object);
        InjectMembers<T>(container, *object, InjectContext{TypeIdOf<T>()},
                         deleter ? &deleter->Kept : nullptr);
    }
    return object;
}

template <class T>
std::shared_ptr<void> ConstructErased(DiContainer& container) {
    // Without a sink nobody is told of the object before its members are injected.
    return Construct<T>(container, nullptr);
}

template <class T>
void InjectErased(DiContainer& container, void* object) {
    // `object` must be the address of the `T` itself, not of one of its bases, because the cast
    // from `void*` adjusts nothing. The object was made elsewhere, so there is no list to pass on.
    InjectMembers<T>(container, *static_cast<T*>(object), InjectContext{TypeIdOf<T>()}, nullptr);
}

}  // namespace Detail

}  // namespace Engine::DI

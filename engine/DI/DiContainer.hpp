#pragma once
// The dependency-injection container.
//
// Contracts are types. A binding answers for one or more contracts with objects
// of one class, from a source (a new object by default), in a scope:
//   transient  a new object for every injection;
//   cached     one object for the binding;
//   single     one object for the class in the container (a second single
//              binding of the same class in one container is refused);
// created on first injection, or when the container starts (`NonLazy`).
//
//   auto project = DiContainer::Create();
//   SignalBusInstaller::Install(*project);
//   project->Bind<ILogService>().To<LogService>().AsSingle().NonLazy();
//   project->BindInterfacesAndSelfTo<AudioService>().AsCached();   // registered class
//   project->Bind<AnalyticsConfig>().FromInstance(config).WhenInjectedInto<Tracker>();
//   project->Start();   // eager objects, then IInitializable calls, in binding order
//   ...
//   project->End();     // IDisposable calls, then destruction, in reverse creation order
//
// A child container (`CreateSubContainer`) sees every binding of its parents;
// a parent never sees its children's. Objects made for a binding are built by
// the container that holds the binding and are owned by it; objects made by
// `Instantiate` and transient ones belong to whoever holds them (their
// transient dependencies live as long as they do).
//
// Main thread only; the signal bus is the one part safe across threads.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Reflection/ValueShape.hpp"

namespace Engine::DI {

using Reflection::TypeId;
using Reflection::TypeIdOf;

class DiContainer;
class SignalBus;
class InstallerBase;
template <class... Contracts>
class Binder;
class RuntimeBinder;
template <class T, class... Params>
class MemoryPool;
template <class T, class... Params>
class IFactory;

// How a memory pool grows and how many idle objects it keeps.
struct MemoryPoolSettings {
    enum class Expansion { OneAtATime, Double, Fixed };
    int InitialSize = 0;
    int MaxSize = INT_MAX;                           // idle objects beyond this are dropped on despawn
    Expansion ExpandMethod = Expansion::OneAtATime;  // Fixed: spawning from an empty pool is an error
};

enum class Scope { Transient, Cached, Single };
enum class ContainerState { Installing, Starting, Running, Ending, Ended };

// One binding of a container as it stands, for diagnostics and tests.
struct BindingSummary {
    std::vector<TypeId> Contracts;  // as the binding lists them
    TypeId ObjectType = Reflection::NoType();
    Scope BindScope = Scope::Transient;
    bool NonLazy = false;
    bool HasInstance = false;  // the cached or single object has been made
};

// Who asks: the class being built, or nobody (a call from outside).
struct InjectContext {
    TypeId Consumer = Reflection::NoType();
    bool HasConsumer() const { return Consumer != Reflection::NoType(); }
};

// Receives a new object as soon as it is constructed, before its field and
// method injection, so that those may meet it again (cycles through fields).
class ICreationSink {
public:
    virtual void Constructed(const std::shared_ptr<void>& object) = 0;

protected:
    ~ICreationSink() = default;
};

// Where a binding's objects come from. The container has sources for new
// objects, instances, methods and getters; scene-bound sources (a component on
// a new scene object, a copy of a prefab) plug in through `FromSource`.
class IBindingSource {
public:
    virtual ~IBindingSource() = default;
    // The class of the objects made; the result of Create points at one.
    virtual TypeId ObjectType() const = 0;
    virtual std::shared_ptr<void> Create(DiContainer& container, const InjectContext& context,
                                         ICreationSink& sink) = 0;
};

// The deleter of objects a source hands out without owning them (scene
// components belong to their game objects): the container never frees them,
// and skips their tear-down and tick calls once IsAlive answers false.
struct ExternallyOwned {
    std::function<bool()> IsAlive;
    void operator()(void*) const noexcept {}
};

namespace Detail {

using Keep = std::vector<std::shared_ptr<void>>;

struct ContractEntry {
    TypeId Id;
    std::uint32_t Slot;
    Reflection::CastPath Cast;  // from the object type to the contract
};

struct Binding {
    DiContainer* Owner = nullptr;
    std::size_t Order = 0;
    std::vector<ContractEntry> Contracts;
    TypeId ObjectType = Reflection::NoType();
    std::unique_ptr<IBindingSource> Source;
    Scope BindScope = Scope::Transient;
    bool NonLazy = false;
    std::vector<TypeId> InjectedInto;
    std::vector<std::function<void(DiContainer&, void*)>> OnInstantiated;
    int Initializable = -1;  // index of that lifecycle contract, or -1
    int Disposable = -1;
    int Tickable = -1;
    // State.
    std::shared_ptr<void> Instance;            // cached and single scopes
    std::vector<void*> ContractPointers;       // Instance seen as each contract
    std::vector<std::shared_ptr<void>> Roots;  // transient objects made when the container started
    bool Constructing = false;

    const ContractEntry* FindContract(TypeId id) const {
        for (const auto& contract : Contracts)
            if (contract.Id == id) return &contract;
        return nullptr;
    }
};

struct SlotEntry {
    Binding* Target;
    std::uint32_t Contract;
};

template <class From, class To>
Reflection::CastPath StaticPath() {
    if constexpr (std::is_same_v<From, To>)
        return {};
    else
        return Reflection::CastPath{{&Reflection::UpCast<From, To>}};
}

}  // namespace Detail

class DiContainer : public std::enable_shared_from_this<DiContainer> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    DiContainer(Passkey, Reflection::TypeRegistry& registry, std::shared_ptr<DiContainer> parent);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    static std::shared_ptr<DiContainer> Create(
        Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default());
    // A child that sees every binding of this container. When the signal bus is
    // installed here, the child gets its own bus forwarding to this one.
    std::shared_ptr<DiContainer> CreateSubContainer();

    DiContainer* Parent() const { return parent_.get(); }
    Reflection::TypeRegistry& Registry() const { return *registry_; }
    ContainerState State() const { return state_; }

    // ---- Installation (before Start) -------------------------------------

    // Builds the installer through this container (its declared dependencies,
    // then `args`) and runs its InstallBindings. Defined in Installer.hpp.
    template <class TInstaller, class... Args>
    void Install(Args&&... args);
    // Runs an installer object that someone else owns (an installer
    // component); it keeps this container as its Container().
    void Install(InstallerBase& installer);

    // Binds the contracts; with one contract the object defaults to a new one
    // of that class (`ToSelf`).
    template <class... Contracts>
    Binder<Contracts...> Bind();
    // By run-time type id (discovery loops): the object defaults to a new one of
    // the registered class itself.
    RuntimeBinder Bind(TypeId contract);
    template <class T>
    Binder<T> BindInstance(std::shared_ptr<T> instance);
    // Under every interface the registered class implements (not the class
    // itself), or under those and the class.
    template <class T>
    RuntimeBinder BindInterfacesTo();
    template <class T>
    RuntimeBinder BindInterfacesAndSelfTo();
    RuntimeBinder BindInterfacesTo(TypeId concrete);
    RuntimeBinder BindInterfacesAndSelfTo(TypeId concrete);

    // Factories and memory pools (Factory.hpp, MemoryPool.hpp). Each binds a
    // cached object; add NonLazy or a condition as with any binding.
    template <class T, class... Params>
    Binder<MemoryPool<T, Params...>> BindMemoryPool(MemoryPoolSettings settings = {});
    // `IFactory<T, Params...>`: every Create builds a new T through this container.
    template <class T, class... Params>
    Binder<IFactory<T, Params...>> BindFactory();
    // `IFactory<T, Params...>` served by a poolable memory pool of T.
    template <class T, class... Params>
    Binder<IFactory<T, Params...>> BindFactoryFromPool(MemoryPoolSettings settings = {});
    // The same by run-time type id, for a registered class with pool hooks
    // (discovery loops): binds `IFactory<ThatClass>` with default pool settings.
    void BindFactoryFromPool(TypeId concrete);

    // Signals (SignalBus.hpp): declares T on this container's own bus.
    template <class T>
    void DeclareSignal();
    // The bus installed in this container itself, or null.
    const std::shared_ptr<SignalBus>& LocalSignalBus() const { return signalBus_; }
    void SetLocalSignalBus(std::shared_ptr<SignalBus> bus, bool forSubContainers);

    bool HasBinding(TypeId contract) const;
    // This container's own bindings (not its parents'), in binding order.
    std::vector<BindingSummary> Bindings() const;
    template <class T>
    bool HasBinding() const {
        return HasBinding(TypeIdOf<T>());
    }

    // ---- Resolution --------------------------------------------------------
    // Objects are created on first need, also during installation (what is
    // bound so far). Several bindings of one contract make Resolve ambiguous.

    template <class T>
    std::shared_ptr<T> Resolve();
    template <class T>
    std::shared_ptr<T> TryResolve();  // null when unbound
    // Every binding of T (this container's parents first), in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll();
    // By type id: the object seen as the contract.
    std::shared_ptr<void> Resolve(TypeId contract);
    std::shared_ptr<void> TryResolve(TypeId contract);
    std::vector<std::shared_ptr<void>> ResolveAll(TypeId contract);
    // What an injection of the contract into an object of class `consumer`
    // receives: a binding restricted to that consumer wins over unrestricted
    // ones (WhenInjectedInto).
    std::shared_ptr<void> ResolveFor(TypeId contract, TypeId consumer);

    // ---- Instantiation ------------------------------------------------------

    // Constructs and injects a class that need not be bound; `extra` follow the
    // declared dependencies in the constructor call. No start-up call.
    template <class T, class... Extra>
    requires(!std::is_abstract_v<T> &&
             !(sizeof...(Extra) == 1 && (std::is_convertible_v<std::decay_t<Extra>, TypeId> &&
                                         ...))) std::shared_ptr<T> Instantiate(Extra&&... extra);
    // A registered class by id, seen as T: the invalid-cast error when it is no T.
    template <class T>
    std::shared_ptr<T> Instantiate(TypeId concrete);
    // A registered class by id; points at the whole object.
    std::shared_ptr<void> Instantiate(TypeId concrete);
    // Field and method injection into an existing object (its run-time class
    // when registered).
    template <class T>
    void Inject(T& object);
    void Inject(void* object, TypeId type);

    // ---- Lifecycle ------------------------------------------------------------

    // Creates every eager object in binding order (NonLazy ones, and those bound
    // under IInitializable or ITickable), then calls Initialize on the objects
    // bound under IInitializable, in binding order, and from then on ticks the
    // ITickable ones each frame. An error raised meanwhile leaves Start.
    void Start();
    // Ends the children first, then calls Dispose on the objects bound under
    // IDisposable and releases every object, both in reverse creation order.
    // Idempotent; the destructor ends a container that is still running.
    void End();

    // ---- Used by the injection templates, binders and sources ------------------

    void* ResolvePointer(std::uint32_t slot, TypeId contract, const InjectContext& context, bool required,
                         Detail::Keep* keep);
    std::shared_ptr<void> ResolveShared(std::uint32_t slot, TypeId contract, const InjectContext& context,
                                        bool required);
    void ResolveAllPointers(std::uint32_t slot, TypeId contract, const InjectContext& context,
                            std::vector<void*>& out, Detail::Keep* keep);
    void ResolveAllShared(std::uint32_t slot, TypeId contract, const InjectContext& context,
                          std::vector<std::shared_ptr<void>>& out);
    Detail::Binding& AddBinding(std::vector<Detail::ContractEntry> contracts, TypeId objectType);
    void SetScope(Detail::Binding& binding, Scope scope);
    void SetObjectType(Detail::Binding& binding, TypeId objectType, std::vector<Reflection::CastPath> casts);
    // Drops a binding that an installer step refused; earlier bindings stay.
    void Refuse(Detail::Binding& binding) { RemoveBinding(binding); }
    // Casts from a registered class to each contract of the binding.
    std::vector<Reflection::CastPath> RegistryCasts(const Detail::Binding& binding, TypeId objectType) const;
    // The fast path of every lookup: the binding the nearest container holds
    // for the slot when it is the only one, unrestricted and already created
    // (the answer for any consumer); else null.
    const Detail::Binding* CreatedBinding(std::uint32_t slot, std::uint32_t& contract) const {
        for (const DiContainer* container = this; container != nullptr;
             container = container->parent_.get()) {
            if (slot >= container->bySlot_.size() || container->bySlot_[slot].empty()) continue;
            const auto& entries = container->bySlot_[slot];
            const Detail::Binding* binding = entries.front().Target;
            if (entries.size() != 1 || !binding->InjectedInto.empty() || binding->Instance == nullptr)
                return nullptr;
            contract = entries.front().Contract;
            return binding;
        }
        return nullptr;
    }
    // Keeps an object alive until the container ends.
    void KeepUntilEnd(std::shared_ptr<void> object) { kept_.push_back(std::move(object)); }
    std::string TypeName(TypeId type) const;

private:
    friend class InstallerBase;
    struct Found {
        Detail::Binding* Target = nullptr;
        std::uint32_t Contract = 0;
    };
    struct Created {
        std::shared_ptr<void> Object;
        IDisposable* Disposable = nullptr;
    };

    void EnsureInstalling() const;
    const std::vector<Detail::SlotEntry>* SlotBindings(std::uint32_t slot) const {
        return slot < bySlot_.size() && !bySlot_[slot].empty() ? &bySlot_[slot] : nullptr;
    }
    bool Matches(const Detail::Binding& binding, const InjectContext& context) const;
    Found FindBinding(std::uint32_t slot, TypeId contract, const InjectContext& context) const;
    void Select(const std::vector<Detail::SlotEntry>& entries, const InjectContext& context,
                std::vector<Detail::SlotEntry>& out) const;
    // Every binding of the slot this consumer may have, from the root container
    // down, with its object: the shared instance (created if need be), or a new
    // transient object (and null for the instance).
    void ForEachResolved(std::uint32_t slot, const InjectContext& context,
                         Reflection::FunctionRef<void(Detail::Binding&, std::uint32_t contract,
                                                      std::shared_ptr<void> transient)>
                             visit);
    [[noreturn]] void ThrowUnresolved(TypeId contract, const InjectContext& context) const;
    std::shared_ptr<void> CreateObject(Detail::Binding& binding, const InjectContext& context);
    void Publish(Detail::Binding& binding, const std::shared_ptr<void>& object);
    void Unpublish(Detail::Binding& binding, const void* object);
    void RemoveBinding(Detail::Binding& binding);
    void KeepInstaller(std::shared_ptr<InstallerBase> installer);
    RuntimeBinder BindInterfaces(TypeId concrete, bool withSelf);
    void TickAll();
    friend class TickRunner;

    Reflection::TypeRegistry* registry_;
    std::shared_ptr<DiContainer> parent_;
    std::vector<std::weak_ptr<DiContainer>> children_;
    ContainerState state_ = ContainerState::Installing;
    std::vector<std::unique_ptr<Detail::Binding>> bindings_;
    std::vector<std::vector<Detail::SlotEntry>> bySlot_;
    std::unordered_map<TypeId, Detail::Binding*> singles_;
    std::vector<Created> created_;
    std::vector<std::shared_ptr<void>> kept_;
    struct Tickable {
        ITickable* Target;
        const ExternallyOwned* Life;
    };
    std::vector<Tickable> tickables_;
    std::vector<std::shared_ptr<InstallerBase>> installers_;
    std::shared_ptr<SignalBus> signalBus_;
    bool busForSubContainers_ = false;
};

// ---- Injection machinery -------------------------------------------------------

namespace Detail {

template <class T>
using Bare = std::remove_cv_t<T>;

// How one dependency is resolved and handed to the constructor or method.
template <class D>
struct Dependency {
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
            if (const Binding* binding = container.CreatedBinding(slot, contract))
                return static_cast<X*>(binding->ContractPointers[contract]);
            return static_cast<X*>(container.ResolvePointer(slot, TypeIdOf<Bare<X>>(), context, true, keep));
        }
    }
    static X& Pass(Held held) { return *held; }
};

template <class X>
struct Dependency<X*> {
    using Held = X*;
    static Held Resolve(DiContainer& container, const InjectContext& context, Keep* keep,
                        bool required = false) {
        if constexpr (std::is_same_v<Bare<X>, DiContainer>)
            return &container;
        else
            return static_cast<X*>(container.ResolvePointer(Reflection::TypeSlots::Of<Bare<X>>(),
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
        auto object = container.ResolveShared(Reflection::TypeSlots::Of<Bare<X>>(), TypeIdOf<Bare<X>>(),
                                              context, required);
        X* pointer = static_cast<X*>(object.get());
        return std::shared_ptr<X>(std::move(object), pointer);
    }
    static Held Pass(Held& held) { return std::move(held); }
};

template <class X>
struct Dependency<std::vector<X*>> {
    using Held = std::vector<X*>;
    static Held Resolve(DiContainer& container, const InjectContext& context, Keep* keep, bool = false) {
        std::vector<void*> found;
        container.ResolveAllPointers(Reflection::TypeSlots::Of<Bare<X>>(), TypeIdOf<Bare<X>>(), context,
                                     found, keep);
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
        container.ResolveAllShared(Reflection::TypeSlots::Of<Bare<X>>(), TypeIdOf<Bare<X>>(), context, found);
        Held typed;
        typed.reserve(found.size());
        for (auto& object : found) {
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
template <class P>
using ParameterDependency =
    std::conditional_t<IsValueDependency<std::remove_cvref_t<P>>::value, std::remove_cvref_t<P>, P>;

// The objects that own transient dependencies live as long as the object.
struct KeepDeleter {
    Keep Kept;
    template <class T>
    void operator()(T* object) noexcept {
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
    static constexpr bool value =
        std::is_constructible_v<T, decltype(Dependency<Ds>::Pass(
                                       std::declval<typename Dependency<Ds>::Held&>()))...>;
};

// The container can build T with no extra arguments.
template <class T>
constexpr bool CanConstruct = [] {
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
    std::tuple<typename Dependency<Ds>::Held...> held{Dependency<Ds>::Resolve(container, context, &keep)...};
    (void)context;
    (void)held;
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
    return []<class... Ds>(DiContainer& c, Deps<Ds...> list, Extra&&... e) {
        return ConstructWith<T>(c, list, std::index_sequence_for<Ds...>{}, std::forward<Extra>(e)...);
    }(container, List{}, std::forward<Extra>(extra)...);
}

template <class T, class C, class V>
void InjectField(DiContainer& container, T& object, V C::*field, const InjectContext& context, Keep* keep,
                 bool required) {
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
    std::tuple<typename Dependency<ParameterDependency<Ps>>::Held...> held{
        Dependency<ParameterDependency<Ps>>::Resolve(container, context, keep)...};
    (void)held;
    (void)container;  // a method without parameters resolves nothing
    (void)context;
    (void)keep;
    (object.*method)(Dependency<ParameterDependency<Ps>>::Pass(std::get<I>(held))...);
}

template <class T, class C, class... Ps>
void InjectOne(DiContainer& container, T& object, void (C::*method)(Ps...), const InjectContext& context,
               Keep* keep) {
    CallInjectMethod(container, object, method, context, keep, std::index_sequence_for<Ps...>{});
}

// Fields, then methods, each once, in their declared order.
template <class T>
void InjectMembers(DiContainer& container, T& object, const InjectContext& context, Keep* keep) {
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
        auto* deleter = std::get_deleter<KeepDeleter>(object);
        InjectMembers<T>(container, *object, InjectContext{TypeIdOf<T>()},
                         deleter ? &deleter->Kept : nullptr);
    }
    return object;
}

template <class T>
std::shared_ptr<void> ConstructErased(DiContainer& container) {
    return Construct<T>(container, nullptr);
}

template <class T>
void InjectErased(DiContainer& container, void* object) {
    InjectMembers<T>(container, *static_cast<T*>(object), InjectContext{TypeIdOf<T>()}, nullptr);
}

// ---- Sources ----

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

}  // namespace Detail

// ---- Binders -------------------------------------------------------------------------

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
                                        "', the binding is for '" + container_->TypeName(binding_->ObjectType) +
                                        "'.";
            container_->Refuse(*binding_);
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
        container_->SetScope(*binding_, scope);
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
        this->container_->SetObjectType(*this->binding_, TypeIdOf<T>(),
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

// ---- DiContainer templates -------------------------------------------------------------

template <class... Contracts>
Binder<Contracts...> DiContainer::Bind() {
    static_assert(sizeof...(Contracts) > 0, "bind at least one contract");
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
    std::vector<Detail::ContractEntry> contracts{
        Detail::ContractEntry{TypeIdOf<Contracts>(), Reflection::TypeSlots::Of<Contracts>(), {}}...};
    Detail::Binding& binding = AddBinding(std::move(contracts), TypeIdOf<First>());
    Binder<Contracts...> binder(*this, binding);
    if constexpr (sizeof...(Contracts) == 1 && Detail::CanConstruct<First>)
        binding.Source = std::make_unique<Detail::NewSource<First>>();
    return binder;
}

template <class T>
Binder<T> DiContainer::BindInstance(std::shared_ptr<T> instance) {
    auto binder = Bind<T>();
    binder.FromInstance(std::move(instance));
    return binder;
}

template <class T>
RuntimeBinder DiContainer::BindInterfacesTo() {
    RuntimeBinder binder = BindInterfaces(TypeIdOf<T>(), false);
    binder.template To<T>();
    return binder;
}

template <class T>
RuntimeBinder DiContainer::BindInterfacesAndSelfTo() {
    RuntimeBinder binder = BindInterfaces(TypeIdOf<T>(), true);
    binder.template To<T>();
    return binder;
}

template <class T>
std::shared_ptr<T> DiContainer::Resolve() {
    if constexpr (std::is_same_v<T, DiContainer>) {
        return shared_from_this();
    } else {
        std::uint32_t contract = 0;
        if (const Detail::Binding* binding = CreatedBinding(Reflection::TypeSlots::Of<T>(), contract))
            return std::shared_ptr<T>(binding->Instance,
                                      static_cast<T*>(binding->ContractPointers[contract]));
        auto object = ResolveShared(Reflection::TypeSlots::Of<T>(), TypeIdOf<T>(), InjectContext{}, true);
        T* pointer = static_cast<T*>(object.get());
        return std::shared_ptr<T>(std::move(object), pointer);
    }
}

template <class T>
std::shared_ptr<T> DiContainer::TryResolve() {
    if constexpr (std::is_same_v<T, DiContainer>) {
        return shared_from_this();
    } else {
        auto object = ResolveShared(Reflection::TypeSlots::Of<T>(), TypeIdOf<T>(), InjectContext{}, false);
        T* pointer = static_cast<T*>(object.get());
        return std::shared_ptr<T>(std::move(object), pointer);
    }
}

template <class T>
std::vector<std::shared_ptr<T>> DiContainer::ResolveAll() {
    return Detail::Dependency<std::vector<std::shared_ptr<T>>>::Resolve(*this, InjectContext{}, nullptr);
}

template <class T, class... Extra>
requires(!std::is_abstract_v<T> &&
         !(sizeof...(Extra) == 1 && (std::is_convertible_v<std::decay_t<Extra>, TypeId> &&
                                     ...))) std::shared_ptr<T> DiContainer::Instantiate(Extra&&... extra) {
    return Detail::Construct<T>(*this, nullptr, std::forward<Extra>(extra)...);
}

template <class T>
std::shared_ptr<T> DiContainer::Instantiate(TypeId concrete) {
    auto object = Instantiate(concrete);
    void* seen = registry_->Cast(object.get(), concrete, TypeIdOf<T>());
    if (seen == nullptr)
        throw InvalidCastException("Unable to cast object of type '" + TypeName(concrete) + "' to type '" +
                                   TypeName(TypeIdOf<T>()) + "'.");
    return std::shared_ptr<T>(std::move(object), static_cast<T*>(seen));
}

template <class T>
void DiContainer::Inject(T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        const TypeId dynamic = Reflection::DynamicTypeOf(object);
        if (dynamic != TypeIdOf<T>()) {
            if (const auto* info = registry_->Find(dynamic); info && info->Injector) {
                info->Injector(*this, const_cast<void*>(Reflection::MostDerivedAddress(&object)));
                return;
            }
        }
    }
    Detail::InjectMembers<T>(*this, object, InjectContext{TypeIdOf<T>()}, nullptr);
}

}  // namespace Engine::DI

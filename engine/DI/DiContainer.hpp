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
//
// Beside this file: ContainerTypes.hpp (scopes, states, the binding source
// interface), Binders.hpp (what Bind returns), BindingSources.hpp (the
// container's own sources) and Detail/ (the binding record, the injection
// machinery). The face of the whole module is DI.hpp.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Core/ScopedFlag.hpp"
#include "engine/DI/ContainerTypes.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Detail/BindingRecord.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Reflection/ValueShape.hpp"

namespace Engine::DI {

class SignalBus;
class InstallerBase;
template <class... Contracts>
class Binder;
class RuntimeBinder;
template <class T, class... Params>
class MemoryPool;
template <class T, class... Params>
class IFactory;
namespace Detail {
struct ContainerAccess;
}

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

    // The full name of a class for messages (its registered name, or the
    // compiler's when it is not registered).
    std::string TypeName(TypeId type) const;

private:
    // The steps the injection templates, binders and sources take, reached
    // through Detail::ContainerAccess.
    friend struct Detail::ContainerAccess;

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
    const Detail::Binding* CreatedBinding(std::uint32_t slot, std::uint32_t& contract) const;
    // The binding the nearest container holding the slot has when it is the
    // only one and unrestricted (CreatedBinding without the created test).
    Detail::Binding* SoleBinding(std::uint32_t slot, std::uint32_t& contract) const;
    // Keeps an object alive until the container ends.
    void KeepUntilEnd(std::shared_ptr<void> object) { kept_.push_back(std::move(object)); }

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

}  // namespace Engine::DI

// The machinery behind the container's templates, each part on the one before.
#define ENGINE_DI_CONTAINER_DECLARED
// How dependencies are resolved and objects built and injected:
#include "engine/DI/Detail/Injection.hpp"
// the sources that build a binding's objects with it:
#include "engine/DI/BindingSources.hpp"
// and the binders that set those sources:
#include "engine/DI/Binders.hpp"

namespace Engine::DI {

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
        if (Detail::Binding* binding = SoleBinding(Reflection::TypeSlots::Of<T>(), contract)) {
            if (binding->Instance != nullptr)
                return std::shared_ptr<T>(binding->Instance,
                                          static_cast<T*>(binding->ContractPointers[contract]));
            if constexpr (Detail::CanConstruct<T>) {
                // A new T for a plain transient binding: what its source would
                // build, without the general path's publishing and casts (none apply).
                if (Detail::IsPlainTransient(*binding, typeid(Detail::NewSource<T>))) {
                    const ScopedFlag building(binding->Constructing);
                    return Detail::Construct<T>(*binding->Owner, nullptr);
                }
            }
        }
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

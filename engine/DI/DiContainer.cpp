/*
 * Builds object graphs from registered bindings and runs their lifetime. Installing code adds
 * bindings, indexed by contract slot; Start then closes the list, creates eager objects,
 * initializes them and hands the container to the runner for per-frame ticks. A resolve finds a
 * binding here or in a parent, reuses its instance or has the owning container create one, and
 * returns it adjusted to the requested contract. Objects are recorded in creation order, so End
 * can dispose and release them newest first. The state field orders all this: installing,
 * starting, running, ending, ended.
 */
#include "engine/DI/DiContainer.hpp"

#include <algorithm>
#include <exception>

#include "engine/Console/Console.hpp"
#include "engine/DI/Installer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"

namespace Engine::DI {

// Ticks every running container with tickables, in the order they started,
// once a frame in the frame loop's tickables phase.
class TickRunner {
public:
    // Never destroyed: containers held by static objects may end after every
    // function-local static is gone.
    static TickRunner& Get() {
        // Created on first use, so the frame loop gets its system once, when the first container
        // with tickables starts.
        static TickRunner* runner = new TickRunner();
        return *runner;
    }

    void Add(std::weak_ptr<DiContainer> container) { live_.push_back(std::move(container)); }
    // Drops expired entries along with the given one. That matters when End runs from the
    // container's destructor: its weak pointer can no longer be locked by then, so comparing
    // addresses would miss it and the null test removes it instead.
    void Remove(const DiContainer* container) {
        std::erase_if(live_, [container](const std::weak_ptr<DiContainer>& entry) {
            auto locked = entry.lock();
            return locked == nullptr || locked.get() == container;
        });
    }

private:
    // Capturing this is sound because the runner lives until the process ends.
    TickRunner() {
        PlayerLoop::Main().AddSystem(FramePhase::Tickables, "DI.Tickables", [this] { TickAll(); });
    }

    // A container added during this pass is missing from the snapshot and first ticks next frame.
    // One that ends during the pass has an empty tickable list, and one that is destroyed fails to
    // lock, so neither does any work.
    void TickAll() {
        const auto snapshot = live_;  // a tick may start or end containers
        // The lock keeps the container alive for the whole of its own pass, even if a tick drops
        // the last outside reference to it.
        for (const auto& entry : snapshot)
            if (auto container = entry.lock()) container->TickAll();
        std::erase_if(live_, [](const std::weak_ptr<DiContainer>& entry) { return entry.expired(); });
    }

    std::vector<std::weak_ptr<DiContainer>> live_;
};

// A null parent marks a root container and stops the walks that follow parent_. The strong parent
// pointer means a child keeps its whole chain of ancestors alive.
DiContainer::DiContainer(Passkey, Reflection::TypeRegistry& registry, std::shared_ptr<DiContainer> parent)
    : registry_(&registry), parent_(std::move(parent)) {}

// End returns at once if the owner already called it, so explicit and implicit tear-down can be
// combined.
DiContainer::~DiContainer() {
    End();
}

// The container must be owned by a shared_ptr, because CreateSubContainer and Start ask it for
// shared and weak pointers to itself.
std::shared_ptr<DiContainer> DiContainer::Create(Reflection::TypeRegistry& registry) {
    return std::make_shared<DiContainer>(Passkey{}, registry, nullptr);
}

// Allowed while installing, starting or running. The child shares the registry and holds this
// container strongly, while this container holds the child only weakly; two strong links would
// form a cycle that is never freed.
std::shared_ptr<DiContainer> DiContainer::CreateSubContainer() {
    if (state_ == ContainerState::Ending || state_ == ContainerState::Ended)
        throw InvalidOperationException("The container has ended.");
    auto child = std::make_shared<DiContainer>(Passkey{}, *registry_, shared_from_this());
    // Pruning here keeps the list from growing when many short-lived children come and go.
    std::erase_if(children_, [](const std::weak_ptr<DiContainer>& entry) { return entry.expired(); });
    children_.push_back(child);
    if (busForSubContainers_) SignalBusInstaller::Install(*child);
    return child;
}

// The flag is read when a child is created, so children that already exist are unaffected by a
// change.
void DiContainer::SetLocalSignalBus(std::shared_ptr<SignalBus> bus, bool forSubContainers) {
    signalBus_ = std::move(bus);
    busForSubContainers_ = forSubContainers;
}

// Falls back to a diagnostic name, so error messages can also name types that were never
// registered.
std::string DiContainer::TypeName(TypeId type) const {
    if (const auto* info = registry_->Find(type)) return info->FullName;
    return Reflection::DiagnosticTypeName(type);
}

// ---- Bindings ----

void DiContainer::EnsureInstalling() const {
    if (state_ != ContainerState::Installing)
        throw InvalidOperationException("Bindings are closed once the container has started.");
}

// Registers the binding once per contract. Slot entries hold raw pointers, which stay valid as
// bindings_ grows because each binding has its own allocation. The returned reference is good
// until RemoveBinding or End.
Detail::Binding& DiContainer::AddBinding(std::vector<Detail::ContractEntry> contracts, TypeId objectType) {
    EnsureInstalling();
    auto binding = std::make_unique<Detail::Binding>();
    binding->Owner = this;
    // Taken before the binding is appended, so the first binding gets 0.
    binding->Order = bindings_.size();
    binding->ObjectType = objectType;
    binding->Contracts = std::move(contracts);
    // Remembers at which index the lifecycle interfaces sit; a negative index elsewhere means the
    // binding lacks that contract. With contracts {IFoo, ITickable}, Tickable becomes 1, and Start
    // later uses Contracts[1].Cast to reach the interface.
    for (std::size_t i = 0; i < binding->Contracts.size(); ++i) {
        const auto& contract = binding->Contracts[i];
        if (contract.Id == TypeIdOf<IInitializable>()) binding->Initializable = static_cast<int>(i);
        if (contract.Id == TypeIdOf<IDisposable>()) binding->Disposable = static_cast<int>(i);
        if (contract.Id == TypeIdOf<ITickable>()) binding->Tickable = static_cast<int>(i);
        // Slots index the vector directly, so it grows on demand: slot 5 with a size of 3 resizes
        // it to 6, leaving the slots between empty.
        if (bySlot_.size() <= contract.Slot) bySlot_.resize(contract.Slot + 1);
        bySlot_[contract.Slot].push_back({binding.get(), static_cast<std::uint32_t>(i)});
    }
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

// Clears both indexes before destroying the binding, since they store raw pointers to it. The
// reference passed in is dead once this returns.
void DiContainer::RemoveBinding(Detail::Binding& binding) {
    for (const auto& contract : binding.Contracts)
        std::erase_if(bySlot_[contract.Slot],
                      [&binding](const Detail::SlotEntry& entry) { return entry.Target == &binding; });
    // Searches by pointer rather than by object type, so the entry is found whatever type it was
    // filed under.
    for (auto it = singles_.begin(); it != singles_.end();)
        it = it->second == &binding ? singles_.erase(it) : std::next(it);
    std::erase_if(bindings_, [&binding](const auto& owned) { return owned.get() == &binding; });
}

// Keeps singles_ in step with the scope: an object type has at most one single binding per
// container, and setting the same scope twice on one binding is harmless. On a clash the new
// binding is removed before the throw, so the earlier one stays usable and the caller's reference
// must not be used again.
void DiContainer::SetScope(Detail::Binding& binding, Scope scope) {
    if (scope == Scope::Single) {
        auto found = singles_.find(binding.ObjectType);
        if (found != singles_.end() && found->second != &binding) {
            // The name is copied first because RemoveBinding destroys the binding that holds the
            // type.
            const std::string name = TypeName(binding.ObjectType);
            RemoveBinding(binding);
            throw InvalidOperationException("'" + name + "' is already bound as single in this container.");
        }
        singles_[binding.ObjectType] = &binding;
    } else if (binding.BindScope == Scope::Single) {
        singles_.erase(binding.ObjectType);
    }
    binding.BindScope = scope;
}

// Changes which class the binding builds. The casts must come in contract order with at least one
// per contract, as they are matched by index.
void DiContainer::SetObjectType(Detail::Binding& binding, TypeId objectType,
                                std::vector<Reflection::CastPath> casts) {
    // A single binding is filed under its object type, so it has to move to the new key. Going
    // back through SetScope repeats the clash check for the new type, which may remove the binding
    // and throw before the casts are touched.
    if (binding.BindScope == Scope::Single && objectType != binding.ObjectType) {
        singles_.erase(binding.ObjectType);
        binding.ObjectType = objectType;
        binding.BindScope = Scope::Transient;
        SetScope(binding, Scope::Single);
    }
    binding.ObjectType = objectType;
    for (std::size_t i = 0; i < binding.Contracts.size(); ++i)
        binding.Contracts[i].Cast = std::move(casts[i]);
}

// Works out how to get from the object type to each contract and returns the paths in contract
// order, as SetObjectType expects. It throws on the first contract the type cannot reach, without
// having changed the binding.
std::vector<Reflection::CastPath> DiContainer::RegistryCasts(const Detail::Binding& binding,
                                                             TypeId objectType) const {
    const Reflection::TypeInfo* info = registry_->Find(objectType);
    std::vector<Reflection::CastPath> casts;
    for (const auto& contract : binding.Contracts) {
        // A type bound as itself needs no conversion, so it gets an empty path and works even for
        // a class the registry does not know.
        if (contract.Id == objectType) {
            casts.emplace_back();
            continue;
        }
        const Reflection::CastPath* path = info ? info->PathTo(contract.Id) : nullptr;
        if (path == nullptr)
            throw ArgumentException("'" + TypeName(objectType) + "' cannot be bound as '" +
                                    TypeName(contract.Id) + "'" +
                                    (info ? "." : ": the class is not in the class registry."));
        casts.push_back(*path);
    }
    return casts;
}

// Starts as a self-binding. An abstract or factory-less type gets no source here, and CreateObject
// refuses to build a binding whose source is still null.
RuntimeBinder DiContainer::Bind(TypeId contract) {
    Detail::Binding& binding =
        AddBinding({Detail::ContractEntry{contract, Reflection::TypeSlots::Of(contract), {}}}, contract);
    RuntimeBinder binder(*this, binding);
    if (const auto* info = registry_->Find(contract); info && info->IsConcrete() && info->Factory)
        binding.Source = std::make_unique<Detail::RegistrySource>(contract);
    return binder;
}

// One binding serves every interface of the class, so with a shared scope all of them lead to the
// same object. The interfaces come first and the class itself, if wanted, takes the last contract
// index.
RuntimeBinder DiContainer::BindInterfaces(TypeId concrete, bool withSelf) {
    // Checked before the registry lookup, so a closed container is reported ahead of any problem
    // with the type.
    EnsureInstalling();
    const Reflection::TypeInfo& info = registry_->Get(concrete);
    std::vector<Detail::ContractEntry> contracts;
    for (const Reflection::TypeInfo* interface : info.AllInterfaces)
        contracts.push_back({interface->Id, Reflection::TypeSlots::Of(interface->Id), {}});
    if (withSelf) contracts.push_back({concrete, Reflection::TypeSlots::Of(concrete), {}});
    Detail::Binding& binding = AddBinding(std::move(contracts), concrete);
    RuntimeBinder binder(*this, binding);
    binder.To(concrete);
    return binder;
}

RuntimeBinder DiContainer::BindInterfacesTo(TypeId concrete) {
    return BindInterfaces(concrete, false);
}
RuntimeBinder DiContainer::BindInterfacesAndSelfTo(TypeId concrete) {
    return BindInterfaces(concrete, true);
}

void DiContainer::BindFactoryFromPool(TypeId concrete) {
    const Reflection::TypeInfo& info = registry_->Get(concrete);
    if (info.BindPooledFactory == nullptr)
        throw InvalidOperationException("'" + info.FullName +
                                        "' cannot be pooled: it needs OnSpawned and OnDespawned hooks and a "
                                        "constructor the container can call.");
    info.BindPooledFactory(*this);
}

// Walks up through the parents but ignores consumer restrictions, so a true result does not
// promise that a resolve without a matching consumer succeeds.
bool DiContainer::HasBinding(TypeId contract) const {
    const std::uint32_t slot = Reflection::TypeSlots::Of(contract);
    for (const DiContainer* container = this; container != nullptr; container = container->parent_.get())
        if (container->SlotBindings(slot) != nullptr) return true;
    return false;
}

// Copies out the bindings of this container alone, in the order they were added. Publish stores an
// instance only for non-transient scopes, so HasInstance stays false for transient ones.
std::vector<BindingSummary> DiContainer::Bindings() const {
    std::vector<BindingSummary> summaries;
    summaries.reserve(bindings_.size());
    for (const auto& binding : bindings_) {
        BindingSummary summary;
        for (const auto& contract : binding->Contracts) summary.Contracts.push_back(contract.Id);
        summary.ObjectType = binding->ObjectType;
        summary.BindScope = binding->BindScope;
        summary.NonLazy = binding->NonLazy;
        summary.HasInstance = binding->Instance != nullptr;
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

// ---- Resolution ----

bool DiContainer::Matches(const Detail::Binding& binding, const InjectContext& context) const {
    if (!context.HasConsumer()) return false;
    for (TypeId consumer : binding.InjectedInto)
        if (consumer == context.Consumer || registry_->IsAssignableFrom(consumer, context.Consumer))
            return true;
    return false;
}

// Appends the entries that apply, in binding order, and expects out to be empty. For entries {A
// open, B restricted and matching, C open, D restricted and matching}, A is added, B clears it, C
// is skipped and D is added, leaving {B, D}. Restricted entries that do not match are ignored.
void DiContainer::Select(const std::vector<Detail::SlotEntry>& entries, const InjectContext& context,
                         std::vector<Detail::SlotEntry>& out) const {
    // A binding restricted to this consumer wins over the unrestricted ones.
    bool restricted = false;
    for (const auto& entry : entries) {
        if (entry.Target->InjectedInto.empty()) {
            if (!restricted) out.push_back(entry);
        } else if (Matches(*entry.Target, context)) {
            if (!restricted) out.clear();
            restricted = true;
            out.push_back(entry);
        }
    }
}

// The nearest container with an applicable binding wins, so a child can override its parent. If
// the bindings at one level are all restricted to other consumers, the search goes on upwards; if
// several apply at one level it throws, whatever the parents hold. An empty result means nothing
// was found.
DiContainer::Found DiContainer::FindBinding(std::uint32_t slot, TypeId contract,
                                            const InjectContext& context) const {
    for (const DiContainer* container = this; container != nullptr; container = container->parent_.get()) {
        const auto* entries = container->SlotBindings(slot);
        if (entries == nullptr) continue;
        // The common case of a single entry is answered without allocating a vector.
        if (entries->size() == 1) {
            const auto& entry = entries->front();
            if (entry.Target->InjectedInto.empty() || Matches(*entry.Target, context))
                return {entry.Target, entry.Contract};
            continue;
        }
        std::vector<Detail::SlotEntry> chosen;
        Select(*entries, context, chosen);
        if (chosen.size() == 1) return {chosen.front().Target, chosen.front().Contract};
        if (chosen.size() > 1)
            throw InvalidOperationException("Found multiple bindings of '" + TypeName(contract) +
                                            "' where one was asked for.");
    }
    return {};
}

void DiContainer::ThrowUnresolved(TypeId contract, const InjectContext& context) const {
    std::string message = "Unable to resolve '" + TypeName(contract) + "'";
    if (context.HasConsumer()) message += " while building '" + TypeName(context.Consumer) + "'";
    throw InvalidOperationException(message + ".");
}

namespace {

// A transient object that nobody tears down is never published: nothing else
// meets it while it is built, and nothing needs taking back when building fails.
std::shared_ptr<void> CreateUnpublished(Detail::Binding& binding, DiContainer& owner,
                                        const InjectContext& context) {
    struct NoSink final : ICreationSink {
        void Constructed(const std::shared_ptr<void>&) override {}
    };
    NoSink sink;
    // Marks the binding as under construction so that a nested request for it is caught in
    // CreateObject. The flag is cleared on both ways out, and before the callbacks run, so a
    // callback may resolve this same binding again.
    binding.Constructing = true;
    std::shared_ptr<void> object;
    try {
        object = binding.Source->Create(owner, context, sink);
    } catch (...) {
        binding.Constructing = false;
        throw;
    }
    binding.Constructing = false;
    if (object == nullptr)
        throw InvalidOperationException("The source of '" + owner.TypeName(binding.ObjectType) +
                                        "' made no object.");
    for (auto& callback : binding.OnInstantiated) callback(owner, object.get());
    return object;
}

}  // namespace

// Runs the binding's source and makes the result known to the owning container. It never returns
// null: a missing source, a cycle or an empty result throws. Callers check for an existing
// instance first, because this method would build another.
std::shared_ptr<void> DiContainer::CreateObject(Detail::Binding& binding, const InjectContext& context) {
    if (binding.Source == nullptr)
        throw InvalidOperationException("The binding of '" + TypeName(binding.ObjectType) +
                                        "' has no source: the container cannot build that class.");
    // Only reached when no instance has been published. For a scoped binding whose source reports
    // its object early, a dependency that points back finds that instance and never gets here; a
    // transient one, or a cycle inside the constructor, ends in this error.
    if (binding.Constructing)
        throw InvalidOperationException("Circular dependency: '" + TypeName(binding.ObjectType) +
                                        "' is needed while it is being built.");

    struct Sink final : ICreationSink {
        DiContainer& Owner;
        Detail::Binding& Target;
        const void* Published = nullptr;
        Sink(DiContainer& owner, Detail::Binding& target) : Owner(owner), Target(target) {}
        // Publishes the first object reported and ignores later calls, so a source may report
        // early and the final call in CreateObject then has no effect.
        void Constructed(const std::shared_ptr<void>& object) override {
            if (Published != nullptr || object == nullptr) return;
            Published = object.get();
            Owner.Publish(Target, object);
        }
    };

    // The container holding the binding does the building, even when a child asked. Dependencies
    // are therefore looked up from the owner, and a shared object in a parent does not pick up
    // bindings of whichever child happened to ask first.
    DiContainer& owner = *binding.Owner;
    if (binding.BindScope == Scope::Transient && binding.Disposable < 0)
        return CreateUnpublished(binding, owner, context);
    Sink sink(owner, binding);
    binding.Constructing = true;
    std::shared_ptr<void> object;
    try {
        object = binding.Source->Create(owner, context, sink);
        binding.Constructing = false;
        if (object == nullptr)
            throw InvalidOperationException("The source of '" + TypeName(binding.ObjectType) +
                                            "' made no object.");
        // Covers sources that return an object without having reported it. It must precede the
        // callbacks, so that they can already resolve the published instance.
        sink.Constructed(object);
        for (auto& callback : binding.OnInstantiated) callback(owner, object.get());
    } catch (...) {
        binding.Constructing = false;
        // Also reached when a callback throws. Without it, later resolves would return the
        // half-prepared instance and End would dispose it.
        if (sink.Published != nullptr) owner.Unpublish(binding, sink.Published);
        throw;
    }
    return object;
}

// Stores the instance for scoped bindings and records it for tear-down. Disposable transients are
// recorded too, so each one stays alive until the container ends, even if its user let go of it
// earlier.
void DiContainer::Publish(Detail::Binding& binding, const std::shared_ptr<void>& object) {
    const bool scoped = binding.BindScope != Scope::Transient;
    if (scoped) {
        binding.Instance = object;
        // Precomputes one adjusted pointer per contract, in the same order as Contracts, so later
        // resolves are a plain index lookup.
        binding.ContractPointers.clear();
        for (const auto& contract : binding.Contracts)
            binding.ContractPointers.push_back(contract.Cast.Apply(object.get()));
    }
    if (scoped || binding.Disposable >= 0) {
        // The cast path must be applied before the static_cast: a void pointer carries no type, so
        // it has to hold the exact address of the IDisposable part already.
        IDisposable* disposable =
            binding.Disposable >= 0
                ? static_cast<IDisposable*>(binding.Contracts[binding.Disposable].Cast.Apply(object.get()))
                : nullptr;
        created_.push_back({object, disposable});
    }
}

// Takes back what Publish did for one object. Dependencies created along the way stay published,
// as they were completed in their own right.
void DiContainer::Unpublish(Detail::Binding& binding, const void* object) {
    if (binding.Instance.get() == object) {
        binding.Instance.reset();
        binding.ContractPointers.clear();
    }
    // Searches from the newest entry, since the failed object was added recently. It need not be
    // the last one: dependencies injected after it was published sit behind it.
    for (auto it = created_.end(); it != created_.begin();) {
        --it;
        if (it->Object.get() == object) {
            created_.erase(it);
            break;
        }
    }
}

// Returns a raw pointer adjusted to the contract, or null when nothing is bound and the request is
// optional. An optional request still throws on ambiguous bindings or a failed build.
void* DiContainer::ResolvePointer(std::uint32_t slot, TypeId contract, const InjectContext& context,
                                  bool required, Detail::Keep* keep) {
    const Found found = FindBinding(slot, contract, context);
    if (found.Target == nullptr) {
        if (required) ThrowUnresolved(contract, context);
        return nullptr;
    }
    Detail::Binding& binding = *found.Target;
    if (binding.BindScope != Scope::Transient) {
        if (binding.Instance == nullptr) binding.Owner->CreateObject(binding, context);
        return binding.ContractPointers[found.Contract];
    }
    auto object = binding.Owner->CreateObject(binding, context);
    void* pointer = binding.Contracts[found.Contract].Cast.Apply(object.get());
    // The caller gets only a raw pointer, so something must own the transient object: the caller's
    // keep list if given, otherwise this container until it ends.
    if (keep != nullptr)
        keep->push_back(std::move(object));
    else
        KeepUntilEnd(std::move(object));
    return pointer;
}

std::shared_ptr<void> DiContainer::ResolveShared(std::uint32_t slot, TypeId contract,
                                                 const InjectContext& context, bool required) {
    const Found found = FindBinding(slot, contract, context);
    if (found.Target == nullptr) {
        if (required) ThrowUnresolved(contract, context);
        return nullptr;
    }
    Detail::Binding& binding = *found.Target;
    if (binding.BindScope != Scope::Transient) {
        if (binding.Instance == nullptr) binding.Owner->CreateObject(binding, context);
        // Shares ownership of the whole object while pointing at the contract's part of it. If the
        // object sits at address 1000 and the interface at offset 16, the result holds 1016 but
        // still releases the object at 1000.
        return std::shared_ptr<void>(binding.Instance, binding.ContractPointers[found.Contract]);
    }
    auto object = binding.Owner->CreateObject(binding, context);
    // Computed before the move below, which leaves object empty.
    void* pointer = binding.Contracts[found.Contract].Cast.Apply(object.get());
    return std::shared_ptr<void>(std::move(object), pointer);
}

// Visits every applicable binding along the parent chain, outermost container first: for child C,
// parent P and root R the order is R, P, C. Restrictions are weighed per container, so a
// restricted match in C does not hide open bindings in P. The visitor receives null for scoped
// objects, which it reads from the binding, and the new object for transient ones.
void DiContainer::ForEachResolved(
    std::uint32_t slot, const InjectContext& context,
    Reflection::FunctionRef<void(Detail::Binding&, std::uint32_t, std::shared_ptr<void>)> visit) {
    std::vector<DiContainer*> chain;
    for (DiContainer* container = this; container != nullptr; container = container->parent_.get())
        chain.push_back(container);
    std::vector<Detail::SlotEntry> chosen;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto* entries = (*it)->SlotBindings(slot);
        if (entries == nullptr) continue;
        chosen.clear();
        Select(*entries, context, chosen);
        for (const auto& entry : chosen) {
            Detail::Binding& binding = *entry.Target;
            if (binding.BindScope != Scope::Transient) {
                if (binding.Instance == nullptr) binding.Owner->CreateObject(binding, context);
                visit(binding, entry.Contract, nullptr);
            } else {
                visit(binding, entry.Contract, binding.Owner->CreateObject(binding, context));
            }
        }
    }
}

// The result is empty when nothing is bound. Transient objects follow the same ownership rule as
// in ResolvePointer.
void DiContainer::ResolveAllPointers(std::uint32_t slot, TypeId, const InjectContext& context,
                                     std::vector<void*>& out, Detail::Keep* keep) {
    ForEachResolved(slot, context,
                    [&](Detail::Binding& binding, std::uint32_t contract, std::shared_ptr<void> transient) {
                        if (transient == nullptr) {
                            out.push_back(binding.ContractPointers[contract]);
                            return;
                        }
                        out.push_back(binding.Contracts[contract].Cast.Apply(transient.get()));
                        if (keep != nullptr)
                            keep->push_back(std::move(transient));
                        else
                            KeepUntilEnd(std::move(transient));
                    });
}

void DiContainer::ResolveAllShared(std::uint32_t slot, TypeId, const InjectContext& context,
                                   std::vector<std::shared_ptr<void>>& out) {
    ForEachResolved(slot, context,
                    [&](Detail::Binding& binding, std::uint32_t contract, std::shared_ptr<void> transient) {
                        if (transient == nullptr) {
                            out.emplace_back(binding.Instance, binding.ContractPointers[contract]);
                            return;
                        }
                        void* pointer = binding.Contracts[contract].Cast.Apply(transient.get());
                        out.emplace_back(std::move(transient), pointer);
                    });
}

// Passes no consumer, so bindings restricted to certain consumers are passed over; ResolveFor is
// the way to reach them.
std::shared_ptr<void> DiContainer::Resolve(TypeId contract) {
    return ResolveShared(Reflection::TypeSlots::Of(contract), contract, InjectContext{}, true);
}

std::shared_ptr<void> DiContainer::TryResolve(TypeId contract) {
    return ResolveShared(Reflection::TypeSlots::Of(contract), contract, InjectContext{}, false);
}

std::shared_ptr<void> DiContainer::ResolveFor(TypeId contract, TypeId consumer) {
    return ResolveShared(Reflection::TypeSlots::Of(contract), contract, InjectContext{consumer}, true);
}

std::vector<std::shared_ptr<void>> DiContainer::ResolveAll(TypeId contract) {
    std::vector<std::shared_ptr<void>> all;
    ResolveAllShared(Reflection::TypeSlots::Of(contract), contract, InjectContext{}, all);
    return all;
}

// Goes straight to the registry and ignores any binding of the class. This method records nothing
// for End, so the caller is responsible for the result.
std::shared_ptr<void> DiContainer::Instantiate(TypeId concrete) {
    return registry_->Instantiate(concrete, *this);
}

// The type selects the injector, so object must point at an instance of exactly that type's
// layout. A type without an injector is accepted and left as it is.
void DiContainer::Inject(void* object, TypeId type) {
    if (object == nullptr) throw ArgumentNullException();
    const Reflection::TypeInfo& info = registry_->Get(type);
    if (info.Injector != nullptr) info.Injector(*this, object);
}

// Held until the end of tear-down, after the bindings are gone.
void DiContainer::KeepInstaller(std::shared_ptr<InstallerBase> installer) {
    installers_.push_back(std::move(installer));
}

void DiContainer::Install(InstallerBase& installer) {
    EnsureInstalling();
    // Set before InstallBindings, which takes no arguments and can reach the container only
    // through the installer.
    installer.container_ = this;
    installer.InstallBindings();
}

// ---- Lifecycle ----

void DiContainer::Start() {
    if (state_ != ContainerState::Installing)
        throw InvalidOperationException("The container has already started.");
    // Set before anything is built, so constructors and Initialize methods can resolve but can
    // neither add bindings nor start the container again.
    state_ = ContainerState::Starting;
    try {
        // Lists the objects the container itself holds for a binding: the one instance, or the
        // transient roots made below. The pointers refer into the binding, which is fine because
        // Roots grows only during the first pass.
        auto objectsOf = [](const Detail::Binding& binding) {
            std::vector<const std::shared_ptr<void>*> objects;
            if (binding.BindScope != Scope::Transient) {
                if (binding.Instance) objects.push_back(&binding.Instance);
            } else {
                for (const auto& root : binding.Roots) objects.push_back(&root);
            }
            return objects;
        };
        // Bindings are closed now, so the list stays as it is.
        for (const auto& owned : bindings_) {
            Detail::Binding& binding = *owned;
            if (!binding.NonLazy && binding.Initializable < 0 && binding.Tickable < 0) continue;
            if (binding.BindScope != Scope::Transient) {
                if (binding.Instance == nullptr) CreateObject(binding, InjectContext{});
            } else {
                auto root = CreateObject(binding, InjectContext{});
                // CreateObject already recorded disposable objects. The others are added here, so
                // that roots too are released in reverse order of creation.
                if (binding.Disposable < 0) created_.push_back({root, nullptr});
                binding.Roots.push_back(std::move(root));
            }
        }
        std::vector<IInitializable*> initialized;
        for (const auto& owned : bindings_) {
            const Detail::Binding& binding = *owned;
            if (binding.Initializable < 0) continue;
            for (const auto* object : objectsOf(binding)) {
                auto* target = static_cast<IInitializable*>(
                    binding.Contracts[binding.Initializable].Cast.Apply(object->get()));
                // Two bindings may lead to the same object. Comparing the adjusted interface
                // pointers lets it be initialized once, at its first position in binding order.
                if (std::find(initialized.begin(), initialized.end(), target) != initialized.end()) continue;
                initialized.push_back(target);
                target->Initialize();
            }
        }
        for (const auto& owned : bindings_) {
            const Detail::Binding& binding = *owned;
            if (binding.Tickable < 0) continue;
            for (const auto* object : objectsOf(binding)) {
                auto* target =
                    static_cast<ITickable*>(binding.Contracts[binding.Tickable].Cast.Apply(object->get()));
                const bool known =
                    std::any_of(tickables_.begin(), tickables_.end(),
                                [target](const Tickable& entry) { return entry.Target == target; });
                // The deleter is null for objects that the container owns outright. Otherwise it
                // lives in the shared_ptr's control block, which created_ keeps alive until End,
                // and End empties tickables_ first.
                if (!known) tickables_.push_back({target, std::get_deleter<ExternallyOwned>(*object)});
            }
        }
    } catch (...) {
        // A failed start ticks nothing and cannot be repeated. Objects made before the failure
        // stay recorded, so End still disposes them.
        tickables_.clear();
        state_ = ContainerState::Running;
        throw;
    }
    state_ = ContainerState::Running;
    if (!tickables_.empty()) TickRunner::Get().Add(weak_from_this());
}

// Size and state are read again on each round, because a tick may call End, which empties the
// list; the loop then stops at once.
void DiContainer::TickAll() {
    for (std::size_t i = 0; i < tickables_.size() && state_ == ContainerState::Running; ++i) {
        const ExternallyOwned* life = tickables_[i].Life;
        // An externally owned object may have been destroyed by its real owner. Its entry stays in
        // the list and is passed over every frame.
        if (life != nullptr && life->IsAlive && !life->IsAlive()) continue;
        try {
            tickables_[i].Target->Tick();
        } catch (...) {
            // One failing tick is logged and the rest still run; the failing object is tried again
            // next frame.
            Console::LogUnhandled(std::current_exception(), "Tick");
        }
    }
}

// Tears down in a fixed order: stop ticking, end children, dispose, release objects, then drop the
// signal bus, bindings and installers. Exceptions from Dispose are logged so the remaining steps
// still happen.
void DiContainer::End() {
    if (state_ == ContainerState::Ending || state_ == ContainerState::Ended) return;
    // Set first, so that a Dispose method calling End again returns immediately and no new
    // sub-container can be created.
    state_ = ContainerState::Ending;
    if (!tickables_.empty()) TickRunner::Get().Remove(this);
    tickables_.clear();
    // Children go before this container's own objects, because they may still use them while
    // disposing. The newest child ends first.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (auto child = it->lock()) child->End();
    children_.clear();
    // Objects made during tear-down are released below but get no Dispose.
    for (std::size_t i = created_.size(); i-- > 0;) {
        // Walks by index because a Dispose call may resolve something and append to created_,
        // which would invalidate iterators. With three entries the loop visits 2, 1, 0; one
        // appended at index 3 is not visited.
        IDisposable* disposable = created_[i].Disposable;
        if (disposable == nullptr) continue;
        // A scene component the container does not own may be gone already.
        const auto* life = std::get_deleter<ExternallyOwned>(created_[i].Object);
        if (life != nullptr && life->IsAlive && !life->IsAlive()) continue;
        try {
            disposable->Dispose();
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "Dispose");
        }
    }
    // Drops the bindings' own references first, so that the loop below decides the order in which
    // objects are released.
    for (auto& binding : bindings_) {
        binding->Instance.reset();
        binding->ContractPointers.clear();
        binding->Roots.clear();
    }
    while (!created_.empty()) {
        // Moved out and popped before the release, so the list is consistent if a destructor
        // reaches back into the container. An object that someone else still shares survives this.
        auto object = std::move(created_.back().Object);
        created_.pop_back();
        object.reset();
    }
    while (!kept_.empty()) kept_.pop_back();
    // Released after the objects above, so the container's bus is still there while their
    // destructors run.
    signalBus_.reset();
    while (!bindings_.empty()) bindings_.pop_back();
    bySlot_.clear();
    singles_.clear();
    while (!installers_.empty()) installers_.pop_back();
    state_ = ContainerState::Ended;
}

}  // namespace Engine::DI

/*
 * Delivers signals synchronously to subscribers through per-signal declarations, which are looked
 * up by type slot along the chain of parent buses. Writers work under the mutex of the declaring
 * bus and never edit a published table or subscriber list: they build a copy and swap an atomic
 * pointer. FireSlot can therefore read both without a lock, and its Firing count keeps replaced
 * lists alive until no fire can be walking them. A bus also remembers the tokens it placed on
 * ancestors, so that its destructor can withdraw them.
 */
#include "engine/DI/SignalBus.hpp"

#include <algorithm>

namespace Engine::DI {

namespace {

// Ids start at 1 because a token with id 0 counts as invalid. One counter serves every bus, so an
// id stays unique along a parent chain. Relaxed order suffices, since only uniqueness matters.
std::uint64_t NextSubscriptionId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::string SignalName(Reflection::TypeId type) {
    return Reflection::DiagnosticTypeName(type);
}

}  // namespace

SignalBus::SignalBus(std::shared_ptr<SignalBus> parent) : parent_(std::move(parent)) {}

SignalBus::~SignalBus() {
    std::vector<SubscriptionToken> forwarded;
    {
        std::lock_guard lock(mutex_);
        forwarded.swap(forwarded_);
    }
    // Tokens whose subscription has already gone, for instance dropped by a fire after its owner
    // died, are harmless here: TryUnsubscribe just returns false.
    if (parent_ != nullptr)
        for (const auto& token : forwarded) parent_->TryUnsubscribe(token);
}

// The table is indexed by slot and grows with null gaps: declaring slot 5 on a table of size 2
// resizes it to 6 and leaves entries 2 to 4 null, which FindLocal reports as undeclared. Only this
// bus is checked for duplicates, so a parent's signal may be declared again here.
void SignalBus::Declare(std::uint32_t slot, Reflection::TypeId type) {
    std::lock_guard lock(mutex_);
    const Table* current = table_.load();
    if (current != nullptr && slot < current->size() && (*current)[slot] != nullptr)
        throw InvalidOperationException("The signal '" + SignalName(type) +
                                        "' is already declared on this bus.");
    auto declaration = std::make_unique<Detail::SignalDeclaration>();
    declaration->Type = type;
    declaration->Owned = std::make_unique<Detail::SubscriberList>();
    // The empty list is in place before the table is published, so a reader that finds the
    // declaration never loads a null list.
    declaration->Current.store(declaration->Owned.get());
    auto next = std::make_unique<Table>(current ? *current : Table{});
    if (next->size() <= slot) next->resize(slot + 1, nullptr);
    (*next)[slot] = declaration.get();
    declarations_.push_back(std::move(declaration));
    table_.store(next.get());
    // Superseded tables are kept until the bus ends, because lock-free readers are not counted and
    // could still hold one.
    tables_.push_back(std::move(next));
}

Detail::SignalDeclaration* SignalBus::FindLocal(std::uint32_t slot) const {
    const Table* table = table_.load(std::memory_order_acquire);
    return table != nullptr && slot < table->size() ? (*table)[slot] : nullptr;
}

// Searches from this bus upwards, so the nearest declaration wins over one further up.
const SignalBus* SignalBus::DeclaringBus(std::uint32_t slot) const {
    for (const SignalBus* bus = this; bus != nullptr; bus = bus->parent_.get())
        if (bus->FindLocal(slot) != nullptr) return bus;
    return nullptr;
}

SignalBus* SignalBus::DeclaringBus(std::uint32_t slot) {
    return const_cast<SignalBus*>(static_cast<const SignalBus*>(this)->DeclaringBus(slot));
}

void SignalBus::ThrowNotSubscribed(Reflection::TypeId type) {
    throw InvalidOperationException("Called unsubscribe for signal '" + SignalName(type) +
                                    "' but could not find the subscription.");
}

// The caller holds the lock of the declaring bus. The new list is stored before Firing is read,
// while a fire raises Firing before it loads the list. So when the count reads zero, any later
// fire gets the new list and the retired ones can be freed.
void SignalBus::Replace(Detail::SignalDeclaration& declaration,
                        std::unique_ptr<Detail::SubscriberList> next) {
    declaration.Current.store(next.get());
    if (declaration.Owned != nullptr) declaration.Retired.push_back(std::move(declaration.Owned));
    declaration.Owned = std::move(next);
    // A fire that began before the store may still walk a retired list; the
    // last fire out frees them (see FireScope).
    if (declaration.Firing.load() == 0) declaration.Retired.clear();
    declaration.HasRetired.store(!declaration.Retired.empty());
}

void SignalBus::Reclaim(Detail::SignalDeclaration& declaration) {
    std::lock_guard lock(mutex_);
    // Another fire may have started between the last decrement and taking the lock. It may be
    // walking a retired list, so freeing is left to a later call.
    if (declaration.Firing.load() != 0) return;
    declaration.Retired.clear();
    declaration.HasRetired.store(false);
}

SubscriptionToken SignalBus::AddSlot(std::uint32_t slot, Reflection::TypeId type,
                                     std::shared_ptr<Detail::Subscription> subscription) {
    SignalBus* owner = DeclaringBus(slot);
    if (owner == nullptr)
        throw InvalidOperationException("Tried to subscribe to the undeclared signal '" + SignalName(type) +
                                        "'.");
    subscription->Id = NextSubscriptionId();
    const SubscriptionToken token{subscription->Id, slot};
    {
        std::lock_guard lock(owner->mutex_);
        Detail::SignalDeclaration& declaration = *owner->FindLocal(slot);
        const Detail::SubscriberList& current = *declaration.Current.load();
        // Only member subscriptions carry a key; plain handlers are never compared and may be
        // added repeatedly.
        if (subscription->KeyOwner != nullptr) {
            for (const auto& existing : current.Items)
                if (existing->KeyOwner == subscription->KeyOwner &&
                    existing->KeyMethod == subscription->KeyMethod)
                    throw InvalidOperationException("Tried subscribing to the signal '" + SignalName(type) +
                                                    "' twice with the same owner and method.");
        }
        // The copy shares the Subscription objects with the old list, so a Removed flag set later
        // is also seen by fires still walking that old list.
        auto next = std::make_unique<Detail::SubscriberList>(current);
        next->Items.push_back(std::move(subscription));
        owner->Replace(declaration, std::move(next));
    }
    // Recorded only after the owner's lock is released, so the two bus locks are never held
    // together.
    if (owner != this) {
        std::lock_guard lock(mutex_);
        forwarded_.push_back(token);
    }
    return token;
}

// Removes the first match only. It takes the non-recursive lock itself, so the caller must not
// hold it, and the predicate runs under it and must not call back into this bus.
bool SignalBus::RemoveWhere(Detail::SignalDeclaration& declaration,
                            const std::function<bool(const Detail::Subscription&)>& match) {
    std::lock_guard lock(mutex_);
    const Detail::SubscriberList& current = *declaration.Current.load();
    auto found = std::find_if(current.Items.begin(), current.Items.end(),
                              [&](const auto& subscription) { return match(*subscription); });
    if (found == current.Items.end()) return false;
    (*found)->Removed.store(true, std::memory_order_release);
    auto next = std::make_unique<Detail::SubscriberList>();
    next->Items.reserve(current.Items.size() - 1);
    for (const auto& subscription : current.Items)
        if (subscription != *found) next->Items.push_back(subscription);
    // Replace may free the old list at once when no fire is running, so neither current nor found
    // may be used after this call.
    Replace(declaration, std::move(next));
    return true;
}

void SignalBus::Forgot(const SubscriptionToken& token) {
    std::lock_guard lock(mutex_);
    std::erase(forwarded_, token);
}

bool SignalBus::TryUnsubscribe(const SubscriptionToken& token) {
    if (!token.Valid()) return false;
    SignalBus* owner = DeclaringBus(token.Slot);
    if (owner == nullptr) return false;
    const bool removed = owner->RemoveWhere(*owner->FindLocal(token.Slot),
                                            [&](const Detail::Subscription& s) { return s.Id == token.Id; });
    if (removed && owner != this) Forgot(token);
    return removed;
}

void SignalBus::Unsubscribe(const SubscriptionToken& token) {
    if (TryUnsubscribe(token)) return;
    const SignalBus* owner = DeclaringBus(token.Slot);
    ThrowNotSubscribed(owner ? owner->FindLocal(token.Slot)->Type : Reflection::NoType());
}

bool SignalBus::RemoveKeyed(std::uint32_t slot, const void* owner, const std::string& method) {
    SignalBus* declaring = DeclaringBus(slot);
    // The predicate passes out the id of its match, because the forwarded token is made of id and
    // slot and the caller has only the key.
    if (declaring == nullptr) return false;
    std::uint64_t id = 0;
    const bool removed =
        declaring->RemoveWhere(*declaring->FindLocal(slot), [&](const Detail::Subscription& s) {
            if (s.KeyOwner != owner || s.KeyMethod != method) return false;
            id = s.Id;
            return true;
        });
    if (removed && declaring != this) Forgot({id, slot});
    return removed;
}

void SignalBus::FireSlot(std::uint32_t slot, Reflection::TypeId type, const void* signal) {
    SignalBus* bus = this;
    Detail::SignalDeclaration* declaration = nullptr;
    for (; bus != nullptr; bus = bus->parent_.get())
        if ((declaration = bus->FindLocal(slot)) != nullptr) break;
    if (declaration == nullptr)
        throw InvalidOperationException("Fired undeclared signal '" + SignalName(type) + "'.");

    // Counts this fire on the declaration; the last fire out frees the
    // subscriber lists replaced meanwhile.
    struct FireScope {
        SignalBus* Bus;
        Detail::SignalDeclaration* Declaration;
        ~FireScope() {
            if (Declaration->Firing.fetch_sub(1) == 1 && Declaration->HasRetired.load())
                Bus->Reclaim(*Declaration);
        }
    };
    // Must come before Current is loaded; otherwise Replace could read a zero count and free the
    // list about to be walked.
    declaration->Firing.fetch_add(1);
    const FireScope scope{bus, declaration};
    const Detail::SubscriberList& subscribers = *declaration->Current.load();
    for (const auto& subscription : subscribers.Items) {
        if (subscription->Removed.load(std::memory_order_acquire)) continue;
        // The dead owner's entry is removed in mid-walk without invalidating the loop: this fire's
        // own count keeps its list alive, and no lock is held that RemoveWhere would need.
        if (subscription->OwnerAlive && !subscription->OwnerAlive()) {
            const std::uint64_t id = subscription->Id;
            bus->RemoveWhere(*declaration, [id](const Detail::Subscription& s) { return s.Id == id; });
            continue;
        }
        // If the handler throws, the scope's destructor still lowers the count.
        subscription->Invoke(signal);
    }
}

std::vector<Reflection::TypeId> SignalBus::DeclaredSignals() const {
    std::lock_guard lock(mutex_);
    std::vector<Reflection::TypeId> types;
    types.reserve(declarations_.size());
    for (const auto& declaration : declarations_) types.push_back(declaration->Type);
    return types;
}

// Entries whose owner has died are still counted until a fire reaches and drops them.
std::size_t SignalBus::CountSlot(std::uint32_t slot) const {
    const SignalBus* bus = DeclaringBus(slot);
    if (bus == nullptr) return 0;
    std::lock_guard lock(bus->mutex_);
    return bus->FindLocal(slot)->Current.load()->Items.size();
}

void SignalBusInstaller::InstallBindings() {
    DiContainer& container = Container();
    if (container.LocalSignalBus() != nullptr)
        throw InvalidOperationException("The signal bus is already installed in this container.");
    std::shared_ptr<SignalBus> parentBus;
    // Takes the nearest ancestor that has a bus, passing over containers without one. With none
    // found, the new bus has no parent.
    for (DiContainer* parent = container.Parent(); parent != nullptr && parentBus == nullptr;
         parent = parent->Parent())
        parentBus = parent->LocalSignalBus();
    auto bus = std::make_shared<SignalBus>(std::move(parentBus));
    container.Bind<SignalBus>().FromInstance(bus).AsSingle();
    container.SetLocalSignalBus(std::move(bus), true);
}

}  // namespace Engine::DI

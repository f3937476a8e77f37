#pragma once
// The signal bus: small event classes declared per container, fired by one part
// of the program and handled by any number of others.
//
//   container.DeclareSignal<LevelWonSignal>();
//   auto token = bus.Subscribe<LevelWonSignal>([](const LevelWonSignal& s) { ... });
//   bus.Subscribe<LevelWonSignal>(this, &Hud::OnLevelWon);   // keyed by owner and member
//   bus.Fire(LevelWonSignal{3});
//   bus.Unsubscribe(token);
//   bus.Unsubscribe<LevelWonSignal>(this, &Hud::OnLevelWon);
//
// Delivery is synchronous, in subscription order; a nested Fire is delivered
// depth-first inside the outer handler. Handlers may subscribe and unsubscribe
// (themselves included) while a fire runs: a fire walks the subscribers it found
// when it began, skipping those removed meanwhile. A handler's exception leaves
// Fire, and the later handlers of that fire do not run.
//
// Threads: Fire may be called from any thread, also while the main thread
// subscribes or unsubscribes; handlers run on the firing thread. The tables are
// guarded by a lock that is never held while a handler runs. A handler already
// running on another thread may still finish after Unsubscribe returns.
//
// A child container's bus forwards signals declared on its parents' buses
// (subscribe, unsubscribe and fire); its own declarations stay local, shadow a
// parent's declaration of the same signal on this bus, and end with it. When a
// bus ends it removes the subscriptions made through it on its parents' signals.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/DI/Installer.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Engine::DI {

struct SubscriptionToken {
    std::uint64_t Id = 0;
    std::uint32_t Slot = 0;  // the signal's type slot
    bool Valid() const { return Id != 0; }
    bool operator==(const SubscriptionToken&) const = default;
};

namespace Detail {

struct Subscription {
    virtual ~Subscription() = default;
    virtual void Invoke(const void* signal) = 0;

    std::uint64_t Id = 0;
    std::atomic<bool> Removed{false};
    std::function<bool()> OwnerAlive;  // empty: always alive
    // Owner-and-member key of member subscriptions.
    const void* KeyOwner = nullptr;
    std::string KeyMethod;
};

template <class T, class F>
struct HandlerSubscription final : Subscription {
    explicit HandlerSubscription(F handler) : Handler(std::move(handler)) {}
    void Invoke(const void* signal) override {
        if constexpr (std::is_invocable_v<F&, const T&>)
            Handler(*static_cast<const T*>(signal));
        else
            Handler();
    }
    F Handler;
};

template <class M>
std::string MethodKey(M method) {
    std::string key(sizeof(M), '\0');
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
}

struct SubscriberList {
    std::vector<std::shared_ptr<Subscription>> Items;
};

struct SignalDeclaration {
    Reflection::TypeId Type = Reflection::NoType();
    std::atomic<const SubscriberList*> Current{nullptr};
    std::atomic<int> Firing{0};
    std::atomic<bool> HasRetired{false};
    // Under the bus lock:
    std::unique_ptr<const SubscriberList> Owned;
    std::vector<std::unique_ptr<const SubscriberList>> Retired;
};

}  // namespace Detail

class SignalBus {
public:
    // A bus whose undeclared signals go to `parent`.
    explicit SignalBus(std::shared_ptr<SignalBus> parent = nullptr);
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    SignalBus* Parent() const { return parent_.get(); }

    // Declares T on this bus; declaring it twice on one bus is an error.
    template <class T>
    void DeclareSignal() {
        Declare(Reflection::TypeSlots::Of<T>(), Reflection::TypeIdOf<T>());
    }
    // Declared here or on a parent.
    template <class T>
    bool IsDeclared() const {
        return DeclaringBus(Reflection::TypeSlots::Of<T>()) != nullptr;
    }

    // A handler taking `const T&` or nothing.
    template <class T, class F>
    SubscriptionToken Subscribe(F handler) {
        return Add<T>(MakeHandler<T>(std::move(handler)));
    }
    // Owner-bound: skipped, and dropped, once `isOwnerAlive` answers false (it
    // may be asked from any firing thread).
    template <class T, class F>
    SubscriptionToken Subscribe(F handler, std::function<bool()> isOwnerAlive) {
        auto subscription = MakeHandler<T>(std::move(handler));
        subscription->OwnerAlive = std::move(isOwnerAlive);
        return Add<T>(std::move(subscription));
    }
    // A member handler, keyed by owner and member for Unsubscribe; the same key
    // twice is an error.
    template <class T, class Owner>
    SubscriptionToken Subscribe(Owner* owner, void (Owner::*method)(const T&)) {
        return AddMember<T>(owner, method, [owner, method](const T& signal) { (owner->*method)(signal); });
    }
    template <class T, class Owner>
    SubscriptionToken Subscribe(Owner* owner, void (Owner::*method)()) {
        return AddMember<T>(owner, method, [owner, method] { (owner->*method)(); });
    }

    // Removes a subscription: the invalid-operation error when it is not there.
    void Unsubscribe(const SubscriptionToken& token);
    template <class T, class Owner>
    void Unsubscribe(Owner* owner, void (Owner::*method)(const T&)) {
        if (!TryUnsubscribe<T>(owner, method)) ThrowNotSubscribed(Reflection::TypeIdOf<T>());
    }
    template <class T, class Owner>
    void Unsubscribe(Owner* owner, void (Owner::*method)()) {
        if (!TryUnsubscribe<T>(owner, method)) ThrowNotSubscribed(Reflection::TypeIdOf<T>());
    }
    // The same, answering whether it removed one; an absent one is no error.
    bool TryUnsubscribe(const SubscriptionToken& token);
    template <class T, class Owner>
    bool TryUnsubscribe(Owner* owner, void (Owner::*method)(const T&)) {
        return RemoveKeyed(Reflection::TypeSlots::Of<T>(), owner, Detail::MethodKey(method));
    }
    template <class T, class Owner>
    bool TryUnsubscribe(Owner* owner, void (Owner::*method)()) {
        return RemoveKeyed(Reflection::TypeSlots::Of<T>(), owner, Detail::MethodKey(method));
    }

    // Delivers to every subscriber now; an undeclared signal is the
    // invalid-operation error.
    template <class T>
    void Fire(const T& signal) {
        FireSlot(Reflection::TypeSlots::Of<T>(), Reflection::TypeIdOf<T>(), &signal);
    }
    template <class T>
    void Fire() {
        Fire(T{});
    }

    // The signals declared on this bus itself, in declaration order.
    std::vector<Reflection::TypeId> DeclaredSignals() const;

    // Live subscriptions of T on the bus that declares it (0 when undeclared).
    template <class T>
    std::size_t SubscriberCount() const {
        return CountSlot(Reflection::TypeSlots::Of<T>());
    }

private:
    using Table = std::vector<Detail::SignalDeclaration*>;

    template <class T, class F>
    static std::shared_ptr<Detail::Subscription> MakeHandler(F handler) {
        using H = std::decay_t<F>;
        static_assert(std::is_invocable_v<H&, const T&> || std::is_invocable_v<H&>,
                      "a signal handler takes const T& or nothing");
        return std::make_shared<Detail::HandlerSubscription<T, H>>(std::move(handler));
    }
    template <class T>
    SubscriptionToken Add(std::shared_ptr<Detail::Subscription> subscription) {
        return AddSlot(Reflection::TypeSlots::Of<T>(), Reflection::TypeIdOf<T>(), std::move(subscription));
    }
    template <class T, class Owner, class M, class F>
    SubscriptionToken AddMember(Owner* owner, M method, F handler) {
        auto subscription = MakeHandler<T>(std::move(handler));
        subscription->KeyOwner = owner;
        subscription->KeyMethod = Detail::MethodKey(method);
        return Add<T>(std::move(subscription));
    }

    void Declare(std::uint32_t slot, Reflection::TypeId type);
    Detail::SignalDeclaration* FindLocal(std::uint32_t slot) const;
    // The bus that declares the signal (this one or a parent), or null.
    const SignalBus* DeclaringBus(std::uint32_t slot) const;
    SignalBus* DeclaringBus(std::uint32_t slot);
    SubscriptionToken AddSlot(std::uint32_t slot, Reflection::TypeId type,
                              std::shared_ptr<Detail::Subscription> subscription);
    bool RemoveKeyed(std::uint32_t slot, const void* owner, const std::string& method);
    void FireSlot(std::uint32_t slot, Reflection::TypeId type, const void* signal);
    std::size_t CountSlot(std::uint32_t slot) const;
    [[noreturn]] static void ThrowNotSubscribed(Reflection::TypeId type);

    // On the declaring bus, under its lock.
    void Replace(Detail::SignalDeclaration& declaration, std::unique_ptr<Detail::SubscriberList> next);
    bool RemoveWhere(Detail::SignalDeclaration& declaration,
                     const std::function<bool(const Detail::Subscription&)>& match);
    void Reclaim(Detail::SignalDeclaration& declaration);
    void Forgot(const SubscriptionToken& token);

    std::shared_ptr<SignalBus> parent_;
    mutable std::mutex mutex_;
    std::atomic<const Table*> table_{nullptr};
    std::vector<std::unique_ptr<Table>> tables_;  // every published table; readers may hold old ones
    std::vector<std::unique_ptr<Detail::SignalDeclaration>> declarations_;
    std::vector<SubscriptionToken> forwarded_;  // subscriptions placed on a parent's signals
};

// Binds the container's own signal bus (its parent container's bus as parent),
// and gives every sub-container created from it a bus of its own. Run it first
// in the project container.
class SignalBusInstaller : public Installer<SignalBusInstaller> {
public:
    void InstallBindings() override;
};

template <class T>
void DiContainer::DeclareSignal() {
    if (signalBus_ == nullptr)
        throw InvalidOperationException(
            "Install the signal bus (SignalBusInstaller) before declaring signals.");
    signalBus_->DeclareSignal<T>();
}

}  // namespace Engine::DI

#pragma once
// Memory pools: objects built once through the container and reused. Spawn
// takes an idle object (building one when none is idle) and calls its hook
//   OnSpawned(IMemoryPool* pool, params...)   or   OnSpawned(params...)
// Despawn takes it back and calls OnDespawned(). An object usually keeps the
// pool from OnSpawned and returns itself in its Dispose, forgetting the pool in
// OnDespawned, so that a second Dispose does nothing:
//
//   class Countdown : public IDisposable {
//   public:
//       void OnSpawned(IMemoryPool* pool) { pool_ = pool; }
//       void OnDespawned() { pool_ = nullptr; }
//       void Dispose() override { if (pool_) pool_->Despawn(this); }
//   private:
//       IMemoryPool* pool_ = nullptr;
//   };
//   container.BindMemoryPool<Countdown>();   // or BindFactoryFromPool<Countdown>()
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/DI/DiContainer.hpp"

namespace Engine::DI {

class IMemoryPool {
public:
    virtual ~IMemoryPool() = default;

    virtual int NumTotal() const = 0;
    virtual int NumActive() const = 0;
    virtual int NumInactive() const = 0;
    virtual TypeId ItemType() const = 0;
    // Builds or drops idle objects until `inactive` are idle.
    virtual void Resize(int inactive) = 0;
    virtual void ExpandBy(int count) = 0;
    virtual void ShrinkBy(int count) = 0;
    // Drops every idle object.
    virtual void Clear() = 0;

    // Takes back an object this pool spawned (any pointer to it); one that is
    // not out of this pool is the invalid-operation error.
    template <class T>
    void Despawn(T* item) {
        DespawnAddress(Reflection::MostDerivedAddress(item));
    }

protected:
    virtual void DespawnAddress(const void* item) = 0;
};

namespace Detail {
template <class T>
constexpr bool HasPoolHooks = requires(T& item, IMemoryPool* pool) {
    item.OnDespawned();
}
&&(
    requires(T& item, IMemoryPool* pool) { item.OnSpawned(pool); } ||
    requires(T & item) { item.OnSpawned(); });
}  // namespace Detail

template <class T, class... Params>
class MemoryPool : public IMemoryPool {
public:
    using Inject = Deps<DiContainer&>;

    explicit MemoryPool(DiContainer& container, MemoryPoolSettings settings = {})
        : container_(&container), settings_(settings) {
        ExpandBy(settings_.InitialSize);
    }

    ~MemoryPool() override {
        // Objects still out lose their pool, so their Dispose does nothing later.
        for (auto& [address, item] : active_) {
            try {
                Despawned(*item);
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), "MemoryPool");
            }
        }
    }

    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    std::shared_ptr<T> Spawn(Params... params) {
        if (inactive_.empty()) {
            if (settings_.ExpandMethod == MemoryPoolSettings::Expansion::Fixed)
                throw InvalidOperationException("The memory pool of '" + container_->TypeName(TypeIdOf<T>()) +
                                                "' is empty and has a fixed size.");
            ExpandBy(settings_.ExpandMethod == MemoryPoolSettings::Expansion::Double ? std::max(1, NumTotal())
                                                                                     : 1);
        }
        std::shared_ptr<T> item = std::move(inactive_.back());
        inactive_.pop_back();
        const void* address = Reflection::MostDerivedAddress(item.get());
        active_.emplace(address, item);
        try {
            if constexpr (requires(T & t, IMemoryPool * pool, Params... ps) { t.OnSpawned(pool, ps...); })
                item->OnSpawned(static_cast<IMemoryPool*>(this), params...);
            else if constexpr (requires(T & t, Params... ps) { t.OnSpawned(ps...); })
                item->OnSpawned(params...);
        } catch (...) {
            active_.erase(address);
            inactive_.push_back(item);
            throw;
        }
        return item;
    }

    using IMemoryPool::Despawn;
    void Despawn(const std::shared_ptr<T>& item) { Despawn(item.get()); }

    int NumTotal() const override { return NumActive() + NumInactive(); }
    int NumActive() const override { return static_cast<int>(active_.size()); }
    int NumInactive() const override { return static_cast<int>(inactive_.size()); }
    TypeId ItemType() const override { return TypeIdOf<T>(); }

    void Resize(int inactive) override {
        if (inactive < 0) throw ArgumentOutOfRangeException();
        if (inactive > NumInactive())
            ExpandBy(inactive - NumInactive());
        else
            ShrinkBy(NumInactive() - inactive);
    }
    void ExpandBy(int count) override {
        for (int i = 0; i < count; ++i) inactive_.push_back(container_->Instantiate<T>());
    }
    void ShrinkBy(int count) override {
        for (int i = 0; i < count && !inactive_.empty(); ++i) inactive_.pop_back();
    }
    void Clear() override { inactive_.clear(); }

protected:
    void DespawnAddress(const void* address) override {
        auto found = active_.find(address);
        if (found == active_.end())
            throw InvalidOperationException("Tried to return an object to the memory pool of '" +
                                            container_->TypeName(TypeIdOf<T>()) + "' that is not out of it.");
        std::shared_ptr<T> item = std::move(found->second);
        active_.erase(found);
        Despawned(*item);
        if (NumInactive() < settings_.MaxSize) inactive_.push_back(std::move(item));
    }

private:
    static void Despawned(T& item) {
        if constexpr (requires { item.OnDespawned(); }) item.OnDespawned();
    }

    DiContainer* container_;
    MemoryPoolSettings settings_;
    std::vector<std::shared_ptr<T>> inactive_;
    std::unordered_map<const void*, std::shared_ptr<T>> active_;
};

// The pool that calls its objects' hooks.
template <class T, class... Params>
using PoolableMemoryPool = MemoryPool<T, Params...>;

template <class T, class... Params>
Binder<MemoryPool<T, Params...>> DiContainer::BindMemoryPool(MemoryPoolSettings settings) {
    auto binder = Bind<MemoryPool<T, Params...>>();
    binder.FromMethod([settings](DiContainer& container) {
        return container.Instantiate<MemoryPool<T, Params...>>(settings);
    });
    binder.AsCached();
    return binder;
}

}  // namespace Engine::DI

#pragma once
// Factories: `IFactory<T, Params...>` makes objects of T on demand, either new
// ones through the container (`PlaceholderFactory`, the parameters follow T's
// declared dependencies in its constructor) or from a poolable memory pool
// (`PooledFactory`, the parameters go to the object's OnSpawned hook).
//
//   container.BindFactoryFromPool<Countdown>();
//   auto timer = container.Resolve<IFactory<Countdown>>()->Create();
#include <memory>

#include "engine/DI/DiContainer.hpp"
#include "engine/DI/MemoryPool.hpp"

namespace Engine::DI {

template <class T, class... Params>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<T> Create(Params... params) = 0;
};

template <class T, class... Params>
class PlaceholderFactory : public IFactory<T, Params...> {
public:
    using Inject = Deps<DiContainer&>;
    explicit PlaceholderFactory(DiContainer& container) : container_(&container) {}
    std::shared_ptr<T> Create(Params... params) override { return container_->Instantiate<T>(params...); }

private:
    DiContainer* container_;
};

template <class T, class... Params>
class PooledFactory : public IFactory<T, Params...> {
public:
    using Inject = Deps<DiContainer&>;
    explicit PooledFactory(DiContainer& container, MemoryPoolSettings settings = {})
        : pool_(container, settings) {}
    std::shared_ptr<T> Create(Params... params) override { return pool_.Spawn(params...); }
    MemoryPool<T, Params...>& Pool() { return pool_; }

private:
    MemoryPool<T, Params...> pool_;
};

template <class T, class... Params>
Binder<IFactory<T, Params...>> DiContainer::BindFactory() {
    auto binder = Bind<IFactory<T, Params...>>();
    binder.template To<PlaceholderFactory<T, Params...>>();
    binder.AsCached();
    return binder;
}

template <class T, class... Params>
Binder<IFactory<T, Params...>> DiContainer::BindFactoryFromPool(MemoryPoolSettings settings) {
    auto binder = Bind<IFactory<T, Params...>>();
    binder.FromMethod([settings](DiContainer& container) -> std::shared_ptr<IFactory<T, Params...>> {
        return container.Instantiate<PooledFactory<T, Params...>>(settings);
    });
    binder.AsCached();
    return binder;
}

namespace Detail {
template <class T>
void BindPooledFactoryErased(DiContainer& container) {
    container.BindFactoryFromPool<T>();
}
}  // namespace Detail

}  // namespace Engine::DI

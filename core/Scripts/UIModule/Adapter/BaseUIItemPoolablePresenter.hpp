#pragma once
// Item presenters kept in a memory pool of the container: shown while
// spawned, hidden once returned; Dispose returns it to its pool (a presenter
// not spawned from a pool, or already returned, ignores it).
//
//     container.BindMemoryPool<RowPresenter, MemoryPool<RowPresenter>>();
//     auto row = pool.Spawn();   // OnSpawned: shown
//     row->Dispose();            // back to the pool: hidden
#include <type_traits>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "engine/DI/MemoryPool.hpp"

namespace Tarnwell::Scripts::UIModule {

template <class TView, class... TModels>
class BaseUIItemPoolablePresenter;

template <class TView>
class BaseUIItemPoolablePresenter<TView> : public BaseUIItemPresenter<TView>, public Engine::DI::IDisposable {
public:
    using BaseUIItemPresenter<TView>::BaseUIItemPresenter;

    void OnSpawned(Engine::DI::IMemoryPool* pool) {
        pool_ = pool;
        this->SetActiveView(true);
    }
    void OnDespawned() {
        pool_ = nullptr;
        this->SetActiveView(false);
    }
    void Dispose() override {
        if (Engine::DI::IMemoryPool* pool = pool_) pool->Despawn(this);
    }

protected:
    Engine::DI::IMemoryPool* Pool() const { return pool_; }

private:
    Engine::DI::IMemoryPool* pool_ = nullptr;
};

template <class TView, class TModel>
class BaseUIItemPoolablePresenter<TView, TModel> : public BaseUIItemPoolablePresenter<TView>,
                                                    public IUIItemPresenterOf<TView, TModel> {
public:
    using BaseUIItemPoolablePresenter<TView>::BaseUIItemPoolablePresenter;
    using BaseUIItemPresenter<TView>::SetView;

    Engine::Async::Task<> SetView(Engine::Transform* parent) override {
        return BaseUIItemPresenter<TView>::SetView(parent);
    }
    void SetView(TView* viewInstance) override { BaseUIItemPresenter<TView>::SetView(viewInstance); }
    void BindData(TModel param) override = 0;
};

template <class TView, class TModel1, class TModel2>
class BaseUIItemPoolablePresenter<TView, TModel1, TModel2> : public BaseUIItemPoolablePresenter<TView> {
public:
    using BaseUIItemPoolablePresenter<TView>::BaseUIItemPoolablePresenter;
    virtual void BindData(TModel1 param1, TModel2 param2) = 0;
};

}  // namespace Tarnwell::Scripts::UIModule

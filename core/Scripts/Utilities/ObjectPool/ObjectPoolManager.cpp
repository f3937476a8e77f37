#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/Scripts/Utilities/ExtensionMethod.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;

ObjectPoolManager* ObjectPoolManager::instance_ = nullptr;

namespace {

std::string PathOf(const Ref<GameObject>& obj) {
    GameObject* object = obj.Get();
    return object != nullptr ? ExtensionMethod::Path(*object) : std::string();
}

Engine::Async::Task<> RecycleLater(std::weak_ptr<int> alive, ObjectPoolManager* manager, Ref<GameObject> obj,
                                   float delay) {
    co_await Engine::Async::Delay(delay);
    if (alive.expired()) co_return;
    manager->Recycle(obj, nullptr);
}

}  // namespace

ObjectPoolManager::ObjectPoolManager(AssetLibrary::IGameAssets& gameAssets,
                                     Engine::DI::DiContainer& diContainer)
    : gameAssets_(gameAssets), diContainer_(diContainer), lifetime_(std::make_shared<int>(0)) {
    (void)diContainer_;  // received from the container; no operation needs it
    instance_ = this;
}

ObjectPoolManager::~ObjectPoolManager() {
    if (instance_ == this) instance_ = nullptr;
}

// ---------------------------------------------------------------- pools

ObjectPool* ObjectPoolManager::FindPool(const GameObject* templateObject) const {
    if (templateObject == nullptr) return nullptr;
    const auto found = templateToObjectPool_.find(templateObject);
    return found != templateToObjectPool_.end() ? found->second.Get() : nullptr;
}

ObjectPool* ObjectPoolManager::FindPool(const TemplateRef& templateObject) const {
    const auto found = templateToObjectPool_.find(templateObject);
    return found != templateToObjectPool_.end() ? found->second.Get() : nullptr;
}

Transform* ObjectPoolManager::ChooseRoot(Transform* root) {
    if (root != nullptr && !root->IsDestroyed()) return root;
    if (!defaultRoot_ || defaultRoot_->IsDestroyPending()) defaultRoot_ = GameObject::Create(DefaultRootName);
    return defaultRoot_->GetTransform();
}

ObjectPool* ObjectPoolManager::CreatePool(GameObject* templateObject, int initialPoolSize, Transform* root) {
    if (templateObject == nullptr || templateObject->IsDestroyed()) return nullptr;
    if (ObjectPool* existing = FindPool(templateObject)) return existing;
    // A pool object destroyed without its clean-up (no manager at the time) leaves a dead entry.
    if (auto dead = templateToObjectPool_.find(templateObject); dead != templateToObjectPool_.end())
        templateToObjectPool_.erase(dead);

    GameObject* poolObject = GameObject::Create(PoolNamePrefix + templateObject->Name(), ChooseRoot(root));
    auto* pool = poolObject->AddComponent<ObjectPool>();
    templateToObjectPool_.emplace(templateObject, pool);

    std::vector<Ref<GameObject>> pooled;
    if (initialPoolSize > 0) pooled.reserve(static_cast<std::size_t>(initialPoolSize));
    for (int i = 0; i < initialPoolSize; ++i) {
        GameObject* copy = Engine::Object::Instantiate(templateObject, poolObject->GetTransform());
        copy->SetActive(false);
        pooled.emplace_back(copy);
    }
    pool->Setup(this, templateObject, std::move(pooled));
    return pool;
}

Engine::Async::Task<ObjectPool*> ObjectPoolManager::CreatePool(std::string templateKey, int initialPoolSize,
                                                               Transform* root) {
    const std::weak_ptr<int> alive = lifetime_;
    const Ref<Transform> rootRef = root;
    GameObject* source = co_await LoadTemplate(std::move(templateKey));
    if (alive.expired()) co_return nullptr;
    co_return CreatePool(source, initialPoolSize, rootRef.Get());
}

Engine::Async::Task<GameObject*> ObjectPoolManager::LoadTemplate(std::string templateKey) {
    const std::weak_ptr<int> alive = lifetime_;
    auto handle = gameAssets_.LoadAssetAsync<GameObject>(templateKey, false, "");
    GameObject* source = co_await handle;
    if (alive.expired()) co_return nullptr;
    const auto* cached = cachedLoadedTemplate_.Find(templateKey);
    // A key whose template was released elsewhere and loaded anew is remembered anew,
    // so that CleanUpAll of the new template releases the key.
    if (source != nullptr && (cached == nullptr || !(*cached == source))) {
        if (cached != nullptr) mapTemplateToKey_.Remove(*cached);
        cachedLoadedTemplate_.Set(templateKey, source);
        mapTemplateToKey_.Set(source, templateKey);
    }
    co_return source;
}

void ObjectPoolManager::DestroyPool(GameObject* templateObject) {
    if (ObjectPool* pool = FindPool(templateObject)) Engine::Object::Destroy(pool->GetGameObject());
}

GameObject* ObjectPoolManager::LoadedTemplate(const std::string& templateKey) const {
    const auto* cached = cachedLoadedTemplate_.Find(templateKey);
    return cached != nullptr ? cached->Get() : nullptr;
}

// ---------------------------------------------------------------- spawn

GameObject* ObjectPoolManager::Spawn(GameObject* templateObject, Transform* parent, Engine::Vector3 position,
                                     Engine::Quaternion rotation) {
    if (templateObject == nullptr || templateObject->IsDestroyed()) return nullptr;
    ObjectPool* pool = FindPool(templateObject);
    if (pool == nullptr) pool = CreatePool(templateObject, 1, nullptr);
    if (pool == nullptr) return nullptr;
    GameObject* copy = pool->Spawn(parent, position, rotation);
    if (copy != nullptr) {
        GameObject::KeeperMark& mark = copy->Mark();
        if (!(mark.Keeper == pool)) mark.Keeper = pool;  // a recycled copy keeps its pool's handle
        mark.Tag = ++spawnOrder_;
    }
    return copy;
}

Engine::Async::Task<GameObject*> ObjectPoolManager::Spawn(std::string templateKey, Transform* parent,
                                                          Engine::Vector3 position,
                                                          Engine::Quaternion rotation) {
    const std::weak_ptr<int> alive = lifetime_;
    const Ref<Transform> parentRef = parent;
    GameObject* source = co_await LoadTemplate(std::move(templateKey));
    if (alive.expired()) co_return nullptr;
    co_return Spawn(source, parentRef.Get(), position, rotation);
}

// ---------------------------------------------------------------- recycle

ObjectPool* ObjectPoolManager::SpawnedBy(const GameObject* copy) const {
    const GameObject::KeeperMark& mark = copy->Mark();
    if (mark.Tag == 0) return nullptr;
    auto* pool = static_cast<ObjectPool*>(mark.Keeper.Get());
    return pool != nullptr && pool->Manager() == this ? pool : nullptr;
}

ObjectPool* ObjectPoolManager::ListedSpawned(const TemplateRef& copy) const {
    for (const auto& entry : templateToObjectPool_)
        if (ObjectPool* pool = entry.second.Get())
            for (const TemplateRef& spawned : pool->SpawnedObjects())
                if (spawned == copy) return pool;
    return nullptr;
}

void ObjectPoolManager::NotSpawned(const TemplateRef& copy) {
    throw Engine::InvalidOperationException("Can't recycle object " + PathOf(copy) +
                                            ", maybe you already recycled it!");
}

void ObjectPoolManager::Recycle(GameObject* obj, Transform* parent) {
    if (obj == nullptr || obj->IsDestroyed()) {
        RecycleGone(TemplateRef(obj));
        return;
    }
    if (ObjectPool* pool = SpawnedBy(obj)) {
        RecycleTo(pool, obj, parent);
        return;
    }
    GameObject::KeeperMark& mark = obj->Mark();
    if (mark.Tag == 0 || mark.Keeper) NotSpawned(obj);
    // Its pool is gone: the copy is just forgotten.
    mark = {};
    if (parent != nullptr && !parent->IsDestroyed()) obj->GetTransform()->SetParent(parent, true);
}

void ObjectPoolManager::Recycle(const TemplateRef& obj, Transform* parent) {
    if (GameObject* copy = obj.Get())
        Recycle(copy, parent);
    else
        RecycleGone(obj);
}

void ObjectPoolManager::RecycleGone(const TemplateRef& obj) {
    // Destroyed meanwhile: only its pool's list still knows it.
    ObjectPool* pool = ListedSpawned(obj);
    if (pool == nullptr) NotSpawned(obj);
    pool->Recycle(obj);
}

void ObjectPoolManager::RecycleTo(ObjectPool* pool, GameObject* copy, Transform* parent) {
    copy->Mark().Tag = 0;  // before the disable calls, which may spawn it again
    pool->Recycle(copy);
    if (parent != nullptr && !parent->IsDestroyed() && !copy->IsDestroyed())
        copy->GetTransform()->SetParent(parent, true);
}

ObjectPoolManager::Routine ObjectPoolManager::Recycle(const TemplateRef& obj, float delay) {
    return [alive = std::weak_ptr<int>(lifetime_), manager = this, obj, delay] {
        return RecycleLater(alive, manager, obj, delay);
    };
}

void ObjectPoolManager::RecycleEach(std::vector<TemplateRef>& copies) {
    for (const TemplateRef& copy : copies) {
        // A copy recycled meanwhile (by a handler of an earlier one) is skipped.
        if (GameObject* object = copy.Get()) {
            if (ObjectPool* pool = SpawnedBy(object)) RecycleTo(pool, object, nullptr);
        } else if (ObjectPool* pool = ListedSpawned(copy)) {
            pool->Recycle(copy);
        }
    }
    copies.clear();
}

void ObjectPoolManager::RecycleAll(GameObject* templateObject) {
    ObjectPool* pool = FindPool(templateObject);
    if (pool == nullptr || pool->SpawnedObjects().empty()) return;
    // The scratch list is taken while in use, so a nested recycle-all gets its own.
    std::vector<TemplateRef> list = std::move(tempList_);
    list.assign(pool->SpawnedObjects().begin(), pool->SpawnedObjects().end());
    RecycleEach(list);
    tempList_ = std::move(list);
}

void ObjectPoolManager::RecycleAll() {
    // In hand-out order.
    std::vector<std::pair<std::uint64_t, TemplateRef>> ordered;
    for (const auto& entry : templateToObjectPool_)
        if (const ObjectPool* pool = entry.second.Get())
            for (const TemplateRef& copy : pool->SpawnedObjects()) {
                const GameObject* object = copy.Get();
                ordered.emplace_back(object != nullptr ? object->Mark().Tag : 0, copy);
            }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TemplateRef> list = std::move(tempList_);
    list.clear();
    for (auto& [order, copy] : ordered) list.push_back(std::move(copy));
    RecycleEach(list);
    tempList_ = std::move(list);
}

// ---------------------------------------------------------------- counts and lists

int ObjectPoolManager::CountPooled(GameObject* templateObject) const {
    const ObjectPool* pool = FindPool(templateObject);
    return pool != nullptr ? static_cast<int>(pool->PooledObjects().size()) : 0;
}

int ObjectPoolManager::CountSpawned(GameObject* templateObject) const {
    const ObjectPool* pool = FindPool(templateObject);
    return pool != nullptr ? static_cast<int>(pool->SpawnedObjects().size()) : 0;
}

int ObjectPoolManager::CountAllPooled() const {
    int count = 0;
    for (const auto& entry : templateToObjectPool_)
        if (const ObjectPool* pool = entry.second.Get())
            count += static_cast<int>(pool->PooledObjects().size());
    return count;
}

void ObjectPoolManager::AppendLive(const std::vector<TemplateRef>& copies, std::vector<GameObject*>& list) {
    for (const TemplateRef& copy : copies)
        if (GameObject* object = copy.Get()) list.push_back(object);
}

std::vector<GameObject*>& ObjectPoolManager::GetSpawned(GameObject* templateObject,
                                                        std::vector<GameObject*>& list,
                                                        bool appendList) const {
    if (!appendList) list.clear();
    if (const ObjectPool* pool = FindPool(templateObject)) AppendLive(pool->SpawnedObjects(), list);
    return list;
}

std::vector<GameObject*> ObjectPoolManager::GetSpawned(GameObject* templateObject) const {
    std::vector<GameObject*> list;
    GetSpawned(templateObject, list, false);
    return list;
}

std::vector<GameObject*>& ObjectPoolManager::GetPooled(GameObject* templateObject,
                                                       std::vector<GameObject*>& list,
                                                       bool appendList) const {
    if (!appendList) list.clear();
    if (const ObjectPool* pool = FindPool(templateObject)) AppendLive(pool->PooledObjects(), list);
    return list;
}

std::vector<GameObject*> ObjectPoolManager::GetPooled(GameObject* templateObject) const {
    std::vector<GameObject*> list;
    GetPooled(templateObject, list, false);
    return list;
}

// ---------------------------------------------------------------- clean-up

void ObjectPoolManager::CleanUpPooled(GameObject* templateObject) {
    if (ObjectPool* pool = FindPool(templateObject)) pool->CleanUpPooled();
}

void ObjectPoolManager::CleanUpAll(const TemplateRef& templateObject) {
    // By handle throughout: the template may be gone (its pool is being destroyed).
    if (ObjectPool* pool = FindPool(templateObject)) {
        if (!pool->SpawnedObjects().empty()) {
            std::vector<TemplateRef> list(pool->SpawnedObjects().begin(), pool->SpawnedObjects().end());
            RecycleEach(list);
        }
        pool->CleanUpPooled();
    }
    if (const auto* key = mapTemplateToKey_.Find(templateObject)) {
        const std::string templateKey = *key;
        mapTemplateToKey_.Remove(templateObject);
        gameAssets_.ReleaseAsset(templateKey);
        cachedLoadedTemplate_.Remove(templateKey);
    }
    if (auto entry = templateToObjectPool_.find(templateObject); entry != templateToObjectPool_.end())
        templateToObjectPool_.erase(entry);
}

}  // namespace Tarnwell::Scripts::Utilities

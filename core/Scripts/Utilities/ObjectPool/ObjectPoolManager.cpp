#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"

#include <memory>
#include <utility>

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
    return object != nullptr ? object->GetTransform()->HierarchyPath() : std::string();
}

Engine::Async::Task<> RecycleLater(std::weak_ptr<int> alive, ObjectPoolManager* manager, Ref<GameObject> obj,
                                   float delay) {
    co_await Engine::Async::Delay(delay);
    if (alive.expired()) co_return;
    manager->Recycle(obj, nullptr);
}

}  // namespace

ObjectPoolManager::ObjectPoolManager(AssetLibrary::IGameAssets& gameAssets, Engine::DI::DiContainer& diContainer)
    : gameAssets_(gameAssets), diContainer_(diContainer), lifetime_(std::make_shared<int>(0)) {
    (void)diContainer_;  // received from the container; no operation needs it
    instance_ = this;
}

ObjectPoolManager::~ObjectPoolManager() {
    if (instance_ == this) instance_ = nullptr;
}

// ---------------------------------------------------------------- pools

ObjectPool* ObjectPoolManager::FindPool(const TemplateRef& templateObject) const {
    const auto* pool = templateToObjectPool_.Find(templateObject);
    return pool != nullptr ? pool->Get() : nullptr;
}

Transform* ObjectPoolManager::ChooseRoot(Transform* root) {
    if (root != nullptr && !root->IsDestroyed()) return root;
    if (!defaultRoot_ || defaultRoot_->IsDestroyPending()) defaultRoot_ = GameObject::Create(DefaultRootName);
    return defaultRoot_->GetTransform();
}

ObjectPool* ObjectPoolManager::CreatePool(const TemplateRef& templateObject, int initialPoolSize,
                                          Transform* root) {
    GameObject* source = templateObject.Get();
    if (source == nullptr) return nullptr;
    if (ObjectPool* existing = FindPool(templateObject)) return existing;
    // A pool object destroyed without its clean-up (no manager at the time) leaves a dead entry.
    templateToObjectPool_.Remove(templateObject);

    GameObject* poolObject = GameObject::Create(PoolNamePrefix + source->Name(), ChooseRoot(root));
    auto* pool = poolObject->AddComponent<ObjectPool>();
    templateToObjectPool_.Add(templateObject, pool);

    std::vector<Ref<GameObject>> pooled;
    if (initialPoolSize > 0) pooled.reserve(static_cast<std::size_t>(initialPoolSize));
    for (int i = 0; i < initialPoolSize; ++i) {
        GameObject* copy = Engine::Object::Instantiate(source, poolObject->GetTransform());
        copy->SetActive(false);
        pooled.emplace_back(copy);
    }
    pool->Setup(source, std::move(pooled));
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

void ObjectPoolManager::DestroyPool(const TemplateRef& templateObject) {
    if (ObjectPool* pool = FindPool(templateObject)) Engine::Object::Destroy(pool->GetGameObject());
}

GameObject* ObjectPoolManager::LoadedTemplate(const std::string& templateKey) const {
    const auto* cached = cachedLoadedTemplate_.Find(templateKey);
    return cached != nullptr ? cached->Get() : nullptr;
}

// ---------------------------------------------------------------- spawn

GameObject* ObjectPoolManager::Spawn(const TemplateRef& templateObject, Transform* parent,
                                     Engine::Vector3 position, Engine::Quaternion rotation) {
    if (!templateObject) return nullptr;
    ObjectPool* pool = FindPool(templateObject);
    if (pool == nullptr) pool = CreatePool(templateObject, 1, nullptr);
    if (pool == nullptr) return nullptr;
    GameObject* copy = pool->Spawn(parent, position, rotation);
    if (copy != nullptr) spawnedObjToObjectPool_.Set(copy, pool);
    return copy;
}

Engine::Async::Task<GameObject*> ObjectPoolManager::Spawn(std::string templateKey, Transform* parent,
                                                          Engine::Vector3 position, Engine::Quaternion rotation) {
    const std::weak_ptr<int> alive = lifetime_;
    const Ref<Transform> parentRef = parent;
    GameObject* source = co_await LoadTemplate(std::move(templateKey));
    if (alive.expired()) co_return nullptr;
    co_return Spawn(source, parentRef.Get(), position, rotation);
}

// ---------------------------------------------------------------- recycle

void ObjectPoolManager::Recycle(const TemplateRef& obj, Transform* parent) {
    const auto* entry = spawnedObjToObjectPool_.Find(obj);
    if (entry == nullptr)
        throw Engine::InvalidOperationException("Can't recycle object " + PathOf(obj) +
                                                ", maybe you already recycled it!");
    if (ObjectPool* pool = entry->Get()) pool->Recycle(obj);
    if (GameObject* copy = obj.Get(); copy != nullptr && parent != nullptr && !parent->IsDestroyed())
        copy->GetTransform()->SetParent(parent, true);
    spawnedObjToObjectPool_.Remove(obj);
}

ObjectPoolManager::Routine ObjectPoolManager::Recycle(const TemplateRef& obj, float delay) {
    return [alive = std::weak_ptr<int>(lifetime_), manager = this, obj, delay] {
        return RecycleLater(alive, manager, obj, delay);
    };
}

void ObjectPoolManager::RecycleEach(std::vector<TemplateRef>& copies) {
    for (const TemplateRef& copy : copies) {
        // A copy recycled meanwhile (by a handler of an earlier one) is skipped.
        if (spawnedObjToObjectPool_.ContainsKey(copy)) Recycle(copy, nullptr);
    }
    copies.clear();
}

void ObjectPoolManager::RecycleAll(const TemplateRef& templateObject) {
    ObjectPool* pool = FindPool(templateObject);
    if (pool == nullptr || pool->SpawnedObjects().empty()) return;
    // The scratch list is taken while in use, so a nested recycle-all gets its own.
    std::vector<TemplateRef> list = std::move(tempList_);
    list.assign(pool->SpawnedObjects().begin(), pool->SpawnedObjects().end());
    RecycleEach(list);
    tempList_ = std::move(list);
}

void ObjectPoolManager::RecycleAll() {
    std::vector<TemplateRef> list = std::move(tempList_);
    list.clear();
    for (const auto& entry : spawnedObjToObjectPool_) list.push_back(entry.first);
    RecycleEach(list);
    tempList_ = std::move(list);
}

// ---------------------------------------------------------------- counts and lists

int ObjectPoolManager::CountPooled(const TemplateRef& templateObject) const {
    const ObjectPool* pool = FindPool(templateObject);
    return pool != nullptr ? static_cast<int>(pool->PooledObjects().size()) : 0;
}

int ObjectPoolManager::CountSpawned(const TemplateRef& templateObject) const {
    const ObjectPool* pool = FindPool(templateObject);
    return pool != nullptr ? static_cast<int>(pool->SpawnedObjects().size()) : 0;
}

int ObjectPoolManager::CountAllPooled() const {
    int count = 0;
    for (const auto& entry : templateToObjectPool_)
        if (const ObjectPool* pool = entry.second.Get()) count += static_cast<int>(pool->PooledObjects().size());
    return count;
}

void ObjectPoolManager::AppendLive(const std::vector<TemplateRef>& copies, std::vector<GameObject*>& list) {
    for (const TemplateRef& copy : copies)
        if (GameObject* object = copy.Get()) list.push_back(object);
}

std::vector<GameObject*>& ObjectPoolManager::GetSpawned(const TemplateRef& templateObject,
                                                        std::vector<GameObject*>& list, bool appendList) const {
    if (!appendList) list.clear();
    if (const ObjectPool* pool = FindPool(templateObject)) AppendLive(pool->SpawnedObjects(), list);
    return list;
}

std::vector<GameObject*> ObjectPoolManager::GetSpawned(const TemplateRef& templateObject) const {
    std::vector<GameObject*> list;
    GetSpawned(templateObject, list, false);
    return list;
}

std::vector<GameObject*>& ObjectPoolManager::GetPooled(const TemplateRef& templateObject,
                                                       std::vector<GameObject*>& list, bool appendList) const {
    if (!appendList) list.clear();
    if (const ObjectPool* pool = FindPool(templateObject)) AppendLive(pool->PooledObjects(), list);
    return list;
}

std::vector<GameObject*> ObjectPoolManager::GetPooled(const TemplateRef& templateObject) const {
    std::vector<GameObject*> list;
    GetPooled(templateObject, list, false);
    return list;
}

// ---------------------------------------------------------------- clean-up

void ObjectPoolManager::CleanUpPooled(const TemplateRef& templateObject) {
    if (ObjectPool* pool = FindPool(templateObject)) pool->CleanUpPooled();
}

void ObjectPoolManager::CleanUpAll(const TemplateRef& templateObject) {
    RecycleAll(templateObject);
    CleanUpPooled(templateObject);
    if (const auto* key = mapTemplateToKey_.Find(templateObject)) {
        const std::string templateKey = *key;
        mapTemplateToKey_.Remove(templateObject);
        gameAssets_.ReleaseAsset(templateKey);
        cachedLoadedTemplate_.Remove(templateKey);
    }
    templateToObjectPool_.Remove(templateObject);
}

}  // namespace Tarnwell::Scripts::Utilities

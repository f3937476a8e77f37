#pragma once
// Forwarders to ObjectPoolManager::Instance() for code outside the container,
// in a template-object form and a component form each:
//
//     using namespace Tarnwell::Scripts::Utilities;
//     GameObject* hint = ObjectPoolExtensions::Spawn(hintTemplate, cellTransform);
//     ObjectPoolExtensions::Recycle(hint);
//
// Calling one while no manager lives is the invalid-operation error.
// CleaUpAll is spelled as its callers know it; it forwards to CleanUpAll.
#include <vector>

#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"

namespace Tarnwell::Scripts::Utilities::ObjectPoolExtensions {

using TemplateRef = ObjectPoolManager::TemplateRef;

// The live manager; throws InvalidOperationException when there is none.
ObjectPoolManager& Manager();

// ---- pools

inline ObjectPool* CreatePool(Engine::GameObject* templateObject, Engine::Transform* root = nullptr) {
    return Manager().CreatePool(templateObject, 0, root);
}
inline ObjectPool* CreatePool(Engine::GameObject* templateObject, int initialPoolSize,
                              Engine::Transform* root = nullptr) {
    return Manager().CreatePool(templateObject, initialPoolSize, root);
}
template <PoolComponent T>
ObjectPool* CreatePool(T* templateComponent, Engine::Transform* root = nullptr) {
    return Manager().CreatePool(templateComponent, 0, root);
}
template <PoolComponent T>
ObjectPool* CreatePool(T* templateComponent, int initialPoolSize, Engine::Transform* root = nullptr) {
    return Manager().CreatePool(templateComponent, initialPoolSize, root);
}

inline void DestroyPool(Engine::GameObject* templateObject) {
    Manager().DestroyPool(templateObject);
}
template <PoolComponent T>
void DestroyPool(T* templateComponent) {
    Manager().DestroyPool(templateComponent != nullptr ? templateComponent->GetGameObject() : nullptr);
}

// ---- spawn (the six forms of the manager: parent, position and rotation filled in)

inline Engine::GameObject* Spawn(Engine::GameObject* templateObject, Engine::Transform* parent,
                                 Engine::Vector3 position, Engine::Quaternion rotation) {
    return Manager().Spawn(templateObject, parent, position, rotation);
}
inline Engine::GameObject* Spawn(Engine::GameObject* templateObject, Engine::Transform* parent,
                                 Engine::Vector3 position) {
    return Manager().Spawn(templateObject, parent, position, Engine::Quaternion::Identity());
}
inline Engine::GameObject* Spawn(Engine::GameObject* templateObject, Engine::Vector3 position,
                                 Engine::Quaternion rotation) {
    return Manager().Spawn(templateObject, nullptr, position, rotation);
}
inline Engine::GameObject* Spawn(Engine::GameObject* templateObject, Engine::Transform* parent) {
    return Manager().Spawn(templateObject, parent, Engine::Vector3::Zero(), Engine::Quaternion::Identity());
}
inline Engine::GameObject* Spawn(Engine::GameObject* templateObject, Engine::Vector3 position) {
    return Manager().Spawn(templateObject, nullptr, position, Engine::Quaternion::Identity());
}
inline Engine::GameObject* Spawn(Engine::GameObject* templateObject) {
    return Manager().Spawn(templateObject, nullptr, Engine::Vector3::Zero(), Engine::Quaternion::Identity());
}
template <PoolComponent T>
T* Spawn(T* templateComponent, Engine::Transform* parent, Engine::Vector3 position,
         Engine::Quaternion rotation) {
    return Manager().Spawn(templateComponent, parent, position, rotation);
}
template <PoolComponent T>
T* Spawn(T* templateComponent, Engine::Transform* parent, Engine::Vector3 position) {
    return Manager().Spawn(templateComponent, parent, position, Engine::Quaternion::Identity());
}
template <PoolComponent T>
T* Spawn(T* templateComponent, Engine::Vector3 position, Engine::Quaternion rotation) {
    return Manager().Spawn(templateComponent, nullptr, position, rotation);
}
template <PoolComponent T>
T* Spawn(T* templateComponent, Engine::Transform* parent) {
    return Manager().Spawn(templateComponent, parent, Engine::Vector3::Zero(),
                           Engine::Quaternion::Identity());
}
template <PoolComponent T>
T* Spawn(T* templateComponent, Engine::Vector3 position) {
    return Manager().Spawn(templateComponent, nullptr, position, Engine::Quaternion::Identity());
}
template <PoolComponent T>
T* Spawn(T* templateComponent) {
    return Manager().Spawn(templateComponent, nullptr, Engine::Vector3::Zero(),
                           Engine::Quaternion::Identity());
}

// ---- recycle

inline void Recycle(Engine::GameObject* obj) {
    Manager().Recycle(obj, nullptr);
}
inline void Recycle(Engine::GameObject* obj, Engine::Transform* parent) {
    Manager().Recycle(obj, parent);
}
inline void Recycle(const TemplateRef& obj, Engine::Transform* parent = nullptr) {
    Manager().Recycle(obj, parent);
}
template <PoolComponent T>
void Recycle(T* component) {
    Manager().Recycle(component, nullptr);
}
template <PoolComponent T>
void Recycle(T* component, Engine::Transform* parent) {
    Manager().Recycle(component, parent);
}

inline void RecycleAll(Engine::GameObject* templateObject) {
    Manager().RecycleAll(templateObject);
}
template <PoolComponent T>
void RecycleAll(T* templateComponent) {
    Manager().RecycleAll(templateComponent);
}

// ---- counts and lists

inline int CountPooled(Engine::GameObject* templateObject) {
    return Manager().CountPooled(templateObject);
}
inline int CountSpawned(Engine::GameObject* templateObject) {
    return Manager().CountSpawned(templateObject);
}
template <PoolComponent T>
int CountPooled(T* templateComponent) {
    return Manager().CountPooled(templateComponent);
}
template <PoolComponent T>
int CountSpawned(T* templateComponent) {
    return Manager().CountSpawned(templateComponent);
}

inline std::vector<Engine::GameObject*>& GetSpawned(Engine::GameObject* templateObject,
                                                    std::vector<Engine::GameObject*>& list, bool appendList) {
    return Manager().GetSpawned(templateObject, list, appendList);
}
inline std::vector<Engine::GameObject*>& GetSpawned(Engine::GameObject* templateObject,
                                                    std::vector<Engine::GameObject*>& list) {
    return Manager().GetSpawned(templateObject, list, false);
}
inline std::vector<Engine::GameObject*> GetSpawned(Engine::GameObject* templateObject) {
    return Manager().GetSpawned(templateObject);
}
inline std::vector<Engine::GameObject*>& GetPooled(Engine::GameObject* templateObject,
                                                   std::vector<Engine::GameObject*>& list, bool appendList) {
    return Manager().GetPooled(templateObject, list, appendList);
}
inline std::vector<Engine::GameObject*>& GetPooled(Engine::GameObject* templateObject,
                                                   std::vector<Engine::GameObject*>& list) {
    return Manager().GetPooled(templateObject, list, false);
}
inline std::vector<Engine::GameObject*> GetPooled(Engine::GameObject* templateObject) {
    return Manager().GetPooled(templateObject);
}
template <PoolComponent T>
std::vector<T*>& GetSpawned(T* templateComponent, std::vector<T*>& list, bool appendList = false) {
    return Manager().GetSpawned(templateComponent, list, appendList);
}
template <PoolComponent T>
std::vector<T*> GetSpawned(T* templateComponent) {
    return Manager().GetSpawned(templateComponent);
}
template <PoolComponent T>
std::vector<T*>& GetPooled(T* templateComponent, std::vector<T*>& list, bool appendList = false) {
    return Manager().GetPooled(templateComponent, list, appendList);
}
template <PoolComponent T>
std::vector<T*> GetPooled(T* templateComponent) {
    return Manager().GetPooled(templateComponent);
}

// ---- clean-up

inline void CleanUpPooled(Engine::GameObject* templateObject) {
    Manager().CleanUpPooled(templateObject);
}
template <PoolComponent T>
void CleanUpPooled(T* templateComponent) {
    Manager().CleanUpPooled(templateComponent);
}
inline void CleaUpAll(const TemplateRef& templateObject) {
    Manager().CleanUpAll(templateObject);
}
template <PoolComponent T>
void CleaUpAll(T* templateComponent) {
    Manager().CleanUpAll(templateComponent);
}

}  // namespace Tarnwell::Scripts::Utilities::ObjectPoolExtensions

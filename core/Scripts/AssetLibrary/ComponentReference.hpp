#pragma once
// An asset reference to a prefab template whose instantiation answers a
// component of the new instance instead of its game object:
//
//     ComponentReference<GunView> gunRef("0f8fad5bd9cb469fa16570867728950e");
//     auto handle = gunRef.InstantiateAsync(position, rotation);
//     GunView* gun = co_await handle;
//     ...
//     gunRef.ReleaseInstance(handle);   // destroys the instance, releases the handle
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Assets/AssetReference.hpp"
#include "engine/Assets/AssetSystem.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::AssetLibrary {

template <class TComponent>
class ComponentReference : public Engine::Assets::AssetReference {
    static_assert(std::is_base_of_v<Engine::Component, TComponent>,
                  "ComponentReference names a component type");

public:
    using Handle = Engine::Assets::AsyncOperationHandle<TComponent>;

    explicit ComponentReference(std::string guid) : AssetReference(std::move(guid)) {}

    // An instance at a world pose under parent; the handle completes with its
    // TComponent (null when it has none) once the instance is ready.
    Handle InstantiateAsync(Engine::Vector3 position, Engine::Quaternion rotation,
                            Engine::Transform* parent = nullptr) const {
        return ToComponent(
            Engine::Assets::AssetSystem::InstantiateAsync(RuntimeKey(), position, rotation, parent));
    }
    // An instance under parent, keeping the template's local pose (its pose as a
    // world pose with instantiateInWorldSpace).
    Handle InstantiateAsync(Engine::Transform* parent = nullptr, bool instantiateInWorldSpace = false) const {
        return ToComponent(
            Engine::Assets::AssetSystem::InstantiateAsync(RuntimeKey(), parent, instantiateInWorldSpace));
    }

    // Releases the instance of a live result, then the handle itself.
    void ReleaseInstance(const Handle& handle) const {
        if (!handle.IsValid()) return;
        if (TComponent* component = handle.Result()) {
            if (Engine::GameObject* instance = component->GetGameObject())
                Engine::Assets::AssetSystem::ReleaseInstance(instance);
        }
        Engine::Assets::AssetSystem::Release(handle);
    }

private:
    static Handle ToComponent(const Engine::Assets::AsyncOperationHandle<Engine::GameObject>& instantiation) {
        using Engine::Assets::AssetSystem;
        using Engine::Assets::AsyncOperationHandle;
        return AssetSystem::CreateChainOperation<TComponent, Engine::GameObject>(
            instantiation, [](const AsyncOperationHandle<Engine::GameObject>& done) {
                Engine::GameObject* instance = done.Result();
                return AssetSystem::CreateCompletedOperation<TComponent>(
                    instance ? instance->GetComponent<TComponent>() : nullptr);
            });
    }
};

}  // namespace Tarnwell::Scripts::AssetLibrary

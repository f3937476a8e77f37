#pragma once
// A binding source for services that are scene components: a new object that
// survives scene loads, carrying a new T injected by the container. The scene
// owns the component; the container only refers to it.
//
//   container.Bind<MinimizeAppService>()
//       .FromMethod(NewComponentOnNewGameObject<MinimizeAppService>("MinimizeAppService"))
//       .AsSingle().NonLazy();
#include <memory>
#include <string>

#include "engine/DI/DiContainer.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::Utilities {

template <class T>
auto NewComponentOnNewGameObject(std::string objectName) {
    return [objectName = std::move(objectName)](Engine::DI::DiContainer& container) {
        Engine::GameObject* gameObject = Engine::GameObject::Create(objectName);
        Engine::Object::DontDestroyOnLoad(gameObject);
        T* component = gameObject->AddComponent<T>();
        container.Inject(*component);
        return std::shared_ptr<T>(std::shared_ptr<void>(), component);
    };
}

}  // namespace Tarnwell::Scripts::Utilities

#pragma once
// Binds whole class families into a container in one call, by discovery over
// the container's class registry, in registry order. A binding the container
// refuses ends the walk with its error; the classes bound before it stay bound.
// Also finds the current scene's container.
#include "core/Scripts/Utilities/Reflection/ReflectionUtils.hpp"
#include "engine/DI/DiContainer.hpp"

namespace Tarnwell::Scripts::Utilities::ContainerBindingUtils {

// Each discovered class bound as itself, cached, created when the container starts.
void BindAllTypeDriveFrom(Engine::DI::DiContainer& container, Engine::Reflection::TypeId base);
// Each discovered class bound under all its interfaces and itself, cached;
// eager unless nonLazy is false (then made on first injection, or at start
// when it has a start-up call).
void BindInterfacesAndSelfToAllTypeDriveFrom(Engine::DI::DiContainer& container,
                                             Engine::Reflection::TypeId base, bool nonLazy = true);
// Each discovered class bound as itself, cached; eager only with nonLazy.
void BindAllDerivedTypes(Engine::DI::DiContainer& container, Engine::Reflection::TypeId base,
                         bool nonLazy = false, bool sameAssembly = false);
// For each discovered class D, IFactory<D> served by a poolable memory pool of D.
void BindIFactoryForAllDriveTypeFromPool(Engine::DI::DiContainer& container, Engine::Reflection::TypeId base);

// The container of the current scene's context (remembered while it lives,
// searched again after a scene change); null when no scene has one.
Engine::DI::DiContainer* GetCurrentContainer();

template <class T>
void BindAllTypeDriveFrom(Engine::DI::DiContainer& container) {
    BindAllTypeDriveFrom(container, Engine::Reflection::TypeIdOf<T>());
}
template <class T>
void BindInterfacesAndSelfToAllTypeDriveFrom(Engine::DI::DiContainer& container, bool nonLazy = true) {
    BindInterfacesAndSelfToAllTypeDriveFrom(container, Engine::Reflection::TypeIdOf<T>(), nonLazy);
}
template <class T>
void BindAllDerivedTypes(Engine::DI::DiContainer& container, bool nonLazy = false,
                         bool sameAssembly = false) {
    BindAllDerivedTypes(container, Engine::Reflection::TypeIdOf<T>(), nonLazy, sameAssembly);
}
template <class T>
void BindIFactoryForAllDriveTypeFromPool(Engine::DI::DiContainer& container) {
    BindIFactoryForAllDriveTypeFromPool(container, Engine::Reflection::TypeIdOf<T>());
}

}  // namespace Tarnwell::Scripts::Utilities::ContainerBindingUtils

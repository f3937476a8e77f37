/*
 * Walks the registry's concrete classes for a base type and applies one binding form to each as it
 * is reached. The walks share the lazy sequence from ReflectionUtils and differ in the contract
 * they bind and in when instances are made. Nothing is stored here.
 */
#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"

#include "engine/DI/Context.hpp"

namespace Tarnwell::Scripts::Utilities::ContainerBindingUtils {

void BindAllTypeDriveFrom(Engine::DI::DiContainer& container, Engine::Reflection::TypeId base) {
    for (const ReflectionUtils::TypeInfo* type :
         ReflectionUtils::GetAllDerivedTypes(container.Registry(), base))
        container.Bind(type->Id).AsCached().NonLazy();
}

// The flag is handed on to every binding, so one call makes the whole family eager or lazy.
void BindInterfacesAndSelfToAllTypeDriveFrom(Engine::DI::DiContainer& container,
                                             Engine::Reflection::TypeId base, bool nonLazy) {
    for (const ReflectionUtils::TypeInfo* type :
         ReflectionUtils::GetAllDerivedTypes(container.Registry(), base))
        container.BindInterfacesAndSelfTo(type->Id).AsCached().NonLazy(nonLazy);
}

void BindAllDerivedTypes(Engine::DI::DiContainer& container, Engine::Reflection::TypeId base, bool nonLazy,
                         bool sameAssembly) {
    // With sameAssembly set, a subclass that lives in another module than base is skipped and
    // stays unbound.
    for (const ReflectionUtils::TypeInfo* type :
         ReflectionUtils::GetAllDerivedTypes(container.Registry(), base, sameAssembly))
        container.Bind(type->Id).AsCached().NonLazy(nonLazy);
}

Engine::DI::DiContainer* GetCurrentContainer() {
    return Engine::DI::SceneContext::CurrentContainer();
}

void BindIFactoryForAllDriveTypeFromPool(Engine::DI::DiContainer& container,
                                         Engine::Reflection::TypeId base) {
    for (const ReflectionUtils::TypeInfo* type :
         ReflectionUtils::GetAllDerivedTypes(container.Registry(), base))
        container.BindFactoryFromPool(type->Id);
}

}  // namespace Tarnwell::Scripts::Utilities::ContainerBindingUtils

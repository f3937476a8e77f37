#pragma once
// Class attributes of objects and descent from generic base classes, over the
// class registry. The forms without a registry use the application's.
#include "engine/Reflection/TypeRegistry.hpp"

namespace Tarnwell::Scripts::Utilities::TypeExtension {

// The attribute of kind A on the class of `instance` (inheritable ones of its
// base classes included), or null; two of that kind are the invalid-operation
// (ambiguous match) error.
template <class A, class T>
const A* GetCustomAttribute(const Engine::Reflection::TypeRegistry& registry, const T& instance) {
    return registry.GetAttributeOf<A>(instance);
}
template <class A, class T>
const A* GetCustomAttribute(const T& instance) {
    return GetCustomAttribute<A>(Engine::Reflection::TypeRegistry::Default(), instance);
}

// True when `toCheck` or one of its base classes is `baseType` or is built from
// the class template `baseType` (GenericDefinitionId<G>()), whatever the type
// arguments; interfaces are not considered.
inline bool IsSubclassOfRawGeneric(const Engine::Reflection::TypeRegistry& registry,
                                   Engine::Reflection::TypeId toCheck, Engine::Reflection::TypeId baseType) {
    return registry.IsSubclassOfRawGeneric(toCheck, baseType);
}
inline bool IsSubclassOfRawGeneric(Engine::Reflection::TypeId toCheck, Engine::Reflection::TypeId baseType) {
    return IsSubclassOfRawGeneric(Engine::Reflection::TypeRegistry::Default(), toCheck, baseType);
}

}  // namespace Tarnwell::Scripts::Utilities::TypeExtension

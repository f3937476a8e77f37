#pragma once
// Discovery of class families and field copies by name, over the class
// registry. Every list follows the registry's order: libraries in load order,
// then definition order. The forms without a registry use the application's
// (TypeRegistry::Default()).
#include <string_view>
#include <vector>

#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Tarnwell::Scripts::Utilities::ReflectionUtils {

using TypeInfo = Engine::Reflection::TypeInfo;
using TypeRegistry = Engine::Reflection::TypeRegistry;
using TypeSequence = Collections::Sequence<const TypeInfo*>;

// Every concrete class that can stand for `base` (the class itself when
// concrete, its subclasses, the implementers of an interface; never an
// interface or an abstract class); with sameAssembly only those of base's own
// module. Lazy: the registry is read when the sequence is enumerated.
TypeSequence GetAllDerivedTypes(const TypeRegistry& registry, Engine::Reflection::TypeId base,
                                bool sameAssembly = false);

template <class T>
TypeSequence GetAllDerivedTypes(const TypeRegistry& registry, bool sameAssembly = false) {
    return GetAllDerivedTypes(registry, Engine::Reflection::TypeIdOf<T>(), sameAssembly);
}
template <class T>
TypeSequence GetAllDerivedTypes(bool sameAssembly = false) {
    return GetAllDerivedTypes<T>(TypeRegistry::Default(), sameAssembly);
}

// The same test over the classes of T's own module only.
template <class T>
TypeSequence GetAllDriveType(const TypeRegistry& registry) {
    return GetAllDerivedTypes<T>(registry, true);
}
template <class T>
TypeSequence GetAllDriveType() {
    return GetAllDriveType<T>(TypeRegistry::Default());
}

// Every class (and interface) one module registered, in definition order.
std::vector<const TypeInfo*> GetTypesSafely(const TypeRegistry& registry, std::string_view assembly);

// Copies each field of `from` into the first field of `to` with that name whose
// type can hold it; unmatched fields of `to` keep their values. Shallow: shared
// objects (observable values inside records) are shared afterwards.
template <class F, class T>
void CopyTo(const TypeRegistry& registry, const F& from, T& to) {
    registry.CopyTo(from, to);
}
template <class F, class T>
void CopyTo(const F& from, T& to) {
    CopyTo(TypeRegistry::Default(), from, to);
}

}  // namespace Tarnwell::Scripts::Utilities::ReflectionUtils

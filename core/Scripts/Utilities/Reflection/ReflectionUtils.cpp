/*
 * Turns registry queries into either a lazy sequence or a finished list. GetAllDerivedTypes only
 * stores its arguments, and the coroutine queries the registry once enumeration begins.
 */
#include "core/Scripts/Utilities/Reflection/ReflectionUtils.hpp"

namespace Tarnwell::Scripts::Utilities::ReflectionUtils {
namespace {

Collections::Generator<const TypeInfo*> DerivedTypes(const TypeRegistry* registry,
                                                     Engine::Reflection::TypeId base, bool sameAssembly) {
    for (const TypeInfo* type : registry->DerivedTypes(base, sameAssembly)) co_yield type;
}

}  // namespace

TypeSequence GetAllDerivedTypes(const TypeRegistry& registry, Engine::Reflection::TypeId base,
                                bool sameAssembly) {
    // The lambda captures this pointer and the other arguments by value because it outlives the
    // call; the registry itself must outlive the sequence.
    const TypeRegistry* source = &registry;
    return TypeSequence::Lazy(
        [source, base, sameAssembly] { return DerivedTypes(source, base, sameAssembly); });
}

std::vector<const TypeInfo*> GetTypesSafely(const TypeRegistry& registry, std::string_view assembly) {
    std::vector<const TypeInfo*> types;
    // Runs at once, and a module name without a match gives an empty list.
    for (const TypeInfo* type : registry.Types())
        if (type->Module == assembly) types.push_back(type);
    return types;
}

}  // namespace Tarnwell::Scripts::Utilities::ReflectionUtils

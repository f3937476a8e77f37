#pragma once
// Type identities. A type is named by `std::type_index`; hot lookups (the
// container's contracts, the signal bus's declarations) index tables by a small
// dense number interned once per type.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Engine::Reflection {

using TypeId = std::type_index;

template <class T>
TypeId TypeIdOf() {
    return TypeId(typeid(T));
}

// The id that stands for "no type" (an absent consumer, an unset object type).
inline TypeId NoType() {
    return TypeId(typeid(void));
}

class TypeSlots {
public:
    // Interns the type on first use; thread-safe.
    static std::uint32_t Of(TypeId type);

    template <class T>
    static std::uint32_t Of() {
        static const std::uint32_t slot = Of(TypeIdOf<T>());
        return slot;
    }
};

// A compiler-made name for error messages only. Keys, stored texts and every
// name a player or a file can see come from the class registry instead.
std::string DiagnosticTypeName(TypeId type);

// Identity of a class template ("generic definition"): one tag type per template.
template <template <class...> class G>
struct GenericTag {};

template <template <class...> class G>
TypeId GenericDefinitionId() {
    return TypeIdOf<GenericTag<G>>();
}

// Address of the whole object a pointer is part of (its most-derived object),
// so that objects seen through different bases compare equal.
template <class T>
const void* MostDerivedAddress(const T* object) {
    if (object == nullptr) return nullptr;
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(object);
    else
        return static_cast<const void*>(object);
}

// Run-time class of an object: the dynamic type for polymorphic classes.
template <class T>
TypeId DynamicTypeOf(const T& object) {
    return TypeId(typeid(object));
}

}  // namespace Engine::Reflection

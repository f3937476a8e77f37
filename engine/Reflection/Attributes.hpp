#pragma once
// Attributes: plain structs attached to a class or a member at registration.
//
// An attribute struct may declare
//   static constexpr bool Inherited = false;   // seen only on the declaring class
//                                              // (default: inherited by subclasses)
//   using AttributeBase = OtherAttribute;      // it is a kind of OtherAttribute, so
//                                              // a lookup for OtherAttribute finds it
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Reflection/TypeId.hpp"

namespace Engine::Reflection {

class AttributeEntry {
public:
    TypeId Type() const { return type_; }
    bool Inherited() const { return inherited_; }

    // The attribute seen as type `type` (its own type or one of its attribute
    // bases), or null.
    const void* As(TypeId type) const {
        for (const auto& [id, address] : views_)
            if (id == type) return address;
        return nullptr;
    }
    template <class A>
    const A* As() const {
        return static_cast<const A*>(As(TypeIdOf<A>()));
    }

    template <class A>
    static AttributeEntry Make(A value);

private:
    AttributeEntry(TypeId type, bool inherited) : type_(type), inherited_(inherited) {}

    TypeId type_;
    bool inherited_;
    std::shared_ptr<const void> value_;
    std::vector<std::pair<TypeId, const void*>> views_;
};

namespace Detail {

template <class A>
constexpr bool AttributeInherited() {
    if constexpr (requires { A::Inherited; })
        return static_cast<bool>(A::Inherited);
    else
        return true;
}

template <class A>
void AddAttributeViews(const A* value, std::vector<std::pair<TypeId, const void*>>& views) {
    views.emplace_back(TypeIdOf<A>(), static_cast<const void*>(value));
    if constexpr (requires { typename A::AttributeBase; }) {
        using B = typename A::AttributeBase;
        if constexpr (!std::is_same_v<B, A> && std::is_base_of_v<B, A>)
            AddAttributeViews<B>(static_cast<const B*>(value), views);
    }
}

}  // namespace Detail

template <class A>
AttributeEntry AttributeEntry::Make(A value) {
    static_assert(std::is_class_v<A>, "an attribute is a plain struct");
    AttributeEntry entry(TypeIdOf<A>(), Detail::AttributeInherited<A>());
    auto stored = std::make_shared<const A>(std::move(value));
    Detail::AddAttributeViews<A>(stored.get(), entry.views_);
    entry.value_ = std::move(stored);
    return entry;
}

// The one attribute of a kind in a list, or null; two are the ambiguity error.
const void* FindSingleAttribute(const std::vector<AttributeEntry>& attributes, TypeId type);

}  // namespace Engine::Reflection

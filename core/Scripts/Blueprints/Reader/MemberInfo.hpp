#pragma once
// The readers' view of one member of a record or table class: its name and
// type, its value's structure, and access to it on an object of the class the
// member list was made for (inherited members included).
#include <any>
#include <memory>
#include <string>

#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Reflection/ValueType.hpp"

namespace Blueprints {

class MemberInfo {
public:
    explicit MemberInfo(Engine::Reflection::MemberRef member);

    const std::string& MemberName() const { return member_->Name(); }
    Engine::Reflection::TypeId MemberType() const { return member_->Type(); }
    // The structure of the member's type (every field-list member type is noted).
    const Engine::Reflection::ValueType& ValueShape() const { return *shape_; }

    std::any GetValue(const void* object) const { return member_.Get(object); }
    void SetValue(void* object, const std::any& value) const { member_.Set(object, value); }
    bool CanSet() const { return member_->CanSet(); }
    // A data member (fields, and data members counted as properties).
    bool HasStorage() const { return member_->HasStorage(); }
    template <class A>
    bool IsDefined() const {
        return member_->GetAttribute<A>() != nullptr;
    }

    // The member's storage on the object; null for accessor properties.
    void* Storage(void* object) const { return HasStorage() ? member_.Address(object) : nullptr; }
    // The storage of a member known to have it (HasStorage).
    void* FieldStorage(void* object) const { return member_.Address(object); }
    // A field of the class itself, at the same offset in every object of it.
    bool FixedOffset() const { return HasStorage() && member_.OnObjectItself(); }
    const void* Storage(const void* object) const { return Storage(const_cast<void*>(object)); }
    // Shared-pointer members: the held object, and setting it.
    std::shared_ptr<void> GetShared(const void* object) const {
        return member_->GetShared(member_.Declaring(object));
    }
    void SetShared(void* object, std::shared_ptr<void> pointee) const {
        member_->SetShared(member_.Declaring(object), std::move(pointee));
    }

private:
    Engine::Reflection::MemberRef member_;
    const Engine::Reflection::ValueType* shape_;
};

}  // namespace Blueprints

#pragma once
// Field lists: the members of a record, row, event or component data, declared
// once, in declaration order. JSON, CSV columns, field copies and analytics
// parameters all read this one list.
//
//   struct LevelData {
//       int Level = 1;
//       std::string Name;
//       int Stars() const;
//       void SetStars(int value);
//
//       TAPPEL_FIELDS(LevelData,
//           TAPPEL_FIELD(Level),
//           TAPPEL_FIELD(Name, Engine::Reflection::ReadOnly, HintAttribute{"shown"}),
//           TAPPEL_PROPERTY(Stars))   // Stars() / SetStars(v)
//   };
//
// Extra arguments of a member are flags (ReadOnly, NeverWritten,
// ConstructorBound, AsProperty) and attribute structs. TAPPEL_GETTER(Name)
// declares a property with a getter only; TAPPEL_PROPERTY_AS(Name, getter,
// setter) names the accessors. The macro keeps the access of the section it is
// written in; private members may be listed. Each member also carries its
// value shape (ValueShape.hpp), which the JSON mapping reads, so the types the
// members hold (pointees and elements included) must be complete where the
// class is defined.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Reflection/Attributes.hpp"
#include "engine/Reflection/TypeId.hpp"
#include "engine/Reflection/ValueShape.hpp"
#include "engine/Reflection/ValueType.hpp"

namespace Engine::Reflection {

enum class MemberKind { Field, Property };

enum class MemberFlags : unsigned {
    None = 0,
    ReadOnly = 1,          // written to texts, skipped when read back
    NeverWritten = 2,      // not written to texts (links to tables)
    ConstructorBound = 4,  // restored through the constructor
    AsProperty = 8,        // a data member that counts as a property
};
constexpr MemberFlags operator|(MemberFlags a, MemberFlags b) {
    return static_cast<MemberFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(MemberFlags set, MemberFlags flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}
inline constexpr MemberFlags ReadOnly = MemberFlags::ReadOnly;
inline constexpr MemberFlags NeverWritten = MemberFlags::NeverWritten;
inline constexpr MemberFlags ConstructorBound = MemberFlags::ConstructorBound;
inline constexpr MemberFlags AsProperty = MemberFlags::AsProperty;

// One member of a class. Every access takes the address of an object of the
// declaring class.
class MemberInfo {
public:
    virtual ~MemberInfo() = default;

    const std::string& Name() const { return name_; }
    TypeId Type() const { return type_; }
    TypeId DeclaringType() const { return declaringType_; }
    MemberKind Kind() const { return kind_; }
    MemberFlags Flags() const { return flags_; }
    bool Has(MemberFlags flag) const { return HasFlag(flags_, flag); }
    // For `std::shared_ptr<U>` and `U*` members: U.
    std::optional<TypeId> PointeeType() const { return pointee_; }

    const std::vector<AttributeEntry>& Attributes() const { return attributes_; }
    // The member's attribute of that kind, or null; two are an error.
    template <class A>
    const A* GetAttribute() const {
        return static_cast<const A*>(FindSingleAttribute(attributes_, TypeIdOf<A>()));
    }

    // Data members have storage; accessor properties do not.
    virtual bool HasStorage() const = 0;
    // `std::shared_ptr<U>` members (or properties).
    virtual bool HoldsShared() const = 0;
    // What kind of value it holds, with type-erased access (ValueShape.hpp).
    virtual const ValueShape& Shape() const = 0;

    // The member's storage; null for accessor properties.
    virtual void* Address(void* object) const = 0;
    const void* Address(const void* object) const { return Address(const_cast<void*>(object)); }

    // A copy of the value, as the member's own type.
    virtual std::any Get(const void* object) const = 0;
    virtual bool CanSet() const = 0;
    // Sets from a value of the member's own type; a wrong type is the
    // invalid-cast error, a getter-only property the not-supported error.
    virtual void Set(void* object, const std::any& value) const = 0;
    // Assigns the same member of another object of the same member type.
    virtual void CopyValue(void* toObject, const void* fromObject) const = 0;

    // Shared-pointer members: the held object as a pointer to the pointee type.
    virtual std::shared_ptr<void> GetShared(const void* object) const;
    virtual void SetShared(void* object, std::shared_ptr<void> pointee) const;

protected:
    MemberInfo(std::string name, TypeId type, TypeId declaringType, MemberKind kind, MemberFlags flags,
               std::optional<TypeId> pointee, std::vector<AttributeEntry> attributes)
        : name_(std::move(name)),
          type_(type),
          declaringType_(declaringType),
          kind_(kind),
          flags_(flags),
          pointee_(pointee),
          attributes_(std::move(attributes)) {}

private:
    std::string name_;
    TypeId type_;
    TypeId declaringType_;
    MemberKind kind_;
    MemberFlags flags_;
    std::optional<TypeId> pointee_;
    std::vector<AttributeEntry> attributes_;
};

// The members a class declares itself, in declaration order.
class FieldList {
public:
    template <class... Members>
    explicit FieldList(TypeId owner, Members&&... members) : owner_(owner) {
        (members_.push_back(std::forward<Members>(members)), ...);
    }

    TypeId Owner() const { return owner_; }
    const std::vector<std::unique_ptr<MemberInfo>>& Members() const { return members_; }
    const MemberInfo* Find(std::string_view name) const {
        for (const auto& member : members_)
            if (member->Name() == name) return member.get();
        return nullptr;
    }

private:
    TypeId owner_;
    std::vector<std::unique_ptr<MemberInfo>> members_;
};

namespace Detail {

template <class V>
struct PointeeOf {
    static std::optional<TypeId> Get() { return std::nullopt; }
};
template <class U>
struct PointeeOf<std::shared_ptr<U>> {
    static std::optional<TypeId> Get() { return TypeIdOf<std::remove_cv_t<U>>(); }
};
template <class U>
struct PointeeOf<U*> {
    static std::optional<TypeId> Get() { return TypeIdOf<std::remove_cv_t<U>>(); }
};

template <class V>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

struct MemberOptions {
    MemberFlags Flags = MemberFlags::None;
    std::vector<AttributeEntry> Attributes;
};

inline void AddOption(MemberOptions& options, MemberFlags flags) {
    options.Flags = options.Flags | flags;
}
template <class A>
void AddOption(MemberOptions& options, A attribute) {
    options.Attributes.push_back(AttributeEntry::Make(std::move(attribute)));
}

template <class... Options>
MemberOptions CollectOptions(Options&&... options) {
    MemberOptions collected;
    (AddOption(collected, std::forward<Options>(options)), ...);
    return collected;
}

template <class V>
std::shared_ptr<void> SharedOf(const V& value) {
    if constexpr (IsSharedPtr<V>::value)
        return std::const_pointer_cast<std::remove_cv_t<typename V::element_type>>(value);
    else
        return nullptr;
}

template <class V>
void AssignShared(V& target, std::shared_ptr<void> pointee) {
    if constexpr (IsSharedPtr<V>::value) {
        target = std::static_pointer_cast<typename V::element_type>(std::move(pointee));
    } else {
        (void)target;
        (void)pointee;
        throw NotSupportedException("The member does not hold a shared object.");
    }
}

template <class C, class V>
class FieldMember final : public MemberInfo {
public:
    FieldMember(std::string name, V C::*member, MemberOptions options)
        : MemberInfo(
              std::move(name), TypeIdOf<V>(), TypeIdOf<C>(),
              HasFlag(options.Flags, MemberFlags::AsProperty) ? MemberKind::Property : MemberKind::Field,
              options.Flags, PointeeOf<V>::Get(), std::move(options.Attributes)),
          member_(member) {}

    bool HasStorage() const override { return true; }
    bool HoldsShared() const override { return IsSharedPtr<V>::value; }
    const ValueShape& Shape() const override { return ShapeOf<V>(); }
    void* Address(void* object) const override { return &(static_cast<C*>(object)->*member_); }
    std::any Get(const void* object) const override {
        if constexpr (std::is_copy_constructible_v<V>)
            return static_cast<const C*>(object)->*member_;
        else
            throw NotSupportedException("The member cannot be copied.");
    }
    bool CanSet() const override { return std::is_copy_assignable_v<V>; }
    void Set(void* object, const std::any& value) const override {
        const V* typed = std::any_cast<V>(&value);
        if (typed == nullptr) throw InvalidCastException();
        if constexpr (std::is_copy_assignable_v<V>)
            static_cast<C*>(object)->*member_ = *typed;
        else
            throw NotSupportedException("The member cannot be assigned.");
    }
    void CopyValue(void* toObject, const void* fromObject) const override {
        if constexpr (std::is_copy_assignable_v<V>)
            static_cast<C*>(toObject)->*member_ = static_cast<const C*>(fromObject)->*member_;
        else
            throw NotSupportedException("The member cannot be assigned.");
    }
    std::shared_ptr<void> GetShared(const void* object) const override {
        return SharedOf(static_cast<const C*>(object)->*member_);
    }
    void SetShared(void* object, std::shared_ptr<void> pointee) const override {
        AssignShared(static_cast<C*>(object)->*member_, std::move(pointee));
    }

private:
    V C::*member_;
};

template <class C, class G, class S>
class PropertyMember final : public MemberInfo {
public:
    using Value = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;

    PropertyMember(std::string name, G getter, S setter, MemberOptions options)
        : MemberInfo(std::move(name), TypeIdOf<Value>(), TypeIdOf<C>(), MemberKind::Property, options.Flags,
                     PointeeOf<Value>::Get(), std::move(options.Attributes)),
          getter_(getter),
          setter_(setter) {}

    bool HasStorage() const override { return false; }
    bool HoldsShared() const override { return IsSharedPtr<Value>::value; }
    const ValueShape& Shape() const override { return ShapeOf<Value>(); }
    void* Address(void*) const override { return nullptr; }
    std::any Get(const void* object) const override {
        return Value(std::invoke(getter_, *static_cast<const C*>(object)));
    }
    bool CanSet() const override {
        if constexpr (std::is_null_pointer_v<S>)
            return false;
        else
            return setter_ != nullptr;
    }
    void Set(void* object, const std::any& value) const override {
        const Value* typed = std::any_cast<Value>(&value);
        if (typed == nullptr) throw InvalidCastException();
        Write(object, *typed);
    }
    void CopyValue(void* toObject, const void* fromObject) const override {
        Write(toObject, Value(std::invoke(getter_, *static_cast<const C*>(fromObject))));
    }
    std::shared_ptr<void> GetShared(const void* object) const override {
        return SharedOf(Value(std::invoke(getter_, *static_cast<const C*>(object))));
    }
    void SetShared(void* object, std::shared_ptr<void> pointee) const override {
        if constexpr (IsSharedPtr<Value>::value) {
            Value value;
            AssignShared(value, std::move(pointee));
            Write(object, value);
        } else {
            MemberInfo::SetShared(object, std::move(pointee));
        }
    }

private:
    void Write(void* object, const Value& value) const {
        if constexpr (std::is_null_pointer_v<S>) {
            (void)object;
            (void)value;
            throw NotSupportedException("The property has no setter.");
        } else {
            std::invoke(setter_, *static_cast<C*>(object), value);
        }
    }

    G getter_;
    S setter_;
};

}  // namespace Detail

template <class C, class Owner, class V, class... Options>
std::unique_ptr<MemberInfo> MakeField(std::string name, V Owner::*member, Options&&... options) {
    static_assert(std::is_base_of_v<Owner, C>, "the member belongs to another class");
    ValueTypes::Note<V>();  // so code that meets the member by type id can take its value apart
    return std::make_unique<Detail::FieldMember<C, V>>(
        std::move(name), static_cast<V C::*>(member),
        Detail::CollectOptions(std::forward<Options>(options)...));
}

template <class C, class G, class S, class... Options>
std::unique_ptr<MemberInfo> MakeProperty(std::string name, G getter, S setter, Options&&... options) {
    ValueTypes::Note<typename Detail::PropertyMember<C, G, S>::Value>();
    return std::make_unique<Detail::PropertyMember<C, G, S>>(
        std::move(name), getter, setter, Detail::CollectOptions(std::forward<Options>(options)...));
}

}  // namespace Engine::Reflection

#define TAPPEL_FIELDS(Class, ...)                                                                  \
    friend struct ::Engine::Reflection::FieldAccess;                                               \
    using TappelFieldsOwner = Class;                                                               \
    static const ::Engine::Reflection::FieldList& TappelFieldList() {                              \
        using Self = Class;                                                                        \
        static const ::Engine::Reflection::FieldList fields{::Engine::Reflection::TypeIdOf<Self>() \
                                                                __VA_OPT__(, ) __VA_ARGS__};       \
        return fields;                                                                             \
    }

#define TAPPEL_FIELD(name, ...) \
    ::Engine::Reflection::MakeField<Self>(#name, &Self::name __VA_OPT__(, ) __VA_ARGS__)

#define TAPPEL_PROPERTY(name, ...) \
    ::Engine::Reflection::MakeProperty<Self>(#name, &Self::name, &Self::Set##name __VA_OPT__(, ) __VA_ARGS__)

#define TAPPEL_PROPERTY_AS(name, getter, setter, ...) \
    ::Engine::Reflection::MakeProperty<Self>(#name, getter, setter __VA_OPT__(, ) __VA_ARGS__)

#define TAPPEL_GETTER(name, ...) \
    ::Engine::Reflection::MakeProperty<Self>(#name, &Self::name, nullptr __VA_OPT__(, ) __VA_ARGS__)

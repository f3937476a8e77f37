#pragma once
// Value shapes: what kind of value a member holds (a number, a text, a date, a
// list, a map, a nested record...) with type-erased access to it, so that the
// texts made from field lists (JSON) can walk any member without knowing its
// C++ type. `ShapeOf<V>()` is made once per type, on first use.
//
// Supported: bool; integers; float; double; enums (flag sets too); std::string;
// std::type_index (a class, named through the registry); Engine::DateTime and
// Engine::TimeSpan; std::optional; std::shared_ptr; Rx::ReactiveProperty;
// std::vector; Engine::OrderedMap and std::map with text, integer or enum
// keys; Engine::Array2D; std::variant (written only); std::monostate (null);
// and records: classes with a field list (TAPPEL_FIELDS, their own or
// inherited). Any other type has the Unsupported kind.
#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Core/Array2D.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Engine {
class DateTime;
class TimeSpan;
}  // namespace Engine

namespace Engine::Rx {
template <class T>
class ReactiveProperty;
}

namespace Engine::Reflection {

class FieldList;

// A non-owning reference to a callable, for callbacks that run inside the call.
template <class Signature>
class FunctionRef;
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
        FunctionRef(F&& function)  // NOLINT: converts like a function argument
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(function)))),
          call_([](void* object, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    R (*call_)(void*, Args...);
};

enum class ValueKind : std::uint8_t {
    Unsupported,
    Null,  // std::monostate: always absent
    Bool,
    Integer,
    Float,
    Double,
    String,
    Enum,
    DateTime,
    TimeSpan,
    Type,  // std::type_index
    Optional,
    Shared,
    Observable,
    List,
    Map,
    Grid,
    Variant,
    Record,
};

struct ValueShape {
    ValueKind Kind = ValueKind::Unsupported;
    TypeId Type = NoType();
    std::uint8_t Bytes = 0;  // Integer, Enum: storage width
    bool Signed = false;     // Integer, Enum
    bool Flags = false;      // Enum: a flag set
    // Optional and Observable: the value; Shared: the pointee's declared type;
    // List, Grid: the element; Map: the value.
    const ValueShape& (*Element)() = nullptr;
    const ValueShape& (*Key)() = nullptr;  // Map

    // The value held by a std::any of this type (what accessor properties
    // answer), or null; null for types std::any cannot hold.
    void* (*InAny)(std::any&) = nullptr;
    // Sets the value to its type's zero value (0, false, "", the zero date, an
    // empty container or pointer, a fresh object); null when impossible.
    void (*Reset)(void*) = nullptr;

    // Integer and Enum (the underlying number). From* answer false when the
    // number does not fit.
    std::int64_t (*ToSigned)(const void*) = nullptr;
    std::uint64_t (*ToUnsigned)(const void*) = nullptr;
    bool (*FromSigned)(void*, std::int64_t) = nullptr;
    bool (*FromUnsigned)(void*, std::uint64_t) = nullptr;
    // Enums that declare their names (TAPPEL_ENUM): the value's text form (its
    // name, its flag names, else its number), and the value of such a text.
    std::string (*EnumName)(const void*) = nullptr;
    bool (*EnumFromName)(void*, std::string_view) = nullptr;

    // Optional.
    bool (*HasValue)(const void*) = nullptr;
    void* (*ValueOf)(void*) = nullptr;       // the held value
    void* (*EmplaceValue)(void*) = nullptr;  // puts a default value in; null when impossible

    // Shared.
    void* (*Pointee)(const void*) = nullptr;        // as the declared type; null when empty
    TypeId (*PointeeType)(const void*) = nullptr;   // its run-time class
    void* (*PointeeObject)(const void*) = nullptr;  // the whole object
    bool (*MakePointee)(void*) = nullptr;           // a new default pointee; false when impossible
    void (*AssignPointee)(void*, std::shared_ptr<void>) = nullptr;  // from a pointer to the declared type

    // Observable: the current value; fill a copy of it, then set it.
    const void* (*Observed)(const void*) = nullptr;
    void (*UpdateObserved)(void*, FunctionRef<void(void*)>) = nullptr;
    // Sets the first observable's value to the second's (same type), telling
    // the first one's subscribers when it changes.
    void (*AssignObserved)(void*, const void*) = nullptr;

    // List, Map and Grid.
    std::size_t (*Count)(const void*) = nullptr;
    void (*ForEach)(const void*, FunctionRef<void(const void*)>) = nullptr;
    // Appends a default element filled by the callback; false when impossible.
    bool (*Append)(void*, FunctionRef<void(void*)>) = nullptr;
    void (*ForEachEntry)(const void*, FunctionRef<void(const void*, const void*)>) = nullptr;
    // Map: a key and a fresh value, each filled by its callback, then set-or-add.
    bool (*Insert)(void*, FunctionRef<void(void*)>, FunctionRef<void(void*)>) = nullptr;
    int (*Columns)(const void*) = nullptr;
    int (*Rows)(const void*) = nullptr;
    void* (*Cell)(void*, int column, int row) = nullptr;
    bool (*Resize)(void*, int columns, int rows) = nullptr;

    // Variant.
    std::size_t (*Index)(const void*) = nullptr;
    const void* (*Alternative)(const void*) = nullptr;
    const ValueShape& (*AlternativeShape)(std::size_t) = nullptr;

    // Record: the nearest field list (its own or a base's) and the adjustment
    // to the class that declares it (null for the class itself).
    const FieldList* (*Fields)() = nullptr;
    void* (*ToFieldsOwner)(void*) = nullptr;
    std::shared_ptr<void> (*New)() = nullptr;  // a default object; null when it cannot be made
    void (*BeforeWrite)(void*) = nullptr;      // OnBeforeSerialize()
    void (*AfterRead)(void*) = nullptr;        // OnAfterDeserialize()
    TypeId (*DynamicType)(const void*) = nullptr;

    bool Is(ValueKind kind) const { return Kind == kind; }
};

template <class V>
const ValueShape& ShapeOf();

// Made in ValueShape.cpp, where these types are complete.
template <>
const ValueShape& ShapeOf<DateTime>();
template <>
const ValueShape& ShapeOf<TimeSpan>();

// Reads what a class declares about itself: its field list (TAPPEL_FIELDS),
// its default construction and its serialisation hooks. TAPPEL_FIELDS
// befriends it, so all of these may be private.
struct FieldAccess {
    // The field list the class declares itself (not one it inherits).
    template <class T>
    static const FieldList* Of() {
        if constexpr (requires { T::TappelFieldList(); }) {
            const auto& list = T::TappelFieldList();
            return list.Owner() == TypeIdOf<T>() ? &list : nullptr;
        } else {
            return nullptr;
        }
    }

    template <class T>
    static constexpr bool HasFields() {
        return requires {
            T::TappelFieldList();
        };
    }

    // Its own field list or the nearest base's.
    template <class T>
    static const FieldList* Nearest() {
        if constexpr (requires { T::TappelFieldList(); })
            return &T::TappelFieldList();
        else
            return nullptr;
    }

    template <class T>
    static void* ToFieldsOwner(void* object) {
        using Owner = typename T::TappelFieldsOwner;
        return static_cast<void*>(static_cast<Owner*>(static_cast<T*>(object)));
    }
    template <class T>
    static constexpr bool FieldsOwnedByBase() {
        if constexpr (requires { typename T::TappelFieldsOwner; })
            return !std::is_same_v<typename T::TappelFieldsOwner, T>;
        else
            return false;
    }

    template <class T>
    static constexpr bool CanMake() {
        if constexpr (std::is_abstract_v<T>)
            return false;
        else
            return requires {
                T();
            };
    }
    template <class T>
    static T Make() {
        return T();
    }
    template <class T>
    static std::shared_ptr<T> MakeShared() {
        return std::shared_ptr<T>(new T());
    }

    template <class T>
    static constexpr bool HasBeforeWrite() {
        return requires(T & object) {
            object.OnBeforeSerialize();
        };
    }
    template <class T>
    static constexpr bool HasAfterRead() {
        return requires(T & object) {
            object.OnAfterDeserialize();
        };
    }
    template <class T>
    static void BeforeWrite(void* object) {
        static_cast<T*>(object)->OnBeforeSerialize();
    }
    template <class T>
    static void AfterRead(void* object) {
        static_cast<T*>(object)->OnAfterDeserialize();
    }
};

namespace Detail {

// The element can be created by the shapes (default construction, public or
// through FieldAccess), and moved into a container.
template <class V>
constexpr bool Makeable() {
    return FieldAccess::CanMake<V>() && std::is_move_constructible_v<V>;
}

template <class V>
V MakeValue() {
    return FieldAccess::Make<V>();
}

template <class V>
void ResetValue(void* value) {
    *static_cast<V*>(value) = MakeValue<V>();
}

template <class V>
constexpr auto ResetFor() -> void (*)(void*) {
    if constexpr (Makeable<V>() && std::is_move_assignable_v<V>)
        return &ResetValue<V>;
    else
        return nullptr;
}

template <class V>
constexpr auto InAnyFor() -> void* (*)(std::any&) {
    if constexpr (std::is_copy_constructible_v<V>)
        return [](std::any& held) -> void* { return std::any_cast<V>(&held); };
    else
        return nullptr;
}

template <class I>
bool FitsSigned(std::int64_t value) {
    if constexpr (std::is_signed_v<I>)
        return value >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
               value <= static_cast<std::int64_t>(std::numeric_limits<I>::max());
    else
        return value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<I>::max();
}

template <class I>
bool FitsUnsigned(std::uint64_t value) {
    return value <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
}

// Integer access for V stored as the integer type I (V is I or an enum over I).
template <class V, class I>
void IntegerOps(ValueShape& shape) {
    shape.Bytes = static_cast<std::uint8_t>(sizeof(I));
    shape.Signed = std::is_signed_v<I>;
    shape.ToSigned = [](const void* value) {
        return static_cast<std::int64_t>(static_cast<I>(*static_cast<const V*>(value)));
    };
    shape.ToUnsigned = [](const void* value) {
        return static_cast<std::uint64_t>(static_cast<I>(*static_cast<const V*>(value)));
    };
    shape.FromSigned = [](void* value, std::int64_t number) {
        if (!FitsSigned<I>(number)) return false;
        *static_cast<V*>(value) = static_cast<V>(static_cast<I>(number));
        return true;
    };
    shape.FromUnsigned = [](void* value, std::uint64_t number) {
        if (!FitsUnsigned<I>(number)) return false;
        *static_cast<V*>(value) = static_cast<V>(static_cast<I>(number));
        return true;
    };
}

template <class V>
ValueShape RecordShape() {
    ValueShape shape;
    shape.Kind = ValueKind::Record;
    shape.Type = TypeIdOf<V>();
    shape.Reset = ResetFor<V>();
    shape.Fields = &FieldAccess::Nearest<V>;
    if constexpr (FieldAccess::FieldsOwnedByBase<V>()) shape.ToFieldsOwner = &FieldAccess::ToFieldsOwner<V>;
    if constexpr (FieldAccess::CanMake<V>())
        shape.New = [] { return std::static_pointer_cast<void>(FieldAccess::MakeShared<V>()); };
    if constexpr (FieldAccess::HasBeforeWrite<V>()) shape.BeforeWrite = &FieldAccess::BeforeWrite<V>;
    if constexpr (FieldAccess::HasAfterRead<V>()) shape.AfterRead = &FieldAccess::AfterRead<V>;
    shape.DynamicType = [](const void* object) { return DynamicTypeOf(*static_cast<const V*>(object)); };
    return shape;
}

template <class V>
struct ShapeTraits {
    static ValueShape Make() {
        ValueShape shape;
        shape.Type = TypeIdOf<V>();
        if constexpr (std::is_same_v<V, bool>) {
            shape.Kind = ValueKind::Bool;
            shape.Reset = &ResetValue<V>;
        } else if constexpr (std::is_integral_v<V>) {
            shape.Kind = ValueKind::Integer;
            shape.Reset = &ResetValue<V>;
            IntegerOps<V, V>(shape);
        } else if constexpr (std::is_same_v<V, float>) {
            shape.Kind = ValueKind::Float;
            shape.Reset = &ResetValue<V>;
        } else if constexpr (std::is_same_v<V, double>) {
            shape.Kind = ValueKind::Double;
            shape.Reset = &ResetValue<V>;
        } else if constexpr (std::is_enum_v<V>) {
            shape.Kind = ValueKind::Enum;
            shape.Reset = &ResetValue<V>;
            IntegerOps<V, std::underlying_type_t<V>>(shape);
            if constexpr (DeclaredEnum<V>) {
                shape.Flags = EnumInfo<V>::IsFlags();
                shape.EnumName = [](const void* value) {
                    return EnumInfo<V>::ToString(*static_cast<const V*>(value));
                };
                shape.EnumFromName = [](void* value, std::string_view text) {
                    const auto parsed = EnumInfo<V>::TryParse(text);
                    if (!parsed) return false;
                    *static_cast<V*>(value) = *parsed;
                    return true;
                };
            }
        } else if constexpr (std::is_same_v<V, std::string>) {
            shape.Kind = ValueKind::String;
            shape.Reset = &ResetValue<V>;
        } else if constexpr (std::is_same_v<V, std::type_index>) {
            shape.Kind = ValueKind::Type;
            shape.Reset = [](void* value) { *static_cast<V*>(value) = NoType(); };
        } else if constexpr (std::is_same_v<V, std::monostate>) {
            shape.Kind = ValueKind::Null;
            shape.Reset = [](void*) {};
        } else if constexpr (FieldAccess::HasFields<V>()) {
            return RecordShape<V>();
        }
        return shape;
    }
};

template <class T>
struct ShapeTraits<std::optional<T>> {
    using V = std::optional<T>;
    static ValueShape Make() {
        ValueShape shape;
        shape.Kind = ValueKind::Optional;
        shape.Type = TypeIdOf<V>();
        shape.Element = &ShapeOf<T>;
        shape.Reset = [](void* value) { static_cast<V*>(value)->reset(); };
        shape.HasValue = [](const void* value) { return static_cast<const V*>(value)->has_value(); };
        shape.ValueOf = [](void* value) -> void* { return &**static_cast<V*>(value); };
        if constexpr (Makeable<T>())
            shape.EmplaceValue = [](void* value) -> void* {
                return &static_cast<V*>(value)->emplace(MakeValue<T>());
            };
        return shape;
    }
};

template <class U>
struct ShapeTraits<std::shared_ptr<U>> {
    using V = std::shared_ptr<U>;
    using P = std::remove_cv_t<U>;
    static ValueShape Make() {
        ValueShape shape;
        shape.Kind = ValueKind::Shared;
        shape.Type = TypeIdOf<V>();
        shape.Element = &ShapeOf<P>;
        shape.Reset = [](void* value) { static_cast<V*>(value)->reset(); };
        shape.Pointee = [](const void* value) -> void* {
            return const_cast<P*>(static_cast<const V*>(value)->get());
        };
        shape.PointeeType = [](const void* value) {
            const U* pointee = static_cast<const V*>(value)->get();
            return pointee ? DynamicTypeOf(*pointee) : TypeIdOf<P>();
        };
        shape.PointeeObject = [](const void* value) -> void* {
            return const_cast<void*>(MostDerivedAddress(static_cast<const V*>(value)->get()));
        };
        if constexpr (FieldAccess::CanMake<P>())
            shape.MakePointee = [](void* value) {
                *static_cast<V*>(value) = FieldAccess::MakeShared<P>();
                return true;
            };
        shape.AssignPointee = [](void* value, std::shared_ptr<void> pointee) {
            *static_cast<V*>(value) = std::static_pointer_cast<P>(std::move(pointee));
        };
        return shape;
    }
};

template <class T>
struct ShapeTraits<Rx::ReactiveProperty<T>> {
    using V = Rx::ReactiveProperty<T>;
    static ValueShape Make() {
        ValueShape shape;
        shape.Kind = ValueKind::Observable;
        shape.Type = TypeIdOf<V>();
        shape.Element = &ShapeOf<T>;
        if constexpr (Makeable<T>()) {
            shape.Reset = [](void* value) { static_cast<V*>(value)->SetValue(MakeValue<T>()); };
            shape.UpdateObserved = [](void* value, FunctionRef<void(void*)> fill) {
                auto* property = static_cast<V*>(value);
                T copy = property->Value();
                fill(&copy);
                property->SetValue(std::move(copy));
            };
        }
        shape.Observed = [](const void* value) -> const void* {
            return &static_cast<const V*>(value)->Value();
        };
        if constexpr (std::is_copy_constructible_v<T> && std::equality_comparable<T>)
            shape.AssignObserved = [](void* target, const void* source) {
                static_cast<V*>(target)->SetValue(static_cast<const V*>(source)->Value());
            };
        return shape;
    }
};

template <class T, class A>
struct ShapeTraits<std::vector<T, A>> {
    using V = std::vector<T, A>;
    static ValueShape Make() {
        ValueShape shape;
        shape.Kind = ValueKind::List;
        shape.Type = TypeIdOf<V>();
        shape.Element = &ShapeOf<T>;
        shape.Reset = [](void* value) { static_cast<V*>(value)->clear(); };
        shape.Count = [](const void* value) { return static_cast<const V*>(value)->size(); };
        shape.ForEach = [](const void* value, FunctionRef<void(const void*)> visit) {
            for (const auto& element : *static_cast<const V*>(value)) {
                if constexpr (std::is_same_v<T, bool>) {
                    const bool copy = element;  // vector<bool> has no addressable elements
                    visit(&copy);
                } else {
                    visit(&element);
                }
            }
        };
        if constexpr (Makeable<T>())
            shape.Append = [](void* value, FunctionRef<void(void*)> fill) {
                T element = MakeValue<T>();
                fill(&element);
                static_cast<V*>(value)->push_back(std::move(element));
                return true;
            };
        return shape;
    }
};

template <class M, class K, class T>
ValueShape MapShape() {
    ValueShape shape;
    shape.Kind = ValueKind::Map;
    shape.Type = TypeIdOf<M>();
    shape.Element = &ShapeOf<T>;
    shape.Key = &ShapeOf<K>;
    shape.ForEachEntry = [](const void* value, FunctionRef<void(const void*, const void*)> visit) {
        for (const auto& [key, element] : *static_cast<const M*>(value)) visit(&key, &element);
    };
    if constexpr (Makeable<K>() && Makeable<T>())
        shape.Insert = [](void* value, FunctionRef<void(void*)> fillKey, FunctionRef<void(void*)> fillValue) {
            K key = MakeValue<K>();
            fillKey(&key);
            T element = MakeValue<T>();
            fillValue(&element);
            auto& map = *static_cast<M*>(value);
            if constexpr (requires { map.Set(key, std::move(element)); })
                map.Set(key, std::move(element));
            else
                map.insert_or_assign(std::move(key), std::move(element));
            return true;
        };
    return shape;
}

template <class K, class T, class H, class E>
struct ShapeTraits<OrderedMap<K, T, H, E>> {
    using V = OrderedMap<K, T, H, E>;
    static ValueShape Make() {
        ValueShape shape = MapShape<V, K, T>();
        shape.Count = [](const void* value) { return static_cast<const V*>(value)->Count(); };
        shape.Reset = [](void* value) { static_cast<V*>(value)->Clear(); };
        return shape;
    }
};

template <class K, class T, class C, class A>
struct ShapeTraits<std::map<K, T, C, A>> {
    using V = std::map<K, T, C, A>;
    static ValueShape Make() {
        ValueShape shape = MapShape<V, K, T>();
        shape.Count = [](const void* value) { return static_cast<const V*>(value)->size(); };
        shape.Reset = [](void* value) { static_cast<V*>(value)->clear(); };
        return shape;
    }
};

template <class T>
struct ShapeTraits<Array2D<T>> {
    using V = Array2D<T>;
    static ValueShape Make() {
        ValueShape shape;
        shape.Kind = ValueKind::Grid;
        shape.Type = TypeIdOf<V>();
        shape.Element = &ShapeOf<T>;
        shape.Reset = [](void* value) { *static_cast<V*>(value) = V(); };
        shape.Count = [](const void* value) { return static_cast<const V*>(value)->Size(); };
        shape.Columns = [](const void* value) { return static_cast<const V*>(value)->Columns(); };
        shape.Rows = [](const void* value) { return static_cast<const V*>(value)->Rows(); };
        shape.Cell = [](void* value, int column, int row) -> void* {
            return &(*static_cast<V*>(value))(column, row);
        };
        if constexpr (Makeable<T>() && std::is_copy_constructible_v<T>)
            shape.Resize = [](void* value, int columns, int rows) {
                *static_cast<V*>(value) = V(columns, rows, MakeValue<T>());
                return true;
            };
        return shape;
    }
};

template <class... Ts>
struct ShapeTraits<std::variant<Ts...>> {
    using V = std::variant<Ts...>;
    static const ValueShape& AlternativeAt(std::size_t index) {
        static const ValueShape& (*const shapes[])() = {&ShapeOf<Ts>...};
        return shapes[index]();
    }
    static ValueShape Make() {
        ValueShape shape;
        shape.Kind = ValueKind::Variant;
        shape.Type = TypeIdOf<V>();
        shape.Index = [](const void* value) { return static_cast<const V*>(value)->index(); };
        shape.Alternative = [](const void* value) -> const void* {
            return std::visit([](const auto& held) -> const void* { return &held; },
                              *static_cast<const V*>(value));
        };
        shape.AlternativeShape = &AlternativeAt;
        return shape;
    }
};

}  // namespace Detail

template <class V>
const ValueShape& ShapeOf() {
    if constexpr (!std::is_same_v<V, std::remove_cv_t<V>>) {
        return ShapeOf<std::remove_cv_t<V>>();
    } else {
        static const ValueShape shape = [] {
            ValueShape made = Detail::ShapeTraits<V>::Make();
            made.InAny = Detail::InAnyFor<V>();
            return made;
        }();
        return shape;
    }
}

}  // namespace Engine::Reflection

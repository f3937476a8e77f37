#pragma once
// What a value type is made of, for code that knows a value only by its type
// id: table cell converters building a list of the member's element type, text
// forms taking a map apart. Where ValueShape (which the JSON mapping walks)
// reaches values in place from a member, this one is found by type id and
// also composes values from parts, for tuples, fixed arrays, sets and the
// other standard containers too. C++ cannot ask a type id for its structure, so the
// structure is written down once per type, from the static type, the first
// time `ValueTypes::Note<V>()` meets it; field lists note the type of every
// member they declare, and a noted type notes its element, key, value, item
// and pointee types in turn. `ValueTypes::Find(id)` then answers from any
// thread.
//
// Values travel as `std::any` holding exactly the type (an empty `std::any`
// is "none"). Operations a type cannot support (a type that cannot be copied
// cannot live in a `std::any`) are left null.
#include <any>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Core/OrderedSet.hpp"
#include "engine/Reflection/TypeId.hpp"
#include "engine/Reflection/ValueShape.hpp"

namespace Engine::Reflection {

enum class ValueTypeKind {
    Plain,          // anything below does not describe: numbers, texts, classes held by value
    Enum,           //
    Optional,       // std::optional<T>                       Arguments: T
    SharedPointer,  // std::shared_ptr<T>                     Arguments: T
    List,           // std::vector<T>, std::deque<T>, std::list<T>   Arguments: T
    FixedArray,     // std::array<T, N>                       Arguments: T; Size: N
    ReadOnlyList,   // a class naming its `ReadOnlyElementType` T, built from std::vector<T>
    Set,            // std::set, std::unordered_set, Engine::OrderedSet   Arguments: T
    Map,            // std::map, std::unordered_map, Engine::OrderedMap   Arguments: K, V
    Tuple,          // std::pair, std::tuple                  Arguments: the items
};

struct ValueType {
    explicit ValueType(TypeId id) : Id(id) {}

    TypeId Id;
    ValueTypeKind Kind = ValueTypeKind::Plain;
    std::vector<TypeId> Arguments;
    // The class template the type is an instance of (type parameters only).
    std::optional<TypeId> GenericDefinition;
    std::size_t Size = 0;
    bool IsClass = false;
    // Enums: the underlying integer type, and whether the enum declared its
    // names (TAPPEL_ENUM) and is a flag set.
    TypeId EnumUnderlying = NoType();
    bool EnumDeclared = false;
    bool EnumFlags = false;

    // The shape the JSON mapping walks (ValueShape.hpp).
    const ValueShape& (*Shape)() = nullptr;

    // A default value (`V{}`).
    std::any (*MakeDefault)() = nullptr;
    // A new default object (`std::make_shared<V>()`).
    std::shared_ptr<void> (*MakeShared)() = nullptr;
    // The object a `std::any` holding V holds; null when it holds something else.
    void* (*AnyAddress)(std::any& value) = nullptr;
    // Storage of type V: assign from a `std::any` holding V (the invalid-cast
    // error otherwise), from another V, or back to `V{}`.
    void (*Assign)(void* storage, const std::any& value) = nullptr;
    void (*CopyAssign)(void* storage, const void* source) = nullptr;
    void (*Reset)(void* storage) = nullptr;

    // Composite values from their parts and back, parts in order:
    //   List, FixedArray, ReadOnlyList, Set: the elements (a FixedArray takes
    //     exactly Size; a Set keeps the first of equal elements);
    //   Map: key, value, key, value... (a repeated key is the duplicate-key error);
    //   Tuple: the items; Optional: none or the value.
    // An empty part stands for the part type's default value (none for an
    // optional or a shared pointer).
    std::any (*Compose)(std::vector<std::any>& parts) = nullptr;
    std::vector<std::any> (*Decompose)(const std::any& value) = nullptr;

    // Building in place, without boxing each part (readers of large tables):
    //   List: appends a default element and answers its storage;
    //   Map: inserts the key (moved out of `key`, an object of the key type)
    //     with a default value and answers the value's storage, or answers
    //     null and inserts nothing when the key is present.
    void* (*Append)(void* list) = nullptr;
    void* (*Emplace)(void* map, void* key) = nullptr;
    // Lists that can: room for that many elements (a hint; may do nothing).
    void (*Reserve)(void* list, std::size_t count) = nullptr;

    // Shared pointers: wrap a pointer to a T (null allowed) or take it out.
    std::any (*WrapShared)(std::shared_ptr<void> pointee) = nullptr;
    std::shared_ptr<void> (*UnwrapShared)(const std::any& value) = nullptr;

    // Enums: a declared name (case-sensitive) or number, and for a flag set
    // any number or names joined by commas (enums without a declared table
    // read numbers only); the text form (declared name, flag names joined by
    // ", ", else the number); and the value as a 64-bit number and back. A
    // number that does not fit, or that an enum with a table but no flags
    // does not declare, gives none.
    std::optional<std::any> (*ParseEnum)(std::string_view text) = nullptr;
    // The same parse straight into storage of the enum type, without boxing
    // the value (readers of large tables); false, storage untouched, where
    // ParseEnum gives none.
    bool (*ParseEnumInto)(std::string_view text, void* storage) = nullptr;
    std::string (*EnumText)(const std::any& value) = nullptr;
    std::int64_t (*EnumToInteger)(const std::any& value) = nullptr;
    std::optional<std::any> (*EnumFromInteger)(std::int64_t value) = nullptr;
};

class ValueTypes {
public:
    // The structure of V, written down on first use (also for its parts).
    template <class V>
    static const ValueType& Note();

    // A noted type, or null.
    static const ValueType* Find(TypeId type);

private:
    static void Add(const ValueType* type);
};

// ---- Implementation ------------------------------------------------------------------

namespace ValueDetail {

template <class V>
struct Shape {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Plain;
    using Parts = std::tuple<>;
};

template <class T, class A>
struct Shape<std::vector<T, A>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::List;
    using Parts = std::tuple<T>;
};
template <class T, class A>
struct Shape<std::deque<T, A>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::List;
    using Parts = std::tuple<T>;
};
template <class T, class A>
struct Shape<std::list<T, A>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::List;
    using Parts = std::tuple<T>;
};
template <class T, std::size_t N>
struct Shape<std::array<T, N>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::FixedArray;
    using Parts = std::tuple<T>;
};
template <class T, class C, class A>
struct Shape<std::set<T, C, A>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Set;
    using Parts = std::tuple<T>;
};
template <class T, class H, class E, class A>
struct Shape<std::unordered_set<T, H, E, A>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Set;
    using Parts = std::tuple<T>;
};
template <class T, class H, class E>
struct Shape<Engine::OrderedSet<T, H, E>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Set;
    using Parts = std::tuple<T>;
};
template <class K, class T, class C, class A>
struct Shape<std::map<K, T, C, A>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Map;
    using Parts = std::tuple<K, T>;
};
template <class K, class T, class H, class E, class A>
struct Shape<std::unordered_map<K, T, H, E, A>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Map;
    using Parts = std::tuple<K, T>;
};
template <class K, class T, class H, class E>
struct Shape<Engine::OrderedMap<K, T, H, E>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Map;
    using Parts = std::tuple<K, T>;
};
template <class A, class B>
struct Shape<std::pair<A, B>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Tuple;
    using Parts = std::tuple<A, B>;
};
template <class... Ts>
struct Shape<std::tuple<Ts...>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Tuple;
    using Parts = std::tuple<Ts...>;
};
template <class T>
struct Shape<std::optional<T>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::Optional;
    using Parts = std::tuple<T>;
};
template <class T>
struct Shape<std::shared_ptr<T>> {
    static constexpr ValueTypeKind Kind = ValueTypeKind::SharedPointer;
    using Parts = std::tuple<std::remove_cv_t<T>>;
};

template <class V>
concept ReadOnlySequence = std::is_class_v<V> && requires {
    typename V::ReadOnlyElementType;
} && std::is_constructible_v<V, std::vector<typename V::ReadOnlyElementType>>;

template <class V>
constexpr ValueTypeKind KindOf() {
    if constexpr (std::is_enum_v<V>)
        return ValueTypeKind::Enum;
    else if constexpr (ReadOnlySequence<V>)
        return ValueTypeKind::ReadOnlyList;
    else
        return Shape<V>::Kind;
}

template <class V>
struct PartsOf {
    using type = typename Shape<V>::Parts;
};
template <class V>
requires ReadOnlySequence<V>
struct PartsOf<V> {
    using type = std::tuple<typename V::ReadOnlyElementType>;
};

template <class V>
struct GenericOf {
    static std::optional<TypeId> Get() { return std::nullopt; }
};
template <template <class...> class G, class... A>
struct GenericOf<G<A...>> {
    static std::optional<TypeId> Get() { return GenericDefinitionId<G>(); }
};

// Whether a value of V can be held in a std::any and copied around.
template <class V>
constexpr bool Copyable = std::is_copy_constructible_v<V>&& std::is_copy_assignable_v<V>;

template <class V>
constexpr bool Defaultable = Copyable<V>&& std::is_default_constructible_v<V>;

template <class T>
T PartValue(std::any& part) {
    if (!part.has_value()) return T{};
    if (T* held = std::any_cast<T>(&part)) return std::move(*held);
    throw InvalidCastException();
}

template <class T>
constexpr bool PartUsable = Defaultable<T>;

template <class Tuple>
struct AllPartsUsable;
template <class... Ts>
struct AllPartsUsable<std::tuple<Ts...>> {
    static constexpr bool value = (PartUsable<Ts> && ...);
};

template <class V>
std::any Compose(std::vector<std::any>& parts) {
    constexpr ValueTypeKind kind = KindOf<V>();
    if constexpr (kind == ValueTypeKind::List) {
        using T = typename V::value_type;
        V value;
        for (auto& part : parts) value.push_back(PartValue<T>(part));
        return value;
    } else if constexpr (kind == ValueTypeKind::FixedArray) {
        using T = typename V::value_type;
        V value{};
        if (parts.size() != value.size())
            throw ArgumentException("The array holds " + std::to_string(value.size()) + " items, not " +
                                    std::to_string(parts.size()) + ".");
        for (std::size_t i = 0; i < parts.size(); ++i) value[i] = PartValue<T>(parts[i]);
        return value;
    } else if constexpr (kind == ValueTypeKind::ReadOnlyList) {
        using T = typename V::ReadOnlyElementType;
        std::vector<T> items;
        items.reserve(parts.size());
        for (auto& part : parts) items.push_back(PartValue<T>(part));
        return V(std::move(items));
    } else if constexpr (kind == ValueTypeKind::Set) {
        using T = typename V::value_type;
        V value;
        if constexpr (requires(V v, T t) { v.insert(t); }) {
            for (auto& part : parts) value.insert(PartValue<T>(part));
        } else {
            for (auto& part : parts) value.Add(PartValue<T>(part));
        }
        return value;
    } else if constexpr (kind == ValueTypeKind::Map) {
        using K = typename V::key_type;
        using T = typename V::mapped_type;
        if (parts.size() % 2 != 0) throw ArgumentException("A map is composed of key and value pairs.");
        V value;
        for (std::size_t i = 0; i < parts.size(); i += 2) {
            K key = PartValue<K>(parts[i]);
            T mapped = PartValue<T>(parts[i + 1]);
            if constexpr (requires(V v, K k, T t) { v.emplace(k, t); }) {
                if (!value.emplace(std::move(key), std::move(mapped)).second) throw DuplicateKeyException();
            } else {
                value.Add(key, std::move(mapped));
            }
        }
        return value;
    } else if constexpr (kind == ValueTypeKind::Tuple) {
        constexpr std::size_t n = std::tuple_size_v<V>;
        if (parts.size() != n)
            throw ArgumentException("The tuple holds " + std::to_string(n) + " items, not " +
                                    std::to_string(parts.size()) + ".");
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return V(PartValue<std::tuple_element_t<I, V>>(parts[I])...);
        }
        (std::make_index_sequence<n>{});
    } else if constexpr (kind == ValueTypeKind::Optional) {
        using T = typename V::value_type;
        if (parts.empty() || !parts.front().has_value()) return V{};
        return V(PartValue<T>(parts.front()));
    } else {
        (void)parts;
        throw NotSupportedException("The type is not composed of parts.");
    }
}

template <class V>
std::vector<std::any> Decompose(const std::any& any) {
    const V* value = std::any_cast<V>(&any);
    if (value == nullptr) throw InvalidCastException();
    constexpr ValueTypeKind kind = KindOf<V>();
    std::vector<std::any> parts;
    if constexpr (kind == ValueTypeKind::Map) {
        for (const auto& entry : *value) {
            parts.emplace_back(entry.first);
            parts.emplace_back(entry.second);
        }
    } else if constexpr (kind == ValueTypeKind::Tuple) {
        std::apply([&](const auto&... items) { (parts.emplace_back(items), ...); }, *value);
    } else if constexpr (kind == ValueTypeKind::Optional) {
        if (value->has_value()) parts.emplace_back(**value);
    } else if constexpr (kind == ValueTypeKind::List || kind == ValueTypeKind::FixedArray ||
                         kind == ValueTypeKind::Set || kind == ValueTypeKind::ReadOnlyList) {
        for (const auto& item : *value) parts.emplace_back(item);
    }
    return parts;
}

// The value of an enum without a declared table: its number, with blanks
// and tabs around and an optional plus sign.
template <class V>
std::optional<V> ParseEnumNumber(std::string_view text) {
    using U = std::underlying_type_t<V>;
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.remove_prefix(1);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.remove_suffix(1);
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return static_cast<V>(static_cast<U>(number));
}

template <class Tuple>
struct NoteParts;
template <class... Ts>
struct NoteParts<std::tuple<Ts...>> {
    static std::vector<TypeId> Run() { return {TypeId(ValueTypes::Note<Ts>().Id)...}; }
};

template <class V>
ValueType* Describe() {
    auto* type = new ValueType(TypeIdOf<V>());  // lives for the whole run, in the table
    constexpr ValueTypeKind kind = KindOf<V>();
    type->Kind = kind;
    type->IsClass = std::is_class_v<V>;
    type->GenericDefinition = GenericOf<V>::Get();
    type->Shape = &ShapeOf<V>;
    if constexpr (kind == ValueTypeKind::FixedArray) type->Size = std::tuple_size_v<V>;

    if constexpr (Copyable<V>) {
        type->AnyAddress = [](std::any& value) -> void* { return std::any_cast<V>(&value); };
        type->Assign = [](void* storage, const std::any& value) {
            const V* typed = std::any_cast<V>(&value);
            if (typed == nullptr) throw InvalidCastException();
            *static_cast<V*>(storage) = *typed;
        };
        type->CopyAssign = [](void* storage, const void* source) {
            *static_cast<V*>(storage) = *static_cast<const V*>(source);
        };
    }
    if constexpr (Defaultable<V>) {
        type->MakeDefault = []() -> std::any { return V{}; };
        type->Reset = [](void* storage) { *static_cast<V*>(storage) = V{}; };
    }
    if constexpr (std::is_default_constructible_v<V> && !std::is_abstract_v<V>)
        type->MakeShared = []() -> std::shared_ptr<void> { return std::make_shared<V>(); };

    if constexpr (std::is_enum_v<V>) {
        using U = std::underlying_type_t<V>;
        type->EnumUnderlying = TypeIdOf<U>();
        type->EnumToInteger = [](const std::any& value) -> std::int64_t {
            const V* typed = std::any_cast<V>(&value);
            if (typed == nullptr) throw InvalidCastException();
            return static_cast<std::int64_t>(static_cast<U>(*typed));
        };
        type->EnumFromInteger = [](std::int64_t value) -> std::optional<std::any> {
            bool fits;
            if constexpr (std::is_signed_v<U>)
                fits = value >= static_cast<std::int64_t>(std::numeric_limits<U>::min()) &&
                       value <= static_cast<std::int64_t>(std::numeric_limits<U>::max());
            else
                fits = value >= 0 &&
                       static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(std::numeric_limits<U>::max());
            if (!fits) return std::nullopt;
            const auto typed = static_cast<V>(static_cast<U>(value));
            if constexpr (DeclaredEnum<V>) {
                if (!EnumInfo<V>::IsFlags() && !EnumInfo<V>::IsDefined(typed)) return std::nullopt;
            }
            return std::any(typed);
        };
        if constexpr (DeclaredEnum<V>) {
            type->EnumDeclared = true;
            type->EnumFlags = EnumInfo<V>::IsFlags();
            type->ParseEnum = [](std::string_view text) -> std::optional<std::any> {
                if (auto value = EnumInfo<V>::TryParse(text)) return std::any(*value);
                return std::nullopt;
            };
            type->ParseEnumInto = [](std::string_view text, void* storage) {
                return EnumInfo<V>::TryParseInto(text, *static_cast<V*>(storage));
            };
            type->EnumText = [](const std::any& value) -> std::string {
                const V* typed = std::any_cast<V>(&value);
                if (typed == nullptr) throw InvalidCastException();
                return EnumInfo<V>::ToString(*typed);
            };
        } else {
            type->ParseEnum = [](std::string_view text) -> std::optional<std::any> {
                if (auto value = ParseEnumNumber<V>(text)) return std::any(*value);
                return std::nullopt;
            };
            type->ParseEnumInto = [](std::string_view text, void* storage) {
                const auto value = ParseEnumNumber<V>(text);
                if (value) *static_cast<V*>(storage) = *value;
                return value.has_value();
            };
            type->EnumText = [](const std::any& value) -> std::string {
                const V* typed = std::any_cast<V>(&value);
                if (typed == nullptr) throw InvalidCastException();
                return std::to_string(static_cast<long long>(static_cast<U>(*typed)));
            };
        }
    }

    if constexpr (kind != ValueTypeKind::Plain && kind != ValueTypeKind::Enum) {
        using Parts = typename PartsOf<V>::type;
        type->Arguments = NoteParts<Parts>::Run();
        if constexpr (kind == ValueTypeKind::SharedPointer) {
            using T = typename V::element_type;
            type->WrapShared = [](std::shared_ptr<void> pointee) -> std::any {
                return V(std::static_pointer_cast<T>(std::move(pointee)));
            };
            type->UnwrapShared = [](const std::any& value) -> std::shared_ptr<void> {
                const V* typed = std::any_cast<V>(&value);
                if (typed == nullptr) throw InvalidCastException();
                return std::const_pointer_cast<std::remove_cv_t<T>>(*typed);
            };
        } else if constexpr (Defaultable<V> && AllPartsUsable<Parts>::value) {
            type->Compose = &Compose<V>;
            type->Decompose = &Decompose<V>;
            if constexpr (kind == ValueTypeKind::List) {
                // A list of bits (std::vector<bool>) has no addressable elements to append.
                if constexpr (requires(V & v) { &v.emplace_back(); })
                    type->Append = [](void* list) -> void* { return &static_cast<V*>(list)->emplace_back(); };
                if constexpr (requires(V & v) { v.reserve(std::size_t{}); })
                    type->Reserve = [](void* list, std::size_t count) {
                        static_cast<V*>(list)->reserve(count);
                    };
            } else if constexpr (kind == ValueTypeKind::Map) {
                using K = typename V::key_type;
                type->Emplace = [](void* map, void* key) -> void* {
                    V& target = *static_cast<V*>(map);
                    K& k = *static_cast<K*>(key);
                    if constexpr (requires { target.try_emplace(std::move(k)); }) {
                        auto [at, inserted] = target.try_emplace(std::move(k));
                        return inserted ? &at->second : nullptr;
                    } else {
                        if (target.ContainsKey(k)) return nullptr;
                        return &target.Add(k, typename V::mapped_type{});
                    }
                };
            }
        }
    }
    return type;
}

}  // namespace ValueDetail

template <class V>
const ValueType& ValueTypes::Note() {
    using Bare = std::remove_cv_t<V>;
    if constexpr (!std::is_same_v<Bare, V>) {
        return Note<Bare>();
    } else {
        static const ValueType* const type = [] {
            ValueType* described = ValueDetail::Describe<V>();
            Add(described);
            return described;
        }();
        return *type;
    }
}

}  // namespace Engine::Reflection

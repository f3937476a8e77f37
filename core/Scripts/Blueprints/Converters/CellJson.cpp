/*
 * Converts between JSON and std::any values whose type is known at run time as a TypeId. Both
 * directions first look for the type in one table of codecs for scalars, texts, dates and vectors;
 * other types are described by their ValueType, whose kind selects how containers, pointers, enums
 * and records are taken apart or put together. FromJson and ToJson call themselves for nested
 * values, while Read and Write add the step from and to text. A misfit found here raises
 * FormatException, and a type without a JSON form NotSupportedException.
 */
#include "core/Scripts/Blueprints/Converters/CellJson.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Scripts/Blueprints/Converters/Uri.hpp"
#include "engine/Core/Ascii.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/Guid.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Reflection/ValueType.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/DateTimeOffset.hpp"
#include "engine/Text/Json.hpp"
#include "engine/Text/NumberFormat.hpp"
#include "engine/Text/NumberParse.hpp"
#include "engine/Text/Uri.hpp"

namespace Blueprints::CellJson {

namespace {

using Engine::Reflection::TypeIdOf;
using Engine::Reflection::ValueType;
using Engine::Reflection::ValueTypeKind;
using Engine::Reflection::ValueTypes;

[[noreturn]] void Mismatch(const Json& json, const std::string& what) {
    throw Engine::FormatException("The JSON value " + Engine::Json::Excerpt(json) + " is not " + what + ".");
}

// Checks the range of T before the cast, so a number is refused and not wrapped: for std::int8_t
// 127 passes and 200 throws. The returned std::any holds exactly T, which the any_cast in
// WriteNumber<T> needs later. A number such as 1.0 is no integer for the library and ends in
// Mismatch.
template <class T>
std::any ReadInteger(const Json& json) {
    if (json.is_number_integer()) {
        // The parser stores a non-negative integer as unsigned, which keeps values above the
        // std::int64_t range, such as 18446744073709551615, intact for std::uint64_t. Negative
        // ones are stored signed.
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return static_cast<T>(value);
        } else {
            const auto value = json.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max())
                    return static_cast<T>(value);
            } else {
                // The sign is tested first because the cast would turn -1 into the largest
                // std::uint64_t, which passes the upper bound when T is that type.
                if (value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<T>::max())
                    return static_cast<T>(value);
            }
        }
        throw Engine::FormatException("The JSON number " + Engine::Json::Excerpt(json) +
                                      " is outside the integer's range.");
    }
    if (json.is_string()) {
        if (auto value = Engine::Numbers::TryParseInteger<T>(json.get_ref<const std::string&>()))
            return *value;
    }
    Mismatch(json, "an integer");
}

// A JSON number is fetched as double and then converted to T, while a text goes straight to the
// float parser when T is float. A long double takes the double route in both cases, so it gains no
// digits beyond those of a double.
template <class T>
std::any ReadFloat(const Json& json) {
    if (json.is_number()) return static_cast<T>(json.get<double>());
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if constexpr (std::is_same_v<T, float>) {
            if (auto value = Engine::Numbers::TryParseFloat(text)) return *value;
        } else {
            if (auto value = Engine::Numbers::TryParseDouble(text)) return static_cast<T>(*value);
        }
    }
    Mismatch(json, "a number");
}

template <class T>
Json WriteNumber(const std::any& value) {
    return std::any_cast<const T&>(value);
}

// Takes the first member whose name matches, and 0 when there is none, so {"X": 1.5} reads as x =
// 1.5 and y = 0. A member that is present but null does not count as missing: ReadFloat refuses
// it.
float Component(const Json& object, const char* name) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (Engine::Ascii::EqualsIgnoreCase(it.key(), name))
            return std::any_cast<float>(ReadFloat<float>(*it));
    return 0.0f;
}

// One entry of the type table. Plain function pointers suffice because the readers and writers
// capture nothing. Write may assume a std::any that is not empty, as ToJson handles that case
// first, and Read sees null just for the types FromJson lets through.
struct Codec {
    std::any (*Read)(const Json&);
    Json (*Write)(const std::any&);
    const char* Name;
};

// Built once, on the first call, and shared from then on; the language makes concurrent first
// calls wait for that one initialisation. A type added here bypasses the ValueType branches in
// both directions, and TypeName can use its name in messages.
const std::unordered_map<TypeId, Codec>& Codecs() {
    static const std::unordered_map<TypeId, Codec> codecs = [] {
        std::unordered_map<TypeId, Codec> map;
        map.emplace(
            TypeIdOf<bool>(),
            Codec{[](const Json& json) -> std::any {
                      if (json.is_boolean()) return json.get<bool>();
                      // Number 0 is false and other integers, such as 2 or -1, are true; 1.0 is
                      // stored as a floating-point number and is refused.
                      if (json.is_number_integer()) return json.get<std::int64_t>() != 0;
                      if (json.is_string()) {
                          if (auto v = Engine::Numbers::TryParseBool(json.get_ref<const std::string&>()))
                              return *v;
                      }
                      Mismatch(json, "a boolean");
                  },
                  [](const std::any& v) -> Json { return std::any_cast<bool>(v); }, "bool"});
        map.emplace(
            TypeIdOf<char>(),
            Codec{[](const Json& json) -> std::any {
                      if (json.is_string()) {
                          const auto& text = json.get_ref<const std::string&>();
                          // The size counts bytes, so a character that takes two or more bytes in
                          // UTF-8 is refused along with the empty text.
                          if (text.size() == 1) return text.front();
                      }
                      Mismatch(json, "one character");
                  },
                  [](const std::any& v) -> Json { return std::string(1, std::any_cast<char>(v)); }, "char"});
        map.emplace(TypeIdOf<std::int8_t>(),
                    Codec{&ReadInteger<std::int8_t>, &WriteNumber<std::int8_t>, "std::int8_t"});
        map.emplace(TypeIdOf<std::uint8_t>(),
                    Codec{&ReadInteger<std::uint8_t>, &WriteNumber<std::uint8_t>, "std::uint8_t"});
        map.emplace(TypeIdOf<std::int16_t>(),
                    Codec{&ReadInteger<std::int16_t>, &WriteNumber<std::int16_t>, "std::int16_t"});
        map.emplace(TypeIdOf<std::uint16_t>(),
                    Codec{&ReadInteger<std::uint16_t>, &WriteNumber<std::uint16_t>, "std::uint16_t"});
        map.emplace(TypeIdOf<std::int32_t>(),
                    Codec{&ReadInteger<std::int32_t>, &WriteNumber<std::int32_t>, "std::int32_t"});
        map.emplace(TypeIdOf<std::uint32_t>(),
                    Codec{&ReadInteger<std::uint32_t>, &WriteNumber<std::uint32_t>, "std::uint32_t"});
        map.emplace(TypeIdOf<std::int64_t>(),
                    Codec{&ReadInteger<std::int64_t>, &WriteNumber<std::int64_t>, "std::int64_t"});
        map.emplace(TypeIdOf<std::uint64_t>(),
                    Codec{&ReadInteger<std::uint64_t>, &WriteNumber<std::uint64_t>, "std::uint64_t"});
        map.emplace(TypeIdOf<float>(),
                    Codec{&ReadFloat<float>,
                          [](const std::any& v) -> Json {
                              // The shortest text of the float itself, never the widened double.
                              const float value = std::any_cast<float>(v);
                              if (!std::isfinite(value)) return nullptr;
                              // 0.1f becomes "0.1" and then the double 0.1, so 0.1 is written;
                              // plain widening would give 0.10000000149011612.
                              return *Engine::Numbers::TryParseDouble(Engine::Numbers::ToText(value));
                          },
                          "float"});
        map.emplace(TypeIdOf<double>(), Codec{&ReadFloat<double>, &WriteNumber<double>, "double"});
        map.emplace(TypeIdOf<long double>(),
                    Codec{&ReadFloat<long double>,
                          [](const std::any& v) -> Json {
                              return static_cast<double>(std::any_cast<long double>(v));
                          },
                          "decimal"});
        map.emplace(TypeIdOf<std::string>(),
                    Codec{[](const Json& json) -> std::any {
                              if (json.is_null()) return {};
                              if (json.is_string()) return json.get<std::string>();
                              if (json.is_boolean()) return std::string(json.get<bool>() ? "True" : "False");
                              // The number is written out again from its parsed value, not copied
                              // from the source, so 1.50 becomes the text "1.5".
                              if (json.is_number()) return json.dump();
                              Mismatch(json, "a text");
                          },
                          [](const std::any& v) -> Json { return std::any_cast<const std::string&>(v); },
                          "std::string"});
        map.emplace(
            TypeIdOf<Engine::DateTime>(),
            Codec{[](const Json& json) -> std::any {
                      if (json.is_string()) {
                          if (auto v = Engine::DateTime::TryParseIso(json.get_ref<const std::string&>()))
                              return *v;
                      }
                      Mismatch(json, "a date");
                  },
                  [](const std::any& v) -> Json {
                      return std::any_cast<const Engine::DateTime&>(v).ToIsoString();
                  },
                  "Engine::DateTime"});
        map.emplace(
            TypeIdOf<Engine::DateTimeOffset>(),
            Codec{[](const Json& json) -> std::any {
                      if (json.is_string()) {
                          if (auto v = Engine::DateTimeOffset::TryParse(json.get_ref<const std::string&>()))
                              return *v;
                      }
                      Mismatch(json, "a date with an offset");
                  },
                  [](const std::any& v) -> Json {
                      return std::any_cast<const Engine::DateTimeOffset&>(v).ToIsoString();
                  },
                  "Engine::DateTimeOffset"});
        map.emplace(
            TypeIdOf<Engine::Guid>(),
            Codec{[](const Json& json) -> std::any {
                      if (json.is_string()) {
                          if (auto v = Engine::Guid::TryParse(json.get_ref<const std::string&>())) return *v;
                      }
                      Mismatch(json, "a GUID");
                  },
                  [](const std::any& v) -> Json { return std::any_cast<const Engine::Guid&>(v).ToString(); },
                  "Engine::Guid"});
        map.emplace(TypeIdOf<Uri>(), Codec{[](const Json& json) -> std::any {
                                               if (json.is_null()) return {};
                                               if (json.is_string()) {
                                                   const auto& text = json.get_ref<const std::string&>();
                                                   if (Engine::IsAbsoluteUri(text)) return Uri{text};
                                               }
                                               Mismatch(json, "an absolute address");
                                           },
                                           [](const std::any& v) -> Json {
                                               return std::any_cast<const Uri&>(v).OriginalString;
                                           },
                                           "Blueprints::Uri"});
        map.emplace(TypeIdOf<Engine::Vector2>(),
                    Codec{[](const Json& json) -> std::any {
                              if (!json.is_object()) Mismatch(json, "a vector");
                              return Engine::Vector2(Component(json, "x"), Component(json, "y"));
                          },
                          [](const std::any& v) -> Json {
                              const auto& vector = std::any_cast<const Engine::Vector2&>(v);
                              // The library makes an object, not an array, of a list whose items
                              // are pairs that start with a string.
                              return Json{{"x", vector.X}, {"y", vector.Y}};
                          },
                          "Engine::Vector2"});
        map.emplace(TypeIdOf<Engine::Vector3>(),
                    Codec{[](const Json& json) -> std::any {
                              if (!json.is_object()) Mismatch(json, "a vector");
                              return Engine::Vector3(Component(json, "x"), Component(json, "y"),
                                                     Component(json, "z"));
                          },
                          [](const std::any& v) -> Json {
                              const auto& vector = std::any_cast<const Engine::Vector3&>(v);
                              return Json{{"x", vector.X}, {"y", vector.Y}, {"z", vector.Z}};
                          },
                          "Engine::Vector3"});
        return map;
    }();
    return codecs;
}

// Looks in the global ValueTypes table; the registry serves just to word the error. Callers use
// the reference without a null test, since an unknown type throws here.
const ValueType& Shape(TypeId type, const TypeRegistry& registry) {
    const ValueType* shape = ValueTypes::Find(type);
    if (shape == nullptr)
        throw Engine::NotSupportedException("The type " + TypeName(type, registry) + " has no JSON form.");
    return *shape;
}

// A map key from its member-name text.
std::any KeyFromText(const std::string& text, TypeId type, const TypeRegistry& registry) {
    const ValueType& shape = Shape(type, registry);
    if (type == TypeIdOf<std::string>()) return text;
    if (shape.Kind == ValueTypeKind::Enum) {
        if (auto value = shape.ParseEnum(text)) return *value;
        throw Engine::FormatException("'" + Engine::Json::ExcerptText(text) + "' is no value of " +
                                      TypeName(type, registry) + ".");
    }
    // The key's text is wrapped as a JSON string, so this works for types whose reader accepts
    // texts: "42" becomes the integer 42 through the text branch of ReadInteger.
    return FromJson(Json(text), type, registry);
}

// JSON member names must be texts, so a key whose JSON form is no string is dumped: the integer 42
// becomes "42", and an enum key the digits of its number. String forms are unwrapped instead,
// because dump would add quotes.
std::string KeyToText(const std::any& key, TypeId type, const TypeRegistry& registry) {
    Json json = ToJson(key, type, registry);
    return json.is_string() ? json.get<std::string>() : json.dump();
}

// Registered classes go through the engine's JSON mapping, so a record in a
// cell has the same JSON form as a stored one.
std::any ReadClass(const Json& json, const ValueType& shape, const TypeRegistry& registry) {
    if (shape.MakeDefault == nullptr || shape.AnyAddress == nullptr)
        throw Engine::NotSupportedException("The type " + TypeName(shape.Id, registry) +
                                            " cannot be made from JSON.");
    std::any value = shape.MakeDefault();
    // The members are written straight into the object held by value, over the defaults it was
    // made with, so value must stay in place until this call is done.
    Engine::Json::PopulateFromValue(json, shape.AnyAddress(value), shape.Shape(), registry);
    return value;
}

// AnyAddress is given a std::any that is not const, so a copy is made and the caller's value stays
// untouched. The engine serialises the object to text, which is parsed back into a tree so that a
// record can sit inside a larger array or object.
Json WriteClass(const std::any& value, const ValueType& shape, const TypeRegistry& registry) {
    std::any copy = value;
    const void* object = shape.AnyAddress ? shape.AnyAddress(copy) : nullptr;
    if (object == nullptr) throw Engine::InvalidCastException();
    return Engine::Json::Parse(Engine::Json::Serialize(object, shape.Shape(), registry));
}

}  // namespace

// The registry comes first, so a registered class is named by its full name even if it has a
// codec. The diagnostic name is the last resort for a type found in neither table.
std::string TypeName(TypeId type, const TypeRegistry& registry) {
    if (const auto* info = registry.Find(type)) return info->FullName;
    const auto& codecs = Codecs();
    if (auto found = codecs.find(type); found != codecs.end()) return found->second.Name;
    return Engine::Reflection::DiagnosticTypeName(type);
}

std::any Read(std::string_view text, TypeId type, const TypeRegistry& registry) {
    return FromJson(Engine::Json::Parse(text, false), type, registry);
}

// Codecs are looked up before Shape, so a built-in type can be read without an entry in
// ValueTypes. In the switch, a list, set, map or tuple whose type has no Compose breaks out to the
// throw at the end, while JSON of the wrong kind throws on the spot.
std::any FromJson(const Json& json, TypeId type, const TypeRegistry& registry) {
    const auto& codecs = Codecs();
    if (auto found = codecs.find(type); found != codecs.end()) {
        // Null is refused for codec types other than text and address, whose readers turn it into
        // an empty std::any. A number or date that may be absent needs an Optional around it,
        // since that case handles null before the inner type is read.
        if (json.is_null() && type != TypeIdOf<std::string>() && type != TypeIdOf<Uri>())
            Mismatch(json, "a value of " + std::string(found->second.Name));
        return found->second.Read(json);
    }
    const ValueType& shape = Shape(type, registry);
    switch (shape.Kind) {
        case ValueTypeKind::Enum:
            if (json.is_number_integer()) {
                // An integer that EnumFromInteger rejects does not return; it goes on to the
                // Mismatch below, as does an unknown name.
                if (auto value = shape.EnumFromInteger(json.get<std::int64_t>())) return *value;
            }
            if (json.is_string()) {
                if (auto value = shape.ParseEnum(json.get_ref<const std::string&>())) return *value;
            }
            Mismatch(json, "a value of " + TypeName(type, registry));
        case ValueTypeKind::Optional: {
            std::vector<std::any> parts;
            // Zero parts compose to the empty optional and one part to a filled one. Null is
            // caught at this level, so an optional text reads null as no value and does not reach
            // the text codec.
            if (!json.is_null()) parts.push_back(FromJson(json, shape.Arguments[0], registry));
            return shape.Compose(parts);
        }
        case ValueTypeKind::SharedPointer: {
            if (json.is_null()) return shape.WrapShared(nullptr);
            const ValueType& pointee = Shape(shape.Arguments[0], registry);
            // The pointee is first read by value into inner and then copied into a new shared
            // object, because FromJson returns a std::any and not a pointer. CopyAssign takes the
            // target first and the source second.
            std::any inner = FromJson(json, pointee.Id, registry);
            if (pointee.MakeShared == nullptr || pointee.CopyAssign == nullptr ||
                pointee.AnyAddress == nullptr)
                throw Engine::NotSupportedException("The type " + TypeName(pointee.Id, registry) +
                                                    " cannot be made from JSON.");
            std::shared_ptr<void> object = pointee.MakeShared();
            pointee.CopyAssign(object.get(), pointee.AnyAddress(inner));
            return shape.WrapShared(std::move(object));
        }
        case ValueTypeKind::List:
        case ValueTypeKind::FixedArray:
        case ValueTypeKind::ReadOnlyList:
        case ValueTypeKind::Set: {
            if (!json.is_array()) Mismatch(json, "an array");
            std::vector<std::any> parts;
            parts.reserve(json.size());
            for (const auto& item : json) parts.push_back(FromJson(item, shape.Arguments[0], registry));
            if (shape.Compose == nullptr) break;
            return shape.Compose(parts);
        }
        case ValueTypeKind::Map: {
            if (!json.is_object()) Mismatch(json, "an object");
            // Compose takes one flat list in which keys and values alternate: {"a": 1, "b": 2}
            // arrives as a, 1, b, 2.
            std::vector<std::any> parts;
            for (auto it = json.begin(); it != json.end(); ++it) {
                parts.push_back(KeyFromText(it.key(), shape.Arguments[0], registry));
                parts.push_back(FromJson(*it, shape.Arguments[1], registry));
            }
            if (shape.Compose == nullptr) break;
            return shape.Compose(parts);
        }
        case ValueTypeKind::Tuple: {
            std::vector<std::any> parts;
            for (std::size_t i = 0; i < shape.Arguments.size(); ++i) {
                const Json* item = nullptr;
                // An array is read by position and an object by Item1, Item2 and so on, in exactly
                // that letter case. The two differ when parts are missing: for three arguments,
                // [1, 2] ends in the Mismatch at i = 2, while {"Item1": 1} passes an empty
                // std::any for the second and third. Array items beyond the last argument are
                // ignored.
                if (json.is_array() && i < json.size()) {
                    item = &json[i];
                } else if (json.is_object()) {
                    auto found = json.find("Item" + std::to_string(i + 1));
                    if (found != json.end()) item = &*found;
                } else {
                    Mismatch(json, "a tuple");
                }
                parts.push_back(item ? FromJson(*item, shape.Arguments[i], registry) : std::any());
            }
            if (shape.Compose == nullptr) break;
            return shape.Compose(parts);
        }
        case ValueTypeKind::Plain:
            if (shape.Shape().Kind == Engine::Reflection::ValueKind::Record)
                return ReadClass(json, shape, registry);
            break;
    }
    throw Engine::NotSupportedException("The type " + TypeName(type, registry) + " has no JSON form.");
}

std::string Write(const std::any& value, TypeId type, const TypeRegistry& registry) {
    return ToJson(value, type, registry).dump();
}

// Follows the same order of lookup as FromJson. The empty test must come first, for the any_cast
// in a codec writer would throw on an empty std::any; thanks to it, an empty part inside a list or
// tuple also writes null.
Json ToJson(const std::any& value, TypeId type, const TypeRegistry& registry) {
    if (!value.has_value()) return nullptr;
    const auto& codecs = Codecs();
    if (auto found = codecs.find(type); found != codecs.end()) return found->second.Write(value);
    const ValueType& shape = Shape(type, registry);
    switch (shape.Kind) {
        case ValueTypeKind::Enum:
            return shape.EnumToInteger(value);
        case ValueTypeKind::Optional: {
            auto parts = shape.Decompose(value);
            return parts.empty() ? Json(nullptr) : ToJson(parts.front(), shape.Arguments[0], registry);
        }
        case ValueTypeKind::SharedPointer: {
            std::shared_ptr<void> pointee = shape.UnwrapShared(value);
            if (pointee == nullptr) return nullptr;
            const ValueType& inner = Shape(shape.Arguments[0], registry);
            if (inner.MakeDefault == nullptr || inner.AnyAddress == nullptr || inner.CopyAssign == nullptr)
                throw Engine::NotSupportedException("The type " + TypeName(inner.Id, registry) +
                                                    " has no JSON form.");
            // ToJson works on a std::any, so the pointee is copied into one: a default instance is
            // made and then assigned from the object the pointer refers to, which is left as it
            // was.
            std::any copy = inner.MakeDefault();
            inner.CopyAssign(inner.AnyAddress(copy), pointee.get());
            return ToJson(copy, inner.Id, registry);
        }
        case ValueTypeKind::List:
        case ValueTypeKind::FixedArray:
        case ValueTypeKind::ReadOnlyList:
        case ValueTypeKind::Set: {
            if (shape.Decompose == nullptr) break;
            Json array = Json::array();
            for (const auto& item : shape.Decompose(value))
                array.push_back(ToJson(item, shape.Arguments[0], registry));
            return array;
        }
        case ValueTypeKind::Map: {
            if (shape.Decompose == nullptr) break;
            Json object = Json::object();
            auto parts = shape.Decompose(value);
            // Parts alternate between key and value, hence the step of 2, and the bound on i + 1
            // keeps the value's index in range. Two keys with the same text share one member, and
            // the later value replaces the earlier.
            for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
                object[KeyToText(parts[i], shape.Arguments[0], registry)] =
                    ToJson(parts[i + 1], shape.Arguments[1], registry);
            return object;
        }
        case ValueTypeKind::Tuple: {
            if (shape.Decompose == nullptr) break;
            Json object = Json::object();
            auto parts = shape.Decompose(value);
            for (std::size_t i = 0; i < parts.size(); ++i)
                object["Item" + std::to_string(i + 1)] = ToJson(parts[i], shape.Arguments[i], registry);
            return object;
        }
        case ValueTypeKind::Plain:
            if (shape.Shape().Kind == Engine::Reflection::ValueKind::Record)
                return WriteClass(value, shape, registry);
            break;
    }
    throw Engine::NotSupportedException("The type " + TypeName(type, registry) + " has no JSON form.");
}

}  // namespace Blueprints::CellJson

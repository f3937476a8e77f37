/*
 * Turns reflected member values into the small set of types the trackers tell apart, and writes
 * those values as JSON, plain text or a type name. FromAny opens the std::any and hands a raw
 * pointer to FromPointer, which picks the variant alternative from the value's shape and falls
 * back to OtherValue for the rest. The readers then visit the variant, so each of them must cover
 * all its alternatives.
 */
#include "services/Core/AnalyticServices/Data/AnalyticValue.hpp"

#include <nlohmann/json.hpp>

#include "engine/Core/Errors.hpp"
#include "engine/Text/Json.hpp"
#include "engine/Text/NumberFormat.hpp"

namespace Core::AnalyticServices::Data {

namespace {

using Engine::Reflection::ValueKind;
using Engine::Reflection::ValueShape;

// Prefers the registered name; a type the registry does not know gets its diagnostic name, so the
// lookup does not fail for it.
std::string NameOf(Engine::Reflection::TypeId type, const Engine::Reflection::TypeRegistry& registry) {
    if (const Engine::Reflection::TypeInfo* info = registry.Find(type)) return info->Name;
    return Engine::Reflection::DiagnosticTypeName(type);
}

// Copies the value out, so the result does not depend on the pointer afterwards. The pointer must
// address an object of exactly the type the shape describes, since the casts are unchecked.
AnalyticValue FromPointer(const void* value, const ValueShape& shape,
                          const Engine::Reflection::TypeRegistry& registry) {
    if (value == nullptr) return {};
    switch (shape.Kind) {
        case ValueKind::Null:
            return {};
        case ValueKind::Bool:
            return *static_cast<const bool*>(value);
        case ValueKind::Integer:
            // Only signed 4-byte and 8-byte integers keep a numeric type. Others, such as a
            // std::uint8_t of 7, leave the switch and become an OtherValue whose Json and Text are
            // both "7".
            if (shape.Signed && shape.Bytes == 4) return *static_cast<const std::int32_t*>(value);
            if (shape.Signed && shape.Bytes == 8) return *static_cast<const std::int64_t*>(value);
            break;
        case ValueKind::Float:
            return *static_cast<const float*>(value);
        case ValueKind::Double:
            return *static_cast<const double*>(value);
        case ValueKind::String:
            return *static_cast<const std::string*>(value);
        case ValueKind::Optional:
            if (!shape.HasValue(value)) return {};
            // Recurses with the element's shape, so an optional holding a std::int32_t yields
            // Int32, and nested optionals unwrap down to the innermost value. The const_cast only
            // suits ValueOf's parameter; the value is just read.
            return FromPointer(shape.ValueOf(const_cast<void*>(value)), shape.Element(), registry);
        case ValueKind::Shared:
            // A null pointer becomes none; a set one goes on to the OtherValue below, which is
            // named after the pointee.
            if (shape.Pointee(value) == nullptr) return {};
            break;
        case ValueKind::Enum: {
            OtherValue other{NameOf(shape.Type, registry), Engine::Json::Serialize(value, shape, registry), {}};
            // Json and Text can differ for an enum: Text is the enumerator's name if the shape can
            // supply it, and otherwise the JSON text.
            other.Text = shape.EnumName ? shape.EnumName(value) : other.Json;
            return other;
        }
        default:
            break;
    }
    OtherValue other{NameOf(shape.Type, registry), Engine::Json::Serialize(value, shape, registry), {}};
    if (shape.Kind == ValueKind::Integer) {
        other.Text = other.Json;
    } else if (shape.Kind == ValueKind::Shared) {
        other.TypeName = NameOf(shape.PointeeType(value), registry);
        other.Text = other.TypeName;
    } else {
        // Lists, records and other kinds have no text form of their own, so their type name stands
        // in; their content is in Json only.
        other.Text = other.TypeName;
    }
    return other;
}

}  // namespace

AnalyticValue AnalyticValue::FromAny(const std::any& value, const ValueShape& shape,
                                     const Engine::Reflection::TypeRegistry& registry) {
    // An empty any, or a shape with no accessor into one, gives none instead of an error.
    if (!value.has_value() || shape.InAny == nullptr) return {};
    // InAny needs a modifiable any. The copy has to live until FromPointer returns, because the
    // pointer refers to its content.
    std::any copy = value;
    return FromPointer(shape.InAny(copy), shape, registry);
}

std::string AnalyticValue::JsonText() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, OtherValue>) {
                return held.Json;
            } else {
                // Serialises with the held type, so a float is written as a float: 0.1f gives 0.1
                // and not the longer digits of its double value.
                return Engine::Json::Serialize(held);
            }
        },
        value_);
}

std::string AnalyticValue::Text() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                // None has no text, so callers that may hold it must test IsNone first.
                throw Engine::NullReferenceException();
            } else if constexpr (std::is_same_v<T, OtherValue>) {
                return held.Text;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else {
                return Engine::Numbers::ToText(held);
            }
        },
        value_);
}

std::string AnalyticValue::TypeName() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // The tests are exclusive, one for each alternative of Storage. A new alternative
            // needs its line here, or the lambda would end without returning a value.
            if constexpr (std::is_same_v<T, std::monostate>) return "null";
            if constexpr (std::is_same_v<T, std::string>) return "String";
            if constexpr (std::is_same_v<T, std::int32_t>) return "Int32";
            if constexpr (std::is_same_v<T, std::int64_t>) return "Int64";
            if constexpr (std::is_same_v<T, double>) return "Double";
            if constexpr (std::is_same_v<T, float>) return "Single";
            if constexpr (std::is_same_v<T, bool>) return "Boolean";
            if constexpr (std::is_same_v<T, OtherValue>) return held.TypeName;
        },
        value_);
}

// Writes compact JSON in insertion order: level 3 and name "home" give {"level":3,"name":"home"},
// and an empty dictionary gives {}.
std::string ToJsonText(const AnalyticDictionary& dictionary) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : dictionary) {
        if (!first) text += ',';
        first = false;
        // Quotes and escapes the key. The replace handler puts the Unicode replacement character
        // in place of invalid UTF-8, where the default handler would throw; non-ASCII text is kept
        // unescaped.
        text += nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        text += ':';
        text += value.JsonText();
    }
    text += '}';
    return text;
}

}  // namespace Core::AnalyticServices::Data

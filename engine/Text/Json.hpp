#pragma once
// JSON texts of records and values, read and written through the field lists
// (TAPPEL_FIELDS) and value shapes (engine/Reflection/ValueShape.hpp).
//
//     struct LevelData {
//         int Level = 0;
//         Status LevelStatus = Status::Locked;
//         Engine::DateTime LastPlayed;
//         TAPPEL_FIELDS(LevelData, TAPPEL_FIELD(Level), TAPPEL_FIELD(LevelStatus), TAPPEL_FIELD(LastPlayed))
//     };
//     std::string text = Engine::Json::Serialize(level);   //
//     {"Level":3,"LevelStatus":1,"LastPlayed":"0001-01-01T00:00:00"} auto copy =
//     Engine::Json::Deserialize<LevelData>(text);
//
// The form (the serializer defaults the stored records rely on):
// - A record is an object of its members in field-list order: fields, then
//   properties, a class's own before inherited ones (the class registry's
//   member order; an unregistered class uses its own or nearest field list).
//   NeverWritten members (table links) are neither written nor read.
//   ReadOnly members are written and skipped on read, unless also
//   ConstructorBound.
// - Numbers as numbers, enums (flag sets too) as their integer, bool as
//   true/false, text as a string, std::optional and std::shared_ptr as null
//   when absent, an observable value as its plain value, DateTime as its ISO
//   8601 text (the zero date as "0001-01-01T00:00:00"), TimeSpan as its "c"
//   text, a class id (std::type_index) as "Full.Name, Module" from the
//   registry, lists as arrays, maps as objects (integer keys as decimal text,
//   enum keys as their names), Array2D as an array of columns.
// - Floats from single precision in their shortest text (0.1f is 0.1);
//   compact output.
// - Reading: members are matched by name, exactly or else ignoring letter
//   case; unknown members are ignored; a member the text lacks keeps the value
//   the object was constructed with, except that a ConstructorBound member
//   takes its type's zero value (entries restored through their
//   constructor). Lists and maps take exactly the text's items. An existing
//   shared object is filled in place (shared observable values stay shared);
//   an empty one is created. null sets pointers, optionals, texts and
//   containers to absent or empty and is an error for numbers and dates.
// - Hooks: a record's OnBeforeSerialize() runs before it is written and its
//   OnAfterDeserialize() after it is read.
// - Interface-typed entries: a shared object whose class differs from the
//   declared one carries its class as a first member "$type": "Full.Name,
//   Module"; reading creates that class through the registry (it must be able
//   to stand for the declared type). The top-level object is written without
//   it, as its own class.
//
// Errors: a text that is not JSON, or does not fit the type, raises
// JsonException naming where it failed; a type with no JSON form raises
// NotSupportedException. The Try forms report a JsonException as a failure
// value instead.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Core/Errors.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Reflection/ValueShape.hpp"

namespace Engine::Json {

using JsonValue = nlohmann::ordered_json;

class JsonException : public FormatException {
public:
    explicit JsonException(const std::string& message) : FormatException(message) {}
    const char* TypeName() const noexcept override { return "JsonException"; }
};

// A text that is not JSON (or nests too deep): "The text is not valid JSON: "
// and the reason, which Reason() gives alone.
class JsonSyntaxException : public JsonException {
public:
    explicit JsonSyntaxException(std::string reason)
        : JsonException("The text is not valid JSON: " + reason), reason_(std::move(reason)) {}
    const char* TypeName() const noexcept override { return "JsonSyntaxException"; }
    const std::string& Reason() const noexcept { return reason_; }

private:
    std::string reason_;
};

// A read that may fail: the value, or the failure's message.
template <class T>
struct JsonResult {
    std::optional<T> Value;
    std::string Error;

    bool Ok() const { return Value.has_value(); }
    explicit operator bool() const { return Ok(); }
};

// ---- Writing ---------------------------------------------------------------

std::string Serialize(const void* value, const Reflection::ValueShape& shape,
                      const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default());

// Any value with a JSON form: a record, a single value ("text" quoted, numbers
// in digits, true or false, null), a list, a map of variants...
template <class T>
std::string Serialize(const T& value,
                      const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default()) {
    return Serialize(&value, Reflection::ShapeOf<T>(), registry);
}

// A registered object as its class `type`; `object` points at that class.
std::string SerializeObject(const void* object, Reflection::TypeId type,
                            const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default());

// ---- Reading -----------------------------------------------------------------

// Reads the text into an existing value (members the text lacks stay).
void Populate(std::string_view text, void* target, const Reflection::ValueShape& shape,
              const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default());

template <class T>
void Populate(std::string_view text, T& target,
              const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default()) {
    Populate(text, &target, Reflection::ShapeOf<T>(), registry);
}

// The same from a parsed tree (Json::TryParse, Assets::Resources::LoadJson), for
// instance as the reader of an Assets::RecordTypes registration:
//     [](const Engine::Json::JsonValue& json, BlueprintConfig& c) { Engine::Json::PopulateFromValue(json, c);
//     }
void PopulateFromValue(const JsonValue& json, void* target, const Reflection::ValueShape& shape,
                       const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default());

template <class T>
void PopulateFromValue(const JsonValue& json, T& target,
                       const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default()) {
    PopulateFromValue(json, &target, Reflection::ShapeOf<T>(), registry);
}

// A new value of T read from the text (T is built by its default
// construction, which may be private to the class and FieldAccess).
template <class T>
T Deserialize(std::string_view text,
              const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default()) {
    T value = Reflection::FieldAccess::Make<T>();
    Populate(text, &value, Reflection::ShapeOf<T>(), registry);
    return value;
}

// A new object of the registered class `type` (or the class the text's
// "$type" names, which must stand for it), seen as `type`; null for the text
// "null".
std::shared_ptr<void> DeserializeObject(
    std::string_view text, Reflection::TypeId type,
    const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default());
// The same; any failure raises JsonException with the given message instead.
std::shared_ptr<void> DeserializeObject(
    std::string_view text, Reflection::TypeId type, const std::string& failureMessage,
    const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default());

template <class T>
JsonResult<T> TryDeserialize(std::string_view text,
                             const Reflection::TypeRegistry& registry = Reflection::TypeRegistry::Default()) {
    JsonResult<T> result;
    try {
        result.Value.emplace(Deserialize<T>(text, registry));
    } catch (const JsonException& error) {
        result.Error = error.what();
    }
    return result;
}

// ---- Parsing -----------------------------------------------------------------

// Texts nesting arrays and objects deeper than this are refused while they are
// parsed: a tree that deep is never data of ours, and copying or printing one
// would run out of stack.
inline constexpr int MaxParseDepth = 256;

// The JSON tree of a text (members in text order). Raises JsonSyntaxException
// when the text is not JSON or nests deeper than MaxParseDepth; the message
// quotes at most a short piece of the text.
JsonValue Parse(std::string_view text, bool allowComments = true);

// The same, or none when the text is not JSON. Comments are allowed.
std::optional<JsonValue> TryParse(std::string_view text);

// A short quote of a value for messages: its compact JSON text (non-ASCII
// escaped, broken UTF-8 replaced), cut after `limit` characters with "...".
// Only the quoted piece is ever written out, however large or deep the value.
std::string Excerpt(const JsonValue& value, std::size_t limit = 80);
// The same for a plain text (not JSON-quoted).
std::string ExcerptText(std::string_view text, std::size_t limit = 80);

}  // namespace Engine::Json

#pragma once
// JSON text of cell values: the fallback of the cell converters, for cells
// whose type has no text form of its own, and the written form of several
// converters. Values are read as the serializer's default settings do:
// numbers from numbers (or from texts holding one), enums from numbers or
// names, dates as ISO 8601 texts, lists from arrays, maps from objects keyed
// by their keys' texts, tuples from {"Item1": ..., "Item2": ...}, vectors from
// {"x": ..., "y": ...}, registered classes from objects whose members are
// matched by name (letter case ignored; missing members keep their defaults,
// unknown ones are ignored). Writing mirrors it; enums write as numbers.
#include <any>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Reflection/TypeId.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Blueprints::CellJson {

using Json = nlohmann::ordered_json;
using Engine::Reflection::TypeId;
using Engine::Reflection::TypeRegistry;

// The value of `type` in the JSON text; an empty `std::any` for null where the
// type can be none. Throws on text that is no JSON or does not fit the type.
std::any Read(std::string_view text, TypeId type, const TypeRegistry& registry);
std::any FromJson(const Json& json, TypeId type, const TypeRegistry& registry);

// The compact JSON text of a value of `type` (none writes null).
std::string Write(const std::any& value, TypeId type, const TypeRegistry& registry);
Json ToJson(const std::any& value, TypeId type, const TypeRegistry& registry);

// A name for messages: the registered full name of a class, the C++ name of a
// built-in type, else the compiler's name.
std::string TypeName(TypeId type, const TypeRegistry& registry);

}  // namespace Blueprints::CellJson

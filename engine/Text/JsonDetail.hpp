#pragma once
// Internal to the JSON mapping (JsonWrite.cpp, JsonRead.cpp).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Reflection/ValueShape.hpp"

namespace Engine::Json::Detail {

inline constexpr const char* TypeMember = "$type";
// Deeper nesting is refused (a reference loop, or hostile input).
inline constexpr int MaxDepth = 64;

// A record's members in JSON order, with the adjustment an unregistered
// class's inherited field list needs.
struct MemberList {
    std::vector<Reflection::MemberRef> Members;
    std::unique_ptr<Reflection::CastPath> Path;
};

MemberList MembersOf(const Reflection::TypeRegistry& registry, Reflection::TypeId type,
                     const Reflection::ValueShape* shape);

// The registry's shape of a class when it has one, else `fallback`.
const Reflection::ValueShape* RecordShapeOf(const Reflection::TypeRegistry& registry, Reflection::TypeId type,
                                            const Reflection::ValueShape* fallback);

// "Full.Name, Module".
std::string ClassText(const Reflection::TypeInfo& type);
// The class a "Full.Name, Module" (or "Full.Name") text names, or null.
const Reflection::TypeInfo* FindClass(const Reflection::TypeRegistry& registry, std::string_view text);
// A name for messages.
std::string TypeText(const Reflection::TypeRegistry& registry, Reflection::TypeId type);

}  // namespace Engine::Json::Detail

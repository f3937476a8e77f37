/*
 * Answers, from the class registry and the value shapes, what a record's members are and in which
 * order, which shape describes a class, and how a class is named in JSON and in messages. Where a
 * class is not registered, the caller's shape or a diagnostic name stands in. None of these
 * functions keeps state.
 */
#include "engine/Text/JsonDetail.hpp"

namespace Engine::Json::Detail {

MemberList MembersOf(const Reflection::TypeRegistry& registry, Reflection::TypeId type,
                     const Reflection::ValueShape* shape) {
    MemberList list;
    // The registry's member list is final for a registered class, even if empty; the shape's own
    // field list is not consulted then.
    if (registry.Find(type) != nullptr) {
        list.Members = registry.Members(type);
        return list;
    }
    if (shape == nullptr || shape->Fields == nullptr) return list;
    const Reflection::FieldList* fields = shape->Fields();
    if (fields == nullptr) return list;
    // The path lives on the heap because the members point at it, and its address must not change
    // when the list is moved.
    if (shape->ToFieldsOwner != nullptr)
        list.Path = std::make_unique<Reflection::CastPath>(Reflection::CastPath{{shape->ToFieldsOwner}});
    // Fields before properties, as the registry orders them.
    for (const bool properties : {false, true})
        for (const auto& member : fields->Members())
            if ((member->Kind() == Reflection::MemberKind::Property) == properties)
                list.Members.emplace_back(member.get(), list.Path.get());
    return list;
}

const Reflection::ValueShape* RecordShapeOf(const Reflection::TypeRegistry& registry, Reflection::TypeId type,
                                            const Reflection::ValueShape* fallback) {
    const Reflection::TypeInfo* info = registry.Find(type);
    // A registered shape of another kind does not count, so the caller may get its own fallback
    // back, null included.
    if (info != nullptr && info->Shape != nullptr && info->Shape->Kind == Reflection::ValueKind::Record)
        return info->Shape;
    return fallback;
}

std::string ClassText(const Reflection::TypeInfo& type) {
    return type.Module.empty() ? type.FullName : type.FullName + ", " + type.Module;
}

const Reflection::TypeInfo* FindClass(const Reflection::TypeRegistry& registry, std::string_view text) {
    return registry.FindByQualifiedName(text);
}

std::string TypeText(const Reflection::TypeRegistry& registry, Reflection::TypeId type) {
    if (const auto* info = registry.Find(type)) return info->FullName;
    return Reflection::DiagnosticTypeName(type);
}

}  // namespace Engine::Json::Detail

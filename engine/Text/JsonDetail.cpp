#include "engine/Text/JsonDetail.hpp"

#include "engine/Text/Ascii.hpp"

namespace Engine::Json::Detail {

MemberList MembersOf(const Reflection::TypeRegistry& registry, Reflection::TypeId type,
                     const Reflection::ValueShape* shape) {
    MemberList list;
    if (registry.Find(type) != nullptr) {
        list.Members = registry.Members(type);
        return list;
    }
    if (shape == nullptr || shape->Fields == nullptr) return list;
    const Reflection::FieldList* fields = shape->Fields();
    if (fields == nullptr) return list;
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
    if (info != nullptr && info->Shape != nullptr && info->Shape->Kind == Reflection::ValueKind::Record)
        return info->Shape;
    return fallback;
}

std::string ClassText(const Reflection::TypeInfo& type) {
    return type.Module.empty() ? type.FullName : type.FullName + ", " + type.Module;
}

const Reflection::TypeInfo* FindClass(const Reflection::TypeRegistry& registry, std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::string_view name = Ascii::Trim(text.substr(0, comma));
    const std::string_view module =
        comma == std::string_view::npos ? std::string_view{} : Ascii::Trim(text.substr(comma + 1));
    if (name.empty()) return nullptr;
    if (const auto* found = registry.FindByFullName(name, module)) return found;
    return module.empty() ? nullptr : registry.FindByFullName(name);
}

std::string TypeText(const Reflection::TypeRegistry& registry, Reflection::TypeId type) {
    if (const auto* info = registry.Find(type)) return info->FullName;
    return Reflection::DiagnosticTypeName(type);
}

}  // namespace Engine::Json::Detail

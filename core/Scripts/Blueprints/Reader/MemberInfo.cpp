/*
 * Pairs a member with the description of its type, looked up once here; a missing description
 * throws, so ValueShape can dereference without a check.
 */
#include "core/Scripts/Blueprints/Reader/MemberInfo.hpp"

#include "engine/Core/Errors.hpp"

namespace Blueprints {

MemberInfo::MemberInfo(Engine::Reflection::MemberRef member)
    : member_(member), shape_(Engine::Reflection::ValueTypes::Find(member->Type())) {
    if (shape_ == nullptr)
        throw Engine::InvalidOperationException("The type of the member " + member->Name() +
                                                " is not described.");
}

}  // namespace Blueprints

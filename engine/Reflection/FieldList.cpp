/*
 * Fallbacks for members without a shared pointer: both throw, and PropertyMember's SetShared ends
 * here when its value is no std::shared_ptr.
 */
#include "engine/Reflection/FieldList.hpp"

namespace Engine::Reflection {

std::shared_ptr<void> MemberInfo::GetShared(const void*) const {
    throw NotSupportedException("The member '" + name_ + "' does not hold a shared object.");
}

void MemberInfo::SetShared(void*, std::shared_ptr<void>) const {
    throw NotSupportedException("The member '" + name_ + "' does not hold a shared object.");
}

}  // namespace Engine::Reflection

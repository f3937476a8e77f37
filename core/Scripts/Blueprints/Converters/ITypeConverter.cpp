/*
 * Stores a converted cell through the function pointers of the member's type description, which
 * know the concrete type behind the untyped storage.
 */
#include "core/Scripts/Blueprints/Converters/ITypeConverter.hpp"

#include "engine/Core/Errors.hpp"

namespace Blueprints {

void ITypeConverter::ConvertInto(std::string_view text, const ValueType& type, void* storage) const {
    std::any value = ConvertFromString(text, type.Id);
    if (!value.has_value()) {
        if (type.Reset == nullptr)
            throw Engine::NotSupportedException("The member type has no default value.");
        // None overwrites whatever the member held before with its default.
        type.Reset(storage);
        return;
    }
    if (type.Assign == nullptr) throw Engine::NotSupportedException("The member type cannot be assigned.");
    type.Assign(storage, value);
}

}  // namespace Blueprints

/*
 * Tries the enum's own parser first and hands what it declines to the JSON fallback of the base
 * class.
 */
#include "core/Scripts/Blueprints/Converters/EnumConverter.hpp"

#include "engine/Core/Errors.hpp"

namespace Blueprints {

EnumConverter::EnumConverter(TypeId type, const Engine::Reflection::TypeRegistry& registry)
    : DefaultTypeConverter(registry), shape_(Engine::Reflection::ValueTypes::Find(type)) {
    // The other methods dereference shape_ unchecked and rely on this test.
    if (shape_ == nullptr || shape_->Kind != Engine::Reflection::ValueTypeKind::Enum)
        throw Engine::ArgumentException("type is not an enum type.");
}

std::any EnumConverter::ConvertFromString(std::string_view text, TypeId type) const {
    if (type == shape_->Id) {
        if (auto value = shape_->ParseEnum(text)) return *value;
    }
    return DefaultTypeConverter::ConvertFromString(text, type);
}

void EnumConverter::ConvertInto(std::string_view text, const ValueType& type, void* storage) const {
    if (type.Id == shape_->Id && shape_->ParseEnumInto != nullptr && shape_->ParseEnumInto(text, storage)) return;
    // The inherited version calls the virtual ConvertFromString, so a declined text meets
    // ParseEnum and then JSON before it fails.
    DefaultTypeConverter::ConvertInto(text, type, storage);
}

std::string EnumConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (!value.has_value()) return {};
    // Goes by the type held in the value, not by the type argument.
    if (value.type() == shape_->Id) return shape_->EnumText(value);
    return DefaultTypeConverter::ConvertToString(value, type);
}

}  // namespace Blueprints

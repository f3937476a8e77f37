/*
 * Adapts the converter of T to std::optional<T> by taking the optional apart and putting it
 * together through its ValueType. The constructor checks the shape before it fetches the
 * underlying converter from the cache, and both conversions then work from these two members.
 */
#include "core/Scripts/Blueprints/Converters/NullableConverter.hpp"

#include <vector>

#include "core/Scripts/Blueprints/Converters/TypeConverterCache.hpp"
#include "engine/Core/Errors.hpp"

namespace Blueprints {

namespace {

const ValueType* NullableShape(TypeId type) {
    const ValueType* shape = Engine::Reflection::ValueTypes::Find(type);
    if (shape == nullptr || shape->Kind != Engine::Reflection::ValueTypeKind::Optional ||
        shape->Compose == nullptr)
        throw Engine::ArgumentException("type is not a nullable type.");
    return shape;
}

}  // namespace

NullableConverter::NullableConverter(TypeId type, TypeConverterCache& cache)
    : DefaultTypeConverter(cache.Registry()), shape_(NullableShape(type)) {
    underlying_ = cache.GetConverter(shape_->Arguments.front());
}

std::any NullableConverter::ConvertFromString(std::string_view text, TypeId) const {
    if (text.empty()) return {};
    std::vector<std::any> parts;
    parts.push_back(underlying_->ConvertFromString(text, UnderlyingType()));
    return shape_->Compose(parts);
}

std::string NullableConverter::ConvertToString(const std::any& value, TypeId) const {
    // A bare T, or an empty value, has no optional to take apart and goes on unchanged: an int
    // given for std::optional<int> is written as that int.
    if (!value.has_value() || value.type() != shape_->Id)
        return underlying_->ConvertToString(value, UnderlyingType());
    auto parts = shape_->Decompose(value);
    return underlying_->ConvertToString(parts.empty() ? std::any() : parts.front(), UnderlyingType());
}

}  // namespace Blueprints

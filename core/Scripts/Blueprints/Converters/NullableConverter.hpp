#pragma once
// Cells of optional values (`std::optional<T>`): empty text is none, any
// other text goes to the converter of T; writing goes to that converter too.
#include <memory>

#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"

namespace Blueprints {

class TypeConverterCache;

class NullableConverter : public DefaultTypeConverter {
public:
    // Throws ArgumentException "type is not a nullable type." for a type that
    // is no std::optional.
    NullableConverter(TypeId type, TypeConverterCache& cache);

    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    TypeId NullableType() const { return shape_->Id; }
    TypeId UnderlyingType() const { return shape_->Arguments.front(); }
    const std::shared_ptr<ITypeConverter>& UnderlyingTypeConverter() const { return underlying_; }

private:
    const ValueType* shape_;
    std::shared_ptr<ITypeConverter> underlying_;
};

}  // namespace Blueprints

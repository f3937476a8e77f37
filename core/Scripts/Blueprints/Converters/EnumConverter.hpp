#pragma once
// Enum cells: a member name exactly as declared (letter case counts), the
// value's number, or member names joined by commas (their values combined).
// Writes the member name, the number of a value without one, or the flag
// names joined by ", "; none writes empty text.
#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"

namespace Blueprints {

class EnumConverter : public DefaultTypeConverter {
public:
    // `type` must be a noted enum type.
    EnumConverter(TypeId type, const Engine::Reflection::TypeRegistry& registry);

    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;
    void ConvertInto(std::string_view text, const ValueType& type, void* storage) const override;

    // The enum type it reads.
    const ValueType& Shape() const { return *shape_; }

private:
    const ValueType* shape_;
};

}  // namespace Blueprints

#pragma once
// Cells of the engine's float vectors: the components as 32-bit floats
// separated by `delimiter` ("0.5|2"). Empty text is none; a missing part or a
// bad number is an error. Writes each component in the general float form.
#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"

namespace Blueprints {

class Vector2TextConverter : public DefaultTypeConverter {
public:
    explicit Vector2TextConverter(char delimiter = '|', const Engine::Reflection::TypeRegistry& registry =
                                                            Engine::Reflection::TypeRegistry::Default())
        : DefaultTypeConverter(registry), delimiter(delimiter) {}
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    const char delimiter;
};

class Vector3TextConverter : public DefaultTypeConverter {
public:
    explicit Vector3TextConverter(char delimiter = '|', const Engine::Reflection::TypeRegistry& registry =
                                                            Engine::Reflection::TypeRegistry::Default())
        : DefaultTypeConverter(registry), delimiter(delimiter) {}
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    const char delimiter;
};

}  // namespace Blueprints

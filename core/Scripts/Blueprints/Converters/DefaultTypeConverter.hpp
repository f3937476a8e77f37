#pragma once
// The base of most cell converters and the converter of every type without
// one of its own: the JSON fallback. Reading takes the cell as JSON text of
// the member type; writing gives the value's JSON text, none as empty text.
#include <any>
#include <string>
#include <string_view>

#include "core/Scripts/Blueprints/Converters/ITypeConverter.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Blueprints {

class DefaultTypeConverter : public ITypeConverter {
public:
    explicit DefaultTypeConverter(
        const Engine::Reflection::TypeRegistry& registry = Engine::Reflection::TypeRegistry::Default())
        : registry_(&registry) {}

    // Empty text is none for a type that can be none (a shared pointer or an
    // optional) and an error for any other. Any failure becomes the
    // conversion error (ConversionError below).
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    const Engine::Reflection::TypeRegistry& Registry() const { return *registry_; }

protected:
    // "The conversion cannot be performed." with the text and the member type.
    [[noreturn]] void ThrowConversionError(std::string_view text, TypeId type) const;

private:
    const Engine::Reflection::TypeRegistry* registry_;
};

// The message of a failed conversion:
//   "The conversion cannot be performed.\n    Text: '<text>'\n    MemberType: <type>\n"
std::string ConversionErrorMessage(std::string_view text, const std::string& memberTypeName);

}  // namespace Blueprints

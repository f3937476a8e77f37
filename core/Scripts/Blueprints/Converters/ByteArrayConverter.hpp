#pragma once
// Byte-array cells (`std::vector<std::uint8_t>`): hexadecimal (two digits per
// byte, either case, an optional "0x" prefix, optionally "-" between bytes) or
// standard Base64. An empty cell is an empty array.
#include <any>
#include <map>
#include <string>

#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/Errors.hpp"

namespace Blueprints {

enum class ByteArrayConverterOptions : unsigned {
    None = 0,
    Hexadecimal = 1,
    Base64 = 2,
    HexDashes = 4,
    HexInclude0x = 8,
};
constexpr ByteArrayConverterOptions operator|(ByteArrayConverterOptions a, ByteArrayConverterOptions b) {
    return static_cast<ByteArrayConverterOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasOption(ByteArrayConverterOptions set, ByteArrayConverterOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}
inline auto TappelDescribeEnum(ByteArrayConverterOptions*) {
    return TAPPEL_ENUM_VALUES(ByteArrayConverterOptions, None, Hexadecimal, Base64, HexDashes, HexInclude0x)
        .Flags();
}

// The argument error of a converter configuration, with the offending value
// attached under a name.
class ConverterConfigurationException : public Engine::ArgumentException {
public:
    ConverterConfigurationException(const std::string& message, std::map<std::string, std::any> data)
        : Engine::ArgumentException(message), data_(std::move(data)) {}
    const char* TypeName() const noexcept override { return "ArgumentException"; }
    const std::map<std::string, std::any>& Data() const { return data_; }

private:
    std::map<std::string, std::any> data_;
};

class ByteArrayConverter : public DefaultTypeConverter {
public:
    // Base64 together with any hexadecimal option is refused with
    // ConverterConfigurationException, the options under "options".
    explicit ByteArrayConverter(
        ByteArrayConverterOptions options = ByteArrayConverterOptions::Hexadecimal |
                                            ByteArrayConverterOptions::HexInclude0x,
        const Engine::Reflection::TypeRegistry& registry = Engine::Reflection::TypeRegistry::Default());

    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    ByteArrayConverterOptions Options() const { return options_; }
    // "-" with HexDashes, else empty.
    const std::string& HexStringPrefix() const { return hexStringPrefix_; }
    // Characters per byte: 3 with HexDashes, else 2.
    int ByteLength() const { return byteLength_; }

private:
    ByteArrayConverterOptions options_;
    std::string hexStringPrefix_;
    int byteLength_;
};

}  // namespace Blueprints

/*
 * Turns the text of a cell into a byte vector and back, as Base64 or as hexadecimal digits. The
 * constructor refuses a mix of the two and fixes the separator that both directions then share, so
 * text written by a converter has the dashes its own reading expects. Malformed text ends in a
 * FormatException and not in a partial array.
 */
#include "core/Scripts/Blueprints/Converters/ByteArrayConverter.hpp"

#include <cstdint>
#include <vector>

#include "engine/Text/ByteCodecs.hpp"

namespace Blueprints {

namespace {

// Mask for the conflict check: HasOption is true when a single bit is shared, so Base64 with just
// HexDashes is caught too (6 & 13 = 4).
constexpr ByteArrayConverterOptions HexOptions = ByteArrayConverterOptions::Hexadecimal |
                                                 ByteArrayConverterOptions::HexDashes |
                                                 ByteArrayConverterOptions::HexInclude0x;

}  // namespace

ByteArrayConverter::ByteArrayConverter(ByteArrayConverterOptions options,
                                       const Engine::Reflection::TypeRegistry& registry)
    : DefaultTypeConverter(registry), options_(options) {
    if (HasOption(options, ByteArrayConverterOptions::Base64) && HasOption(options, HexOptions))
        throw ConverterConfigurationException(
            "ByteArrayConverter must be configured exclusively with HexDecimal options, or exclusively with "
            "Base64 options.  Was " +
                Engine::EnumInfo<ByteArrayConverterOptions>::FlagNames(options),
            {{"options", std::any(options)}});
    const bool dashes = HasOption(options, ByteArrayConverterOptions::HexDashes);
    hexStringPrefix_ = dashes ? "-" : "";
    byteLength_ = dashes ? 3 : 2;
}

std::any ByteArrayConverter::ConvertFromString(std::string_view text, TypeId) const {
    if (text.empty()) return std::vector<std::uint8_t>();
    if (HasOption(options_, ByteArrayConverterOptions::Base64)) {
        if (auto bytes = Engine::TryParseBase64(text)) return *bytes;
        throw Engine::FormatException(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
            "padding characters, or an illegal character among the padding characters.");
    }
    // Without the Base64 flag the text is taken as hexadecimal, even for None.
    if (auto bytes = Engine::TryParseHex(text, hexStringPrefix_)) return *bytes;
    throw Engine::FormatException("Could not find any recognizable digits.");
}

std::string ByteArrayConverter::ConvertToString(const std::any& value, TypeId type) const {
    const auto* bytes = std::any_cast<std::vector<std::uint8_t>>(&value);
    // A std::any that is empty or holds another type lands here, since the pointer form of
    // any_cast returns null and does not throw.
    if (bytes == nullptr) return DefaultTypeConverter::ConvertToString(value, type);
    if (HasOption(options_, ByteArrayConverterOptions::Base64)) return Engine::ToBase64(*bytes);
    Engine::HexOptions hex;
    hex.upperCase = true;
    hex.prefix = HasOption(options_, ByteArrayConverterOptions::HexInclude0x);
    hex.separator = hexStringPrefix_;
    return Engine::ToHex(*bytes, hex);
}

}  // namespace Blueprints

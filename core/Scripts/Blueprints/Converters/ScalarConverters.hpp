#pragma once
// Converters of the simple cell types: booleans, integers, decimal and
// floating-point numbers, characters and texts. Numbers are read and written
// culture-free ("." decimal point); a text the standard parse refuses goes to
// the JSON fallback, whose failure is the conversion error.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"
#include "engine/Text/NumberParse.hpp"

namespace Blueprints {

// "true"/"false" in any letter case with white space around; else a 16-bit
// integer text, 1 true and 0 false. Writes "true" or "false".
class BooleanConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;
    void ConvertInto(std::string_view text, const ValueType& type, void* storage) const override;

    static std::optional<bool> TryRead(std::string_view text);
};

// The standard integer parse of T: optional surrounding white space and a
// leading sign, then digits. Writes the number in decimal.
template <class T>
class IntegerConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;

    std::any ConvertFromString(std::string_view text, TypeId type) const override {
        if (auto value = Engine::Numbers::TryParseInteger<T>(text)) return *value;
        return DefaultTypeConverter::ConvertFromString(text, type);
    }
    std::string ConvertToString(const std::any& value, TypeId type) const override {
        if (const T* number = std::any_cast<T>(&value)) return std::to_string(*number);
        return DefaultTypeConverter::ConvertToString(value, type);
    }
    void ConvertInto(std::string_view text, const ValueType& type, void* storage) const override {
        if (type.Id != Engine::Reflection::TypeIdOf<T>())
            return DefaultTypeConverter::ConvertInto(text, type, storage);
        if (auto value = Engine::Numbers::TryParseInteger<T>(text)) {
            *static_cast<T*>(storage) = *value;
            return;
        }
        DefaultTypeConverter::ConvertInto(text, type, storage);
    }
};

using ByteConverter = IntegerConverter<std::uint8_t>;
using SByteConverter = IntegerConverter<std::int8_t>;
using Int16Converter = IntegerConverter<std::int16_t>;
using Int32Converter = IntegerConverter<std::int32_t>;
using Int64Converter = IntegerConverter<std::int64_t>;
using UInt16Converter = IntegerConverter<std::uint16_t>;
using UInt32Converter = IntegerConverter<std::uint32_t>;
using UInt64Converter = IntegerConverter<std::uint64_t>;

// Decimal numbers (held as long double): white space, sign, digits with ","
// thousands separators, a "." and decimals; no exponent.
class DecimalConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    static std::optional<long double> TryRead(std::string_view text);
};

// 64-bit floats: the standard floating-point parse (white space, sign,
// decimal point, exponent, thousands separators). Writes the shortest text
// that reads back to the same value ("R"), or "G17" where "R" would not
// round-trip the type's largest value.
class DoubleConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;
    void ConvertInto(std::string_view text, const ValueType& type, void* storage) const override;

    // The writing format, worked out on first use.
    static const std::string& DefaultFormat();
};

// The cell parse of the two floating-point converters (none when the text is
// not a number of their forms).
std::optional<float> ReadFloatCell(std::string_view text);
std::optional<double> ReadDoubleCell(std::string_view text);

// 32-bit floats, as DoubleConverter with "G9" in place of "G17".
class SingleConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;
    void ConvertInto(std::string_view text, const ValueType& type, void* storage) const override;

    static const std::string& DefaultFormat();
};

// One character; a text of two or more characters is trimmed first. Writes
// the JSON text of the character.
class CharConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;
};

// The text unchanged (an empty cell is empty text). Writes the text; none or
// white space only writes empty text.
class StringConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;
    void ConvertInto(std::string_view text, const ValueType& type, void* storage) const override;
};

}  // namespace Blueprints

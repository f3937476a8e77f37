/*
 * Picks, for a converter and a member type, a plain function that parses a cell straight into the
 * member's storage. DirectReadOf compares both the type and the exact converter class, and returns
 * null when no pair fits. The chosen function casts the untyped storage pointer without checking
 * it, so it may only be used with storage of the type it was chosen for.
 */
#include "core/Scripts/Blueprints/Converters/DirectRead.hpp"

#include <cstdint>
#include <string>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "core/Scripts/Blueprints/Converters/EnumConverter.hpp"
#include "core/Scripts/Blueprints/Converters/ScalarConverters.hpp"

namespace Blueprints {

namespace {

template <class T>
bool ReadInteger(std::string_view text, void* storage) {
    if (auto value = Engine::Numbers::TryParseInteger<T>(text)) {
        *static_cast<T*>(storage) = *value;
        return true;
    }
    // The storage is untouched here, so the converter can still take the cell.
    return false;
}

template <class T>
bool ReadFloating(std::string_view text, void* storage) {
    // The parse is shared by type: float cells go through ReadFloatCell, others through
    // ReadDoubleCell.
    std::optional<T> value;
    if constexpr (std::is_same_v<T, float>)
        value = ReadFloatCell(text);
    else
        value = ReadDoubleCell(text);
    if (value) {
        *static_cast<T*>(storage) = *value;
        return true;
    }
    return false;
}

bool ReadFlag(std::string_view text, void* storage) {
    if (auto value = BooleanConverter::TryRead(text)) {
        *static_cast<bool*>(storage) = *value;
        return true;
    }
    return false;
}

bool ReadText(std::string_view text, void* storage) {
    // Accepts every text, empty included, so ReadCell never falls back to the converter after it.
    static_cast<std::string*>(storage)->assign(text);
    return true;
}

// The direct read of T's built-in converter TConverter, when both match.
template <class T, class TConverter>
bool Matches(const ITypeConverter& converter, const ValueType& type) {
    // typeid gives the dynamic class, so a class derived from TConverter does not match and its
    // overrides stay in effect.
    return type.Id == Engine::Reflection::TypeIdOf<T>() && typeid(converter) == typeid(TConverter);
}

template <class T>
DirectRead IntegerRead(const ITypeConverter& converter, const ValueType& type) {
    return Matches<T, IntegerConverter<T>>(converter, type) ? &ReadInteger<T> : nullptr;
}

}  // namespace

DirectRead DirectReadOf(const ITypeConverter& converter, const ValueType& type) {
    if (Matches<std::string, StringConverter>(converter, type)) return &ReadText;
    if (Matches<bool, BooleanConverter>(converter, type)) return &ReadFlag;
    if (Matches<float, SingleConverter>(converter, type)) return &ReadFloating<float>;
    if (Matches<double, DoubleConverter>(converter, type)) return &ReadFloating<double>;
    // The typeid test must come before the cast, which is unchecked. The shape test rejects a
    // converter built for another enum. A null ParseEnumInto simply means no direct read.
    if (type.Kind == Engine::Reflection::ValueTypeKind::Enum && typeid(converter) == typeid(EnumConverter) &&
        static_cast<const EnumConverter&>(converter).Shape().Id == type.Id)
        return type.ParseEnumInto;
    // At most one entry is non-null, as the member has one type. An int32 member with
    // IntegerConverter<int32_t> gives ReadInteger<int32_t>; with IntegerConverter<int64_t> it
    // gives null.
    for (DirectRead read :
         {IntegerRead<std::int32_t>(converter, type), IntegerRead<std::int64_t>(converter, type),
          IntegerRead<std::int16_t>(converter, type), IntegerRead<std::int8_t>(converter, type),
          IntegerRead<std::uint8_t>(converter, type), IntegerRead<std::uint16_t>(converter, type),
          IntegerRead<std::uint32_t>(converter, type), IntegerRead<std::uint64_t>(converter, type)})
        if (read != nullptr) return read;
    return nullptr;
}

}  // namespace Blueprints

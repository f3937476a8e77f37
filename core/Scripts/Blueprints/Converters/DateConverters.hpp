#pragma once
// Date cells.
#include <string>

#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"

namespace Blueprints {

// `Engine::DateTime` in one exact format (registered with "o", the round-trip
// form with seven fraction digits and the zone designator), culture-free and
// adjusted to universal time. A text that does not match, or a date before
// 1 January 1753, reads as none. Writes the date in the same format.
class DateConverter : public ITypeConverter {
public:
    explicit DateConverter(std::string dateFormat) : dateFormat(std::move(dateFormat)) {}

    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    const std::string dateFormat;
};

// `Engine::DateTimeOffset` in its standard forms; a text that does not parse
// is an error. Writes the JSON text (ISO 8601 with the offset, in quotes).
class DateTimeOffsetConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
};

}  // namespace Blueprints

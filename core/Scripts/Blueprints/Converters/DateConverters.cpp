#include "core/Scripts/Blueprints/Converters/DateConverters.hpp"

#include "engine/Text/DateTime.hpp"
#include "engine/Text/DateTimeOffset.hpp"

namespace Blueprints {

namespace {

// The earliest date a table may hold; earlier ones read as none.
const Engine::DateTime& EarliestDate() {
    static const Engine::DateTime earliest(1753, 1, 1);
    return earliest;
}

}  // namespace

std::any DateConverter::ConvertFromString(std::string_view text, TypeId) const {
    auto date = Engine::DateTime::TryParseExact(text, dateFormat, Engine::DateTimeStyles::AdjustToUniversal);
    if (!date || *date < EarliestDate()) return {};
    return *date;
}

std::string DateConverter::ConvertToString(const std::any& value, TypeId) const {
    // The value's own text in the format: going through the general text form
    // first would drop the fraction and the zone.
    if (const auto* date = std::any_cast<Engine::DateTime>(&value)) return date->ToString(dateFormat);
    if (const auto* text = std::any_cast<std::string>(&value)) {
        if (auto date = Engine::DateTime::TryParse(*text)) return date->ToString(dateFormat);
    }
    return {};
}

std::any DateTimeOffsetConverter::ConvertFromString(std::string_view text, TypeId) const {
    return Engine::DateTimeOffset::Parse(text);
}

}  // namespace Blueprints

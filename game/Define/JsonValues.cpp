/*
 * Reads 32-bit integers strictly and quotes offending values for the error messages.
 */
#include "game/Define/JsonValues.hpp"

#include <limits>

#include "engine/Text/Json.hpp"

namespace Velmora::Tappel::JsonValues {

std::string Quote(const nlohmann::ordered_json& value) {
    return Engine::Json::Excerpt(value, 40);
}

std::int32_t ReadInt32(const nlohmann::ordered_json& value) {
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // Must be tested first, since is_number_integer is true for unsigned values too. Read as
    // int64, 18446744073709551615 would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(high)) return static_cast<std::int32_t>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= low && number <= high) return static_cast<std::int32_t>(number);
    } else {
        throw Engine::FormatException("expected a whole number, found " + Quote(value));
    }
    // Both number branches fall through to here when out of range, as 2147483648 does.
    throw Engine::FormatException("the number " + Quote(value) + " is outside the 32-bit range");
}

}  // namespace Velmora::Tappel::JsonValues

/*
 * Converts between dates and Unix time through DateTimeOffset and formats a date as text; it keeps
 * no state.
 */
#include "core/Scripts/Utilities/Time/DateTimeExtensions.hpp"

#include <fmt/format.h>

#include "engine/Text/FmtFormatters.hpp"

namespace Tarnwell::Scripts::Utilities::DateTimeExtensions {

Engine::DateTimeOffset GetTimestamp(Engine::DateTime date) {
    return Engine::DateTimeOffset(date);
}

std::int64_t GetTimestampInSecond(Engine::DateTime date) {
    // The offset is taken into account: 07:00 on 1 January 1970 at +07:00 gives 0.
    return GetTimestamp(date).ToUnixTimeSeconds();
}

Engine::DateTime ToDateTime(std::int64_t timestamp) {
    return Engine::DateTimeOffset::FromUnixTimeSeconds(timestamp).UtcDateTime();
}

std::int64_t GetCurrentTimestampInSecond() {
    return Engine::DateTimeOffset::UtcNow().ToUnixTimeSeconds();
}

std::int64_t GetCurrentTimestampInMilliSecond() {
    return Engine::DateTimeOffset::UtcNow().ToUnixTimeMilliseconds();
}

std::string ToFormatDateTime(Engine::DateTime date) {
    // Day first: 5 March 2024 gives "05/03/2024".
    return fmt::format("{0:dd/MM/yyyy}", date);
}

}  // namespace Tarnwell::Scripts::Utilities::DateTimeExtensions

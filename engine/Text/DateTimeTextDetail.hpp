#pragma once
// Shared by DateTime and DateTimeOffset: formatting with an explicit offset and
// the general reading before any zone conversion. Not for other callers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Text/DateTime.hpp"

namespace Engine::DateTimeTextDetail {

// Formats a clock reading; with an offset, "K" and "z" forms show it instead of
// the kind's. Throws FormatException.
std::string Format(const DateTime& clock, std::string_view format, const TimeSpan* offset);

struct ZonedReading {
    std::int64_t clockTicks = 0;
    bool hasZone = false;
    std::int64_t offsetTicks = 0;
};

// The general reading of DateTime::TryParse, zone not applied.
std::optional<ZonedReading> ReadGeneral(std::string_view text);

}  // namespace Engine::DateTimeTextDetail

#pragma once
// An instant together with the UTC offset it is shown at: a clock reading and
// an offset in whole minutes (-14:00..+14:00). Equality and order compare the
// instants. Unix times count from 1970-01-01 00:00 UTC.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Text/DateTime.hpp"

namespace Engine {

class DateTimeOffset {
public:
    // 0001-01-01 00:00 at offset zero.
    DateTimeOffset() = default;
    // The offset follows the kind: zero for UTC, the local offset of that time
    // for local and unspecified times.
    explicit DateTimeOffset(DateTime value);
    // A clock reading shown at an offset. Throws ArgumentException for an offset
    // that is not whole minutes, beyond 14 hours, or not zero for a UTC reading,
    // and ArgumentOutOfRangeException when the instant leaves the date range.
    DateTimeOffset(DateTime clock, TimeSpan offset);

    static DateTimeOffset Now();
    static DateTimeOffset UtcNow();
    // Throws ArgumentOutOfRangeException outside the date range.
    static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(std::int64_t milliseconds);

    // The clock reading at the offset, kind Unspecified.
    DateTime ClockDateTime() const { return DateTime(clockTicks_, DateTimeKind::Unspecified); }
    DateTime UtcDateTime() const { return DateTime(UtcTicks(), DateTimeKind::Utc); }
    DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
    TimeSpan Offset() const { return TimeSpan(offsetTicks_); }
    std::int64_t UtcTicks() const { return clockTicks_ - offsetTicks_; }

    // Whole units since the Unix epoch, rounded toward negative infinity.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    DateTimeOffset ToUniversalTime() const { return DateTimeOffset(UtcDateTime()); }
    DateTimeOffset ToLocalTime() const { return DateTimeOffset(LocalDateTime()); }

    bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const {
        return UtcTicks() <=> other.UtcTicks();
    }
    TimeSpan operator-(const DateTimeOffset& other) const { return TimeSpan(UtcTicks() - other.UtcTicks()); }

    // "MM/dd/yyyy HH:mm:ss zzz", e.g. "05/01/2024 08:00:00 +07:00".
    std::string ToString() const;
    // Custom or standard DateTime formats, where "K", "z", "zz" and "zzz" show
    // this value's offset. Throws FormatException.
    std::string ToString(std::string_view format) const;
    // ISO 8601 as the serializer writes it: up to seven fraction digits without
    // trailing zeros and the offset ("2024-05-01T08:00:00.5+07:00").
    std::string ToIsoString() const;

    // The standard forms: those DateTime::TryParse reads; a text without a zone
    // is taken at the local offset of that time, "Z" at offset zero.
    static std::optional<DateTimeOffset> TryParse(std::string_view text);
    // As TryParse; throws FormatException.
    static DateTimeOffset Parse(std::string_view text);

private:
    std::int64_t clockTicks_ = 0;
    std::int64_t offsetTicks_ = 0;
};

}  // namespace Engine

/*
 * Pairs a clock reading with its UTC offset and converts the pair to and from Unix times and text.
 * Constructors store clock ticks and offset ticks, then reject a pair whose difference, the UTC
 * instant, falls outside the DateTime range, so later conversions can subtract without checking
 * again. Unix factories build a UTC DateTime and go through the one-argument constructor. Writing
 * hands the clock and offset to DateTimeTextDetail, while reading takes both from there and asks
 * LocalTimeZone when the text names no zone.
 */
#include "engine/Text/DateTimeOffset.hpp"

#include "engine/Core/Errors.hpp"
#include "engine/Text/Clock.hpp"
#include "engine/Text/DateTimeTextDetail.hpp"
#include "engine/Text/LocalTimeZone.hpp"

namespace Engine {
namespace {

// Inclusive on both sides: +14:00 and -14:00 pass, one minute more does not.
constexpr std::int64_t MaxOffsetTicks = 14 * TimeSpan::TicksPerHour;

// C++ division truncates toward zero, so a quotient with a remainder and operands of opposite sign
// is lowered by one. With b = 10,000,000, a = -1 gives 0 and then -1. b must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

DateTimeOffset::DateTimeOffset(DateTime value)
    : clockTicks_(value.Ticks()),
      offsetTicks_(value.Kind() == DateTimeKind::Utc ? 0
                                                     : LocalTimeZone::OffsetAtLocal(value.Ticks()).Ticks()) {
    // 0001-01-01 00:00 at a local offset of +07:00 would lie seven hours before tick 0, so it
    // throws.
    const std::int64_t utc = UtcTicks();
    if (utc < 0 || utc > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException(
            "The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    }
}

DateTimeOffset::DateTimeOffset(DateTime clock, TimeSpan offset)
    : clockTicks_(clock.Ticks()), offsetTicks_(offset.Ticks()) {
    // +07:30 passes, while 30 seconds more leaves a remainder and throws. Text shows offsets only
    // to the minute, so finer ones could not be written out.
    if (offsetTicks_ % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentException("Offset must be specified in whole minutes. (Parameter 'offset')");
    }
    if (offsetTicks_ < -MaxOffsetTicks || offsetTicks_ > MaxOffsetTicks) {
        throw ArgumentOutOfRangeException(
            "Offset must be within plus or minus 14 hours. (Parameter 'offset')");
    }
    // A UTC reading already is the instant; a non-zero offset would shift it to another one.
    if (clock.Kind() == DateTimeKind::Utc && offsetTicks_ != 0) {
        throw ArgumentException("The UTC Offset for Utc DateTime instances must be 0. (Parameter 'offset')");
    }
    // A valid clock can still give an instant out of range: the last tick of 9999 at -01:00 lies
    // an hour past the end.
    const std::int64_t utc = UtcTicks();
    if (utc < 0 || utc > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException(
            "The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    }
}

DateTimeOffset DateTimeOffset::Now() {
    // The kind of the reading Clock returns decides the offset.
    return DateTimeOffset(Clock::Now());
}
DateTimeOffset DateTimeOffset::UtcNow() {
    return DateTimeOffset(Clock::UtcNow());
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t MinSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t MaxSeconds =
        (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checked before the multiplication below, which a large argument would otherwise overflow.
    // The lower bound lands on tick 0.
    if (seconds < MinSeconds || seconds > MaxSeconds) {
        throw ArgumentOutOfRangeException(
            "Valid values are between -62135596800 and 253402300799, inclusive. (Parameter 'seconds')");
    }
    // The UTC kind makes the constructor choose offset zero.
    return DateTimeOffset(
        DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc));
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t MinMilliseconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t MaxMilliseconds =
        (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < MinMilliseconds || milliseconds > MaxMilliseconds) {
        throw ArgumentOutOfRangeException(
            "Valid values are between -62135596800000 and 253402300799999, inclusive. (Parameter "
            "'milliseconds')");
    }
    return DateTimeOffset(
        DateTime(DateTime::UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc));
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    // One tick before the epoch is second -1, not 0, so every second covers the same number of
    // ticks.
    return FloorDiv(UtcTicks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return FloorDiv(UtcTicks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

std::string DateTimeOffset::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss zzz");
}

std::string DateTimeOffset::ToString(std::string_view format) const {
    const TimeSpan offset = Offset();
    // The default is filled in here because Format would turn an empty pattern into an empty text.
    return DateTimeTextDetail::Format(ClockDateTime(), format.empty() ? "MM/dd/yyyy HH:mm:ss zzz" : format,
                                      &offset);
}

std::string DateTimeOffset::ToIsoString() const {
    return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'FFFFFFFzzz");
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    const auto reading = DateTimeTextDetail::ReadGeneral(text);
    if (!reading) return std::nullopt;
    const DateTime clock(reading->clockTicks, DateTimeKind::Unspecified);
    const TimeSpan offset =
        reading->hasZone ? TimeSpan(reading->offsetTicks) : LocalTimeZone::OffsetAtLocal(reading->clockTicks);
    const std::int64_t utc = reading->clockTicks - offset.Ticks();
    // Gives nullopt where the constructor would throw: "0001-01-01T00:00:00+07:00" is a valid
    // clock but its instant is below tick 0.
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTimeOffset(clock, offset);
}

DateTimeOffset DateTimeOffset::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace Engine

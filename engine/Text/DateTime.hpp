#pragma once
// A calendar date and time: 64-bit ticks of 100 ns since 0001-01-01 00:00:00
// (the zero date) with a kind (local, UTC or unspecified), and its texts.
//
// Texts are culture-free. The serializer's ISO 8601 form (ToIsoString /
// TryParseIso) writes up to seven fraction digits without trailing zeros, local
// times with their UTC offset, UTC times with "Z", unspecified ones with
// nothing; the zero date is always "0001-01-01T00:00:00". Reading converts a
// text with an offset to local time, so a stored local time reads back exactly.
// Local offsets come from the C library (localtime_r, tm_gmtoff) in whole
// minutes; a test that needs a fixed zone sets TZ and calls tzset().
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Text/TimeSpan.hpp"

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How a parse treats the time zone of a text (combinable flags).
enum class DateTimeStyles : unsigned {
    None = 0,
    // No zone in the text: take it as local time, or as UTC.
    AssumeLocal = 1,
    AssumeUniversal = 2,
    // A zoned result is converted to UTC (kind Utc) instead of local time.
    AdjustToUniversal = 4,
    // "Z" gives a UTC time, an offset a local time, no zone an unspecified one.
    RoundtripKind = 8,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(DateTimeStyles styles, DateTimeStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The zero date, unspecified kind.
    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException outside 0..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeException for a date or time that does not exist.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }
    // 1970-01-01 00:00:00 UTC.
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // From the engine clock (engine/Text/Clock.hpp), never the wall clock directly.
    static DateTime Now();     // local
    static DateTime UtcNow();  // UTC
    static DateTime Today();   // local date, midnight

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    Engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1..366
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // All keep the kind and throw ArgumentOutOfRangeException past the range.
    // Fractional amounts are rounded to the nearest tick.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // The day is clamped to the new month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // A UTC time is returned as it is; local and unspecified times are taken as
    // local. Results are clamped to MinValue..MaxValue.
    DateTime ToUniversalTime() const;
    // A local time is returned as it is; UTC and unspecified times are taken as UTC.
    DateTime ToLocalTime() const;
    // This instant's milliseconds since 1970-01-01 00:00 UTC, fractions included
    // (a local or unspecified time is converted from local time first).
    double UnixMilliseconds() const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    // Ignores both kinds: the difference of the clock readings.
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

    // Equality and order compare ticks only, whatever the kinds.
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

    // The invariant general text "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // A standard form ("d", "D", "f", "F", "g", "G", "M", "o", "r", "s", "t",
    // "T", "u", "y") or a custom one (d dd ddd dddd, M MM MMM MMMM, y yy yyy
    // yyyy, h hh H HH, m mm, s ss, f..fffffff, F..FFFFFFF, t tt, K, z zz zzz, g,
    // ':' '/', '\' quoting one character, '...' or "..." literals, '%' before a
    // one-letter custom form). English names. Throws FormatException.
    std::string ToString(std::string_view format) const;
    // The serializer's form, see the file comment.
    std::string ToIsoString() const;
    // The round-trip "o" form: seven fraction digits and the kind's designator.
    std::string ToRoundTripString() const { return ToString("o"); }

    // The serializer's reading: "yyyy-MM-dd", optionally "THH:mm[:ss[.fraction]]"
    // (fraction digits past seven are dropped), then "Z" (a UTC time), an offset
    // "+hh:mm", "+hhmm" or "+hh" (converted to a local time) or nothing (an
    // unspecified time). A zoned instant just outside the date range is held at
    // the range's end, so a zero date written with an offset still reads.
    static std::optional<DateTime> TryParseIso(std::string_view text);
    // The invariant general reading: the ISO forms above (also with a blank for
    // "T"), "MM/dd/yyyy" and "M/d/yyyy", optionally followed by "H:mm[:ss[.f]]"
    // and an optional "AM"/"PM", and an optional zone. A zoned text becomes a
    // local time (AdjustToUniversal: a UTC time; RoundtripKind: "Z" stays UTC).
    // Surrounding white space is allowed.
    static std::optional<DateTime> TryParse(std::string_view text,
                                            DateTimeStyles styles = DateTimeStyles::None);
    // As TryParse; throws FormatException.
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    // Matches the whole text against one format (standard or custom, as in
    // ToString). "o" takes exactly seven fraction digits and an optional zone.
    // The zone is treated as TryParse does. White space is not skipped.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 DateTimeStyles styles = DateTimeStyles::None);
    // As TryParseExact; throws FormatException (also for a bad format).
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               DateTimeStyles styles = DateTimeStyles::None);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine

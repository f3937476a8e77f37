#pragma once
// A signed duration in ticks of 100 ns, with the texts the kit shows for it:
// the constant form "[-][d.]hh:mm:ss[.fffffff]" and custom forms in which a
// backslash quotes the next character ("hh\h\ mm\m").
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Components may be negative or exceed their unit; they are summed.
    // Throws ArgumentOutOfRangeException when the sum leaves the tick range.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick; NaN or a value past the range throws
    // ArgumentOutOfRangeException.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components carry the span's sign: -1.5 h has Hours() -1 and Minutes() -30.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerDay); }
    double TotalHours() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerHour); }
    double TotalMinutes() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerMinute); }
    double TotalSeconds() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond); }
    double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond);
    }

    // The absolute value; MinValue() has none and throws.
    TimeSpan Duration() const;

    // Arithmetic throws ArgumentOutOfRangeException on overflow.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]" (seven fraction digits, shown
    // only when the span has a fraction).
    std::string ToString() const;
    // Standard forms "c", "t", "T" (constant), "g" ("[-][d:]h:mm:ss[.FFFFFFF]"),
    // "G" ("[-]d:hh:mm:ss.fffffff"), or a custom form of d..dddddddd, h, hh, m,
    // mm, s, ss, f..fffffff, F..FFFFFFF, '\' quoting one character and '...' or
    // "..." literals. Custom forms show no sign. Throws FormatException on a bad
    // format.
    std::string ToString(std::string_view format) const;

    // Reads "[-]d", "[-][d.]h:mm[:ss[.fraction]]" or "[-]d:h:mm:ss[.fraction]"
    // with surrounding white space; components in range (hours < 24, minutes and
    // seconds < 60, up to seven fraction digits).
    static std::optional<TimeSpan> TryParse(std::string_view text);
    // As TryParse; throws FormatException.
    static TimeSpan Parse(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Engine

/*
 * Does calendar arithmetic on a single tick count and works out year, month and day only on
 * request. DateToTicks and SplitDate are the two directions of that conversion and share the month
 * tables. Additions of a duration pass through AddTicks, while AddMonths splits the date and
 * rebuilds it; both throw when the result leaves the range. The conversions between local time and
 * UTC take their offset from LocalTimeZone and clamp instead of throwing.
 */
#include "engine/Text/DateTime.hpp"

#include <cmath>

#include "engine/Core/Errors.hpp"
#include "engine/Text/Clock.hpp"
#include "engine/Text/LocalTimeZone.hpp"

namespace Engine {
namespace {

// Entry m is the number of days before month m + 1, so entry m minus entry m - 1 is the length of
// month m: 59 - 31 = 28 for February.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Leap days included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;

constexpr const char* RangeMessage = "The added or subtracted value results in an un-representable DateTime.";

// Days in all years before the given one: for 2001, y is 2000 and the sum 730000 + 500 - 20 + 5 =
// 730485.
std::int64_t DaysToYear(int year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct DateParts {
    int year, month, day, dayOfYear;
};

// Peels off whole cycles of 400, 100, 4 and 1 years, leaving in n the zero-based day of the year.
// Expects ticks that are not negative.
DateParts SplitDate(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    // The last day of a 400-year cycle, n = 146096, divides to 4 because the fourth century is one
    // day longer. Held at 3, it goes on to y4 = 24 and y1 = 3 with n = 365, which is 31 December
    // of year 400.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // y1 == 3 is the fourth year of its group. With y4 == 24 that year closes a century, which is
    // leap only when it also closes the 400 years.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DaysToMonth366 : DaysToMonth365;
    // Ends at 12 at the latest, since n is below the year's length in days[12].
    int month = 1;
    while (n >= days[month]) ++month;
    return {year, month, static_cast<int>(n - days[month - 1]) + 1, static_cast<int>(n) + 1};
}

std::int64_t DateToTicks(int year, int month, int day) {
    // The month is checked before it serves as an index into the tables below.
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    // Counts whole days before the date: 1 March 2024 adds 60 + 1 - 1 = 60 to the days before its
    // year.
    return (DaysToYear(year) + days[month - 1] + day - 1) * TimeSpan::TicksPerDay;
}

// The result stays below one day, so adding it to DateToTicks cannot change the date. A second of
// 60 is refused.
std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw ArgumentOutOfRangeException(
            "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// For the zone conversions: shifting a time near either end of the range could otherwise make the
// constructor throw.
std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::Now() {
    return Clock::Now();
}
DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}
DateTime DateTime::Today() {
    // Date() keeps the kind that Clock::Now() gave.
    return Clock::Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // Only the month is checked, as it indexes the table; the year is left to the caller.
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

int DateTime::Year() const {
    // Each of these accessors splits the ticks anew, so code needing several parts does better
    // with one SplitDate, as AddMonths does.
    return SplitDate(ticks_).year;
}
int DateTime::Month() const {
    return SplitDate(ticks_).month;
}
int DateTime::Day() const {
    return SplitDate(ticks_).day;
}
int DateTime::DayOfYear() const {
    return SplitDate(ticks_).dayOfYear;
}

// Day number 0 gives 1, Monday in the enum; day 6 gives 7 % 7 = 0, Sunday.
Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t sum = 0;
    // The builtin reports 64-bit overflow instead of wrapping, so a huge amount cannot slip back
    // into the valid range.
    if (__builtin_add_overflow(ticks_, ticks, &sum) || sum < 0 || sum > MaxTicks) {
        throw ArgumentOutOfRangeException(RangeMessage);
    }
    return DateTime(sum, kind_);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

namespace {
// The negated comparison also rejects NaN, which compares false with everything, and so keeps the
// cast to an integer defined. Negative amounts are allowed; AddTicks makes the exact range check
// on the sum.
std::int64_t ScaledTicks(double value, std::int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Any sum past the range fails, so bigger amounts need no finer check.
    if (!(std::fabs(ticks) <= static_cast<double>(DateTime::MaxTicks)))
        throw ArgumentOutOfRangeException(RangeMessage);
    return static_cast<std::int64_t>(ticks);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(ScaledTicks(milliseconds, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(ScaledTicks(seconds, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(ScaledTicks(minutes, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(ScaledTicks(hours, TimeSpan::TicksPerHour));
}
// A day is always 24 hours of ticks; changes of the local offset play no part.
DateTime DateTime::AddDays(double days) const {
    return AddTicks(ScaledTicks(days, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    const DateParts d = SplitDate(ticks_);
    // Months counted from January of d.year, negative when going back past it. Subtracting 11
    // makes the division round down: January minus one month gives index -1, year offset -12 / 12
    // = -1 and month 11 + 1 = 12.
    const int index = d.month - 1 + months;
    int year = d.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    const int month = ((index % 12) + 12) % 12 + 1;
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException(RangeMessage);
    // Clamping loses the original day: 31 January 2024 plus one month twice is 29 March, plus two
    // months at once 31 March.
    const int day = d.day < DaysInMonth(year, month) ? d.day : DaysInMonth(year, month);
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // The bound matches the one in AddMonths, 10000 * 12 = 120000, and is tested first so the
    // product cannot overflow.
    if (years < -10000 || years > 10000) throw ArgumentOutOfRangeException(RangeMessage);
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset is looked up by local reading and subtracted: 10:00 at +02:00 becomes 08:00 UTC.
    const TimeSpan offset = LocalTimeZone::OffsetAtLocal(ticks_);
    return DateTime(Clamp(ticks_ - offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // The ticks count as UTC here, even for an unspecified kind, whereas ToUniversalTime takes
    // that kind as local.
    const TimeSpan offset = LocalTimeZone::OffsetAtUtc(ticks_);
    return DateTime(Clamp(ticks_ + offset.Ticks()), DateTimeKind::Local);
}

double DateTime::UnixMilliseconds() const {
    // The difference is taken in integers, then divided as double to keep fractions: 15000 ticks
    // give 1.5. Times before 1970 are negative.
    return static_cast<double>(ToUniversalTime().ticks_ - UnixEpochTicks) /
           static_cast<double>(TimeSpan::TicksPerMillisecond);
}

}  // namespace Engine

/*
 * Builds texts from time spans in two ways: fixed layouts filled from the span's components
 * through fmt, and TimeSpan patterns chosen by the span's size. Only the elapsed text reads the
 * clock; the others depend on their arguments alone. The ConvertSecond... functions wrap their
 * seconds in a TimeSpan and pass it on.
 */
#include "core/Scripts/Utilities/Time/FormatNumberHelper.hpp"

#include <fmt/format.h>

#include <cmath>

#include "core/Scripts/Utilities/Time/DateTimeExtensions.hpp"

namespace Tarnwell::Scripts::Utilities::FormatNumberHelper {
namespace {

Engine::TimeSpan Milliseconds(std::int64_t from, std::int64_t to) {
    // Both sides become doubles before the subtraction, so distant values can't overflow a 64-bit
    // integer.
    return Engine::TimeSpan::FromMilliseconds(static_cast<double>(to) - static_cast<double>(from));
}

// Singular when the total in the unit lies strictly between 0 and 2.
std::string Unit(double total, const char* singular, const char* plural) {
    // A total of 1.9 is 0.9 away from 1 and stays singular, matching the printed component 1;
    // totals of 0 and 2 are exactly 1 away and take the plural.
    return std::abs(total - 1.0) < 1.0 ? singular : plural;
}

}  // namespace

std::string ConvertToTimeElapsed(std::int64_t endTime, std::int64_t startTime) {
    (void)startTime;
    const double seconds =
        static_cast<double>(DateTimeExtensions::GetCurrentTimestampInSecond()) - static_cast<double>(endTime);
    const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(seconds);
    if (span.TotalHours() < 1.0)
        return fmt::format("{0} {1} ago", span.Minutes(), Unit(span.TotalMinutes(), "minute", "minutes"));
    // 5400 s is 1.5 hours: Hours() is 1 and the total is singular, so the text is "1 hour ago".
    if (span.TotalHours() < 24.0)
        return fmt::format("{0} {1} ago", span.Hours(), Unit(span.TotalHours(), "hour", "hours"));
    return fmt::format("{0} {1} ago", span.Days(), Unit(span.TotalDays(), "day", "days"));
}

std::string TimeRemainText(std::int64_t currentTime, std::int64_t nextTimeRemain) {
    const Engine::TimeSpan span = Milliseconds(currentTime, nextTimeRemain);
    // The components of a negative span are negative too, so it is caught before they are
    // formatted.
    if (span < Engine::TimeSpan::Zero()) return "00:00:00";
    return fmt::format("{0:02}:{1:02}:{2:02}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeRemainWithHHMMSSText(std::int64_t currentTime, std::int64_t endTime) {
    const Engine::TimeSpan span = Milliseconds(currentTime, endTime);
    if (span < Engine::TimeSpan::Zero()) return "00h:00m:00s";
    // A difference of 93909000 ms is 1 day, 2 hours, 5 minutes and 9 seconds: 1 * 24 + 2 gives
    // "26h:05m:09s", where TimeRemainText gives "02:05:09". Two digits are a minimum, so 100 hours
    // print as three.
    const std::int64_t hours = static_cast<std::int64_t>(span.Days()) * 24 + span.Hours();
    return fmt::format("{0:02}h:{1:02}m:{2:02}s", hours, span.Minutes(), span.Seconds());
}

std::string TimeRemainWithDDHHMMSSText(std::int64_t currentTime, std::int64_t endTime,
                                       std::string_view originString) {
    const Engine::TimeSpan span = Milliseconds(currentTime, endTime);
    if (span < Engine::TimeSpan::Zero()) return "00d:00h:00m:00s";
    return fmt::format("{0}{1:02}d:{2:02}h:{3:02}m:{4:02}s", originString, span.Days(), span.Hours(),
                       span.Minutes(), span.Seconds());
}

std::string FormatNumberToMMHHDDText(std::int64_t time, std::string_view originstring) {
    const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(static_cast<double>(time));
    if (span < Engine::TimeSpan::Zero()) return fmt::format("{0}00:00:00", originstring);
    return fmt::format("{0}{1:02}:{2:02}:{3:02}", originstring, span.Hours(), span.Minutes(), span.Seconds());
}

std::string ToTimeString(Engine::TimeSpan span, bool useSemiColon, bool space) {
    // Literal characters in a TimeSpan pattern need a backslash, written doubled in C++. The four
    // forms must keep the order that the index below expects.
    static constexpr const char* DayForms[] = {"dd\\:hh", "dd\\:\\ hh", "dd\\dhh\\h", "dd\\d\\ hh\\h"};
    static constexpr const char* HourForms[] = {"hh\\:mm", "hh\\:\\ mm", "hh\\hmm\\m", "hh\\h\\ mm\\m"};
    static constexpr const char* MinuteForms[] = {"mm\\:ss", "mm\\:\\ ss", "mm\\mss\\s", "mm\\m\\ ss\\s"};
    // Letters add 2 and a space adds 1: letters with a space pick form 3, so 5 days 3 hours become
    // "05d 03h".
    const int form = (useSemiColon ? 0 : 2) + (space ? 1 : 0);
    if (span.TotalDays() >= 1.0) return span.ToString(DayForms[form]);
    if (span.TotalHours() >= 1.0) return span.ToString(HourForms[form]);
    return span.ToString(MinuteForms[form]);
}

std::string ConvertSecondToTime(std::int64_t seconds, bool useSemiColon, bool space) {
    return ToTimeString(Engine::TimeSpan::FromSeconds(static_cast<double>(seconds)), useSemiColon, space);
}

std::string ToShortTimeString(Engine::TimeSpan span, bool useSemiColon) {
    if (span.TotalDays() >= 1.0) return span.ToString(useSemiColon ? "dd" : "dd\\d");
    // With whole days ruled out, Hours() holds all the whole hours: 5400 s gives "01h" and drops
    // the 30 minutes.
    if (span.Hours() >= 1) return span.ToString(useSemiColon ? "hh" : "hh\\h");
    if (span.Minutes() >= 1) return span.ToString(useSemiColon ? "mm" : "mm\\m");
    return span.ToString(useSemiColon ? "ss" : "ss\\s");
}

std::string ConvertSecondToShortTime(std::int64_t seconds, bool useSemiColon) {
    return ToShortTimeString(Engine::TimeSpan::FromSeconds(static_cast<double>(seconds)), useSemiColon);
}

}  // namespace Tarnwell::Scripts::Utilities::FormatNumberHelper

#pragma once
// Texts for elapsed and remaining time. Times are 64-bit integers; the
// differences of millisecond times are taken as milliseconds. The "hours
// component" is the hours within the day (0 to 23), so those texts drop whole
// days.
//
// The Set... forms write into any text component with SetText(std::string);
// the ...Text forms give the text itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Text/TimeSpan.hpp"

namespace Tarnwell::Scripts::Utilities::FormatNumberHelper {

// "5 minutes ago", "1 hour ago", "2 days ago" for an end `endTime` Unix seconds
// in the past: minutes below an hour, hours below a day, else days. The unit is
// singular when the total in that unit lies strictly between 0 and 2 (so 30
// seconds gives "0 minute ago"). startTime is not used.
std::string ConvertToTimeElapsed(std::int64_t endTime, std::int64_t startTime = 0);

// "hh:mm:ss" of nextTimeRemain - currentTime (milliseconds), hours within the
// day; "00:00:00" when negative.
std::string TimeRemainText(std::int64_t currentTime, std::int64_t nextTimeRemain);
// "HHh:mmm:sss" with whole hours (days x 24 + hours), e.g. "26h:05m:09s";
// "00h:00m:00s" when negative.
std::string TimeRemainWithHHMMSSText(std::int64_t currentTime, std::int64_t endTime);
// originString + "{dd}d:{hh}h:{mm}m:{ss}s"; "00d:00h:00m:00s" without the prefix when negative.
std::string TimeRemainWithDDHHMMSSText(std::int64_t currentTime, std::int64_t endTime,
                                       std::string_view originString);
// originstring + "hh:mm:ss" of `time` seconds, hours within the day;
// originstring + "00:00:00" when negative.
std::string FormatNumberToMMHHDDText(std::int64_t time, std::string_view originstring);

template <class TText>
void SetTimeRemain(TText& text, std::int64_t currentTime, std::int64_t nextTimeRemain) {
    text.SetText(TimeRemainText(currentTime, nextTimeRemain));
}
template <class TText>
void SetTimeRemainWithHHMMSS(TText& text, std::int64_t currentTime, std::int64_t endTime) {
    text.SetText(TimeRemainWithHHMMSSText(currentTime, endTime));
}
template <class TText>
void SetTimeRemainWithDDHHMMSS(TText& text, std::int64_t currentTime, std::int64_t endTime,
                               std::string_view originString) {
    text.SetText(TimeRemainWithDDHHMMSSText(currentTime, endTime, originString));
}
template <class TText>
void FormatNumberToMMHHDD(TText& text, std::int64_t time, std::string_view originstring) {
    text.SetText(FormatNumberToMMHHDDText(time, originstring));
}

// Two units, each two digits: days and hours from one whole day, else hours and
// minutes from one hour, else minutes and seconds. useSemiColon: "05:03"
// ("05: 03" with space); otherwise with unit letters: "05d03h" ("05d 03h").
std::string ToTimeString(Engine::TimeSpan span, bool useSemiColon, bool space);
std::string ConvertSecondToTime(std::int64_t seconds, bool useSemiColon, bool space);
// One unit, the largest that is at least 1: days, else the hours component,
// else minutes, else seconds; two digits, followed by its letter without
// useSemiColon ("01d").
std::string ToShortTimeString(Engine::TimeSpan span, bool useSemiColon);
std::string ConvertSecondToShortTime(std::int64_t seconds, bool useSemiColon);

}  // namespace Tarnwell::Scripts::Utilities::FormatNumberHelper

/*
 * Checks the time helpers against fixed numbers and texts: epoch clocks, a countdown, elapsed and
 * remaining time, and spans cut to one or two units. The fixture puts a fake clock into the
 * engine's process-wide clock before a test and takes it out afterwards, so "now" is constant and
 * moves only when a test advances it. Helpers that take both ends of a span as arguments get plain
 * numbers instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Time/DateTimeExtensions.hpp"
#include "core/Scripts/Utilities/Time/FormatNumberHelper.hpp"
#include "core/Scripts/Utilities/Time/GlobalCountDown.hpp"
#include "core/Scripts/Utilities/Time/TimeUtils.hpp"
#include "engine/Text/Clock.hpp"

namespace TimeTextsTest {
namespace {

namespace Utilities = Tarnwell::Scripts::Utilities;
namespace Format = Utilities::FormatNumberHelper;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

class TimeTextsTest : public ::testing::Test {
protected:
    // The helpers read a static clock, so the fake must be in place before the test body calls
    // them.
    void SetUp() override { Engine::Clock::Set(clock); }
    // The clock is shared by the whole process; a fake left behind would freeze time for later
    // tests.
    void TearDown() override { Engine::Clock::Reset(); }

    // 2024-05-24 16:07:09.5 UTC.
    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(DateTime(2024, 5, 24, 16, 7, 9, 500, DateTimeKind::Utc));
    // Whole seconds of the instant above. Millisecond expectations add the missing 500, and
    // integer second readings drop it.
    static constexpr std::int64_t NowSeconds = 1716566829;
};

// Declared only here, so the formatting setters can accept it just as a template argument: a label
// needs no base class, only a fitting SetText.
struct Label {
    std::string Text;
    void SetText(std::string text) { Text = std::move(text); }
};

TEST_F(TimeTextsTest, EpochClocksReadTheEngineClock) {
    EXPECT_DOUBLE_EQ(Utilities::TimeUtils::LocalMilliSeconds(), NowSeconds * 1000.0 + 500.0);
    EXPECT_DOUBLE_EQ(Utilities::TimeUtils::LocalSeconds(), NowSeconds + 0.5);
    EXPECT_EQ(Utilities::GlobalCountDown::CurrentTimeSecond(), NowSeconds);
    EXPECT_EQ(Utilities::GlobalCountDown::CurrentTimeMillis(), NowSeconds * 1000 + 500);
    EXPECT_EQ(Utilities::DateTimeExtensions::GetCurrentTimestampInSecond(), NowSeconds);
    EXPECT_EQ(Utilities::DateTimeExtensions::GetCurrentTimestampInMilliSecond(), NowSeconds * 1000 + 500);
    EXPECT_EQ(Utilities::DateTimeExtensions::ToDateTime(NowSeconds), DateTime(2024, 5, 24, 16, 7, 9));
    EXPECT_EQ(Utilities::DateTimeExtensions::ToDateTime(NowSeconds).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Utilities::DateTimeExtensions::GetTimestampInSecond(
                  DateTime(2024, 5, 24, 16, 7, 9, DateTimeKind::Utc)),
              NowSeconds);
    EXPECT_EQ(Utilities::DateTimeExtensions::ToFormatDateTime(DateTime(2024, 5, 4)), "04/05/2024");
}

TEST_F(TimeTextsTest, GlobalCountDownRunsOutToZero) {
    Utilities::GlobalCountDown::StartCountDown(TimeSpan::FromSeconds(90));
    clock->Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(Utilities::GlobalCountDown::TimeLeft(), TimeSpan::FromSeconds(60));
    // 30 + 61 = 91 seconds have passed, one more than the 90 started, so without a floor the
    // result would be -1 second.
    clock->Advance(TimeSpan::FromSeconds(61));
    EXPECT_EQ(Utilities::GlobalCountDown::TimeLeft(), TimeSpan::Zero());
}

TEST_F(TimeTextsTest, ElapsedTimeTexts) {
    // Units are cut, not rounded: 3599 seconds are still 59 minutes, and 49 hours are 2 days.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {30, "0 minute ago"},     {90, "1 minute ago"},
        {150, "2 minutes ago"},   {59 * 60 + 59, "59 minutes ago"},
        {3600, "1 hour ago"},     {2 * 3600 + 5, "2 hours ago"},
        {25 * 3600, "1 day ago"}, {49 * 3600, "2 days ago"},
        {0, "0 minutes ago"},
    };
    for (const auto& [ago, text] : cases)
        EXPECT_EQ(Format::ConvertToTimeElapsed(NowSeconds - ago), text) << ago;
}

TEST_F(TimeTextsTest, RemainingTimeTexts) {
    constexpr std::int64_t now = 1'000'000;
    // Both ends are milliseconds and lie 93909 seconds apart. The span exceeds a day on purpose of
    // comparison: the first format drops the day, the second counts 26 hours, the third splits the
    // day off.
    const std::int64_t later = now + ((26 * 60 + 5) * 60 + 9) * 1000;  // 1 day 2:05:09
    Label label;
    Format::SetTimeRemain(label, now, later);
    EXPECT_EQ(label.Text, "02:05:09");
    Format::SetTimeRemainWithHHMMSS(label, now, later);
    EXPECT_EQ(label.Text, "26h:05m:09s");
    Format::SetTimeRemainWithDDHHMMSS(label, now, later, "Ends in ");
    EXPECT_EQ(label.Text, "Ends in 01d:02h:05m:09s");
    Format::FormatNumberToMMHHDD(label, 26 * 3600 + 5 * 60 + 9, "T-");
    EXPECT_EQ(label.Text, "T-02:05:09");

    // In the past.
    EXPECT_EQ(Format::TimeRemainText(later, now), "00:00:00");
    EXPECT_EQ(Format::TimeRemainWithHHMMSSText(later, now), "00h:00m:00s");
    // An expired time loses its prefix here, while the number format below keeps it.
    EXPECT_EQ(Format::TimeRemainWithDDHHMMSSText(later, now, "Ends in "), "00d:00h:00m:00s");
    EXPECT_EQ(Format::FormatNumberToMMHHDDText(-5, "T-"), "T-00:00:00");
}

TEST_F(TimeTextsTest, TwoUnitAndOneUnitTexts) {
    const TimeSpan days(5, 3, 0, 0);
    const TimeSpan hours(0, 7, 4, 0);
    const TimeSpan minutes(0, 0, 3, 7);
    struct Case {
        TimeSpan span;
        bool semi, space;
        std::string text;
    };
    // The text starts at the largest unit that is not zero and adds the next smaller one; an empty
    // span falls back to minutes and seconds.
    const std::vector<Case> cases{
        {days, true, false, "05:03"},         {days, true, true, "05: 03"},
        {days, false, false, "05d03h"},       {days, false, true, "05d 03h"},
        {hours, true, false, "07:04"},        {hours, false, true, "07h 04m"},
        {minutes, false, false, "03m07s"},    {minutes, true, true, "03: 07"},
        {TimeSpan(), false, false, "00m00s"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::ToTimeString(c.span, c.semi, c.space), c.text) << c.text;
    EXPECT_EQ(Format::ConvertSecondToTime(187, false, false), "03m07s");

    // One unit only, with the rest cut off: 30 minutes 5 seconds give 30m. The flag drops the unit
    // letter.
    EXPECT_EQ(Format::ToShortTimeString(TimeSpan(1, 2, 0, 0), false), "01d");
    EXPECT_EQ(Format::ToShortTimeString(TimeSpan(1, 2, 0, 0), true), "01");
    EXPECT_EQ(Format::ToShortTimeString(TimeSpan(0, 2, 30, 0), false), "02h");
    EXPECT_EQ(Format::ToShortTimeString(TimeSpan(0, 0, 30, 5), false), "30m");
    EXPECT_EQ(Format::ConvertSecondToShortTime(42, false), "42s");
    EXPECT_EQ(Format::ConvertSecondToShortTime(42, true), "42");
}

}  // namespace
}  // namespace TimeTextsTest

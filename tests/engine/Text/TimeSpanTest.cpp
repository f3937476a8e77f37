/*
 * Exercises TimeSpan, a signed count of ticks of 100 nanoseconds, through its text forms,
 * components and limits. The constant form is written and read back to the same value, while the
 * custom forms are only written. Bad text or a bad format throws FormatException, except that
 * TryParse answers with an empty optional, and arithmetic beyond the range throws
 * ArgumentOutOfRangeException.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace TimeSpanTest {
namespace {

using Engine::TimeSpan;

TEST(TimeSpan, ConstantFormWritesAndReadsBack) {
    struct Case {
        TimeSpan span;
        std::string text;
    };
    // The number of constructor arguments sets their meaning: one is ticks, three are hours,
    // minutes and seconds, four put days first, and five add milliseconds. Parts carry over, so 25
    // hours become "1.01:00:00". The fraction is left out when zero and otherwise has seven
    // digits.
    const std::vector<Case> cases = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {TimeSpan(0, 25, 0, 0), "1.01:00:00"},
        {-TimeSpan(1, 30, 0), "-01:30:00"},
        {TimeSpan(-10, -2, 0, 0, -5), "-10.02:00:00.0050000"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(c.span.ToString("c"), c.text);
        const auto back = TimeSpan::TryParse(c.text);
        // An ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.span) << c.text;
    }
    EXPECT_EQ(TimeSpan::Parse(" 1:02:03.5 "), TimeSpan(0, 1, 2, 3, 500));
    // A lone number counts days, but two parts are hours and minutes.
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan(3, 0, 0, 0));
    EXPECT_EQ(TimeSpan::Parse("2:30"), TimeSpan(2, 30, 0));
    EXPECT_EQ(TimeSpan::Parse("1:02:03:04"), TimeSpan(1, 2, 3, 4));
    // Parsing does not carry over as the constructor does, so 24 hours or 60 minutes are refused.
    // "1.2" has days without a time, and the long fraction has eight digits where a tick allows
    // seven.
    for (const char* bad : {"", "abc", "24:00:00", "1:60", "00:00:60", "1.2", "00:00:00.12345678",
                            "1:2:3:4:5", "--1:00", "1:00 x"}) {
        EXPECT_FALSE(TimeSpan::TryParse(bad)) << bad;
    }
    EXPECT_THROW(TimeSpan::Parse("x"), Engine::FormatException);
}

TEST(TimeSpan, CustomAndGeneralForms) {
    const TimeSpan days(5, 3, 0, 0);
    const TimeSpan hours(0, 3, 7, 0);
    const TimeSpan minutes(0, 0, 3, 7);
    struct Case {
        TimeSpan span;
        std::string format;
        std::string expected;
    };
    // In custom forms a backslash or quotes mark literal text, and even ":" needs one of them.
    // "fff" keeps trailing zeros where "FFF" drops them. "g" leaves out what it can, while "G"
    // writes days and seven fraction digits even when they are zero.
    const std::vector<Case> cases = {
        {days, R"(dd\:hh)", "05:03"},
        {days, R"(dd\:\ hh)", "05: 03"},
        {days, R"(dd\dhh\h)", "05d03h"},
        {days, R"(dd\d\ hh\h)", "05d 03h"},
        {hours, R"(hh\:mm)", "03:07"},
        {hours, R"(hh\h\ mm\m)", "03h 07m"},
        {minutes, R"(mm\:ss)", "03:07"},
        {minutes, R"(mm\mss\s)", "03m07s"},
        {minutes, R"(ss\s)", "07s"},
        {TimeSpan(123, 0, 0, 0), "%d", "123"},
        {TimeSpan(3, 0, 0, 0), "dddd", "0003"},
        {TimeSpan(0, 0, 0, 1, 230), "s'.'fff", "1.230"},
        {TimeSpan(0, 0, 0, 1, 230), "s'.'FFF", "1.23"},
        {-hours, R"(hh\:mm)", "03:07"},  // custom forms show no sign
        {TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
        {TimeSpan(0, 2, 3, 4), "g", "2:03:04"},
        {-TimeSpan(1, 2, 3, 4), "G", "-1:02:03:04.0000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
    }
    // A one-letter custom form needs "%": "d" alone is no standard form.
    for (const char* bad : {"d", "hhh", "h:mm", "ffffffff", "x", R"(hh\)", "'open", "%"}) {
        EXPECT_THROW(hours.ToString(bad), Engine::FormatException) << bad;
    }
}

TEST(TimeSpan, ComponentsTotalsAndOverflow) {
    const TimeSpan back = TimeSpan::FromHours(-1.5);
    // Each component carries the sign of the whole: -1.5 hours is -1 hour and -30 minutes, not -2
    // hours and +30 minutes.
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_EQ(back.Duration(), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan(24, 0, 0).TotalDays(), 1.0);
    EXPECT_EQ(TimeSpan(23, 59, 59).TotalDays() < 1.0, true);
    EXPECT_EQ(TimeSpan(2, 3, 4, 5, 6).Days(), 2);
    EXPECT_EQ(TimeSpan(2, 3, 4, 5, 6).Milliseconds(), 6);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(90500).TotalSeconds(), 90.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalMinutes(), 1.5);
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), Engine::ArgumentOutOfRangeException);
    // The minimum has no positive counterpart, so negating it throws instead of wrapping back to
    // itself.
    EXPECT_THROW(-TimeSpan::MinValue(), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::FromDays(1e300), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), Engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace TimeSpanTest

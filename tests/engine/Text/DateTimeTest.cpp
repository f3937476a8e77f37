/*
 * Pins down how DateTime, DateTimeOffset and Clock write, read, convert and compare times, using
 * fixed inputs and exact expected results. Tests that depend on local time first create a
 * FixedTimeZone, because offsets in texts and the results of conversions follow the process time
 * zone; the guard restores the old zone when the test ends. Equality between DateTime values looks
 * at ticks alone, so a matching kind has to be asserted separately. The clock test installs a fake
 * clock behind DateTime::UtcNow and has to reset it before reading real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Text/Clock.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/DateTimeOffset.hpp"
#include "tests/engine/Text/FixedTimeZone.hpp"

namespace DateTimeTest {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DateTimeOffset;
using Engine::DateTimeStyles;
using Engine::TimeSpan;

constexpr auto Utc = DateTimeKind::Utc;
constexpr auto Local = DateTimeKind::Local;
constexpr auto Unspecified = DateTimeKind::Unspecified;

// Builds times finer than a millisecond: the calendar constructor handles the whole seconds, then
// raw ticks are added. A tick is 100 nanoseconds, so a second holds 10,000,000 of them; 5000000
// gives .5 and 1234567 gives .1234567. The kind is attached last and does not shift the clock
// reading.
DateTime At(int y, int mo, int d, int h, int mi, int s, std::int64_t fractionTicks, DateTimeKind kind) {
    return DateTime(DateTime(y, mo, d, h, mi, s).Ticks() + fractionTicks, kind);
}

TEST(DateTime, IsoTextsRoundTripWithKindAndFraction) {
    TextTests::FixedTimeZone zone("ICT-7");
    struct Case {
        DateTime value;
        std::string iso;
        std::string roundTrip;
    };
    // The ISO form drops trailing zeros from the fraction, and the point too when nothing is left,
    // while the round-trip form keeps seven digits: 100 ticks become .00001 in one and .0000100 in
    // the other. The suffix carries the kind: Z for Utc, the zone's offset for Local, nothing for
    // Unspecified.
    const std::vector<Case> cases = {
        {DateTime(), "0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000"},
        {At(2024, 5, 1, 8, 0, 0, 0, Utc), "2024-05-01T08:00:00Z", "2024-05-01T08:00:00.0000000Z"},
        {At(2024, 5, 1, 8, 0, 0, 1234567, Utc), "2024-05-01T08:00:00.1234567Z",
         "2024-05-01T08:00:00.1234567Z"},
        {At(2024, 5, 1, 8, 0, 0, 5000000, Local), "2024-05-01T08:00:00.5+07:00",
         "2024-05-01T08:00:00.5000000+07:00"},
        {At(1999, 12, 31, 23, 59, 59, 100, Unspecified), "1999-12-31T23:59:59.00001",
         "1999-12-31T23:59:59.0000100"},
        {At(9999, 12, 31, 23, 59, 59, 9999999, Utc), "9999-12-31T23:59:59.9999999Z",
         "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(c.value.ToIsoString(), c.iso);
        EXPECT_EQ(c.value.ToRoundTripString(), c.roundTrip);

        const auto fromIso = DateTime::TryParseIso(c.iso);
        // An ASSERT rather than an EXPECT, since the next lines dereference the optional.
        ASSERT_TRUE(fromIso.has_value());
        EXPECT_EQ(fromIso->Ticks(), c.value.Ticks());
        EXPECT_EQ(fromIso->Kind(), c.value.Kind());

        // RoundtripKind is what makes the kind check below hold; with no style, "o" turns a Z text
        // into local time.
        const auto fromO = DateTime::TryParseExact(c.roundTrip, "o", DateTimeStyles::RoundtripKind);
        ASSERT_TRUE(fromO.has_value());
        EXPECT_EQ(fromO->Ticks(), c.value.Ticks());
        EXPECT_EQ(fromO->Kind(), c.value.Kind());
    }
    // A local zero date is still written without an offset, so it reads back
    // instead of falling before the first representable instant.
    EXPECT_EQ(DateTime(0, Local).ToIsoString(), "0001-01-01T00:00:00");
}

TEST(DateTime, IsoReadingConvertsOffsetsToLocalTime) {
    TextTests::FixedTimeZone zone("ICT-7");
    struct Case {
        std::string text;
        std::optional<DateTime> expected;
    };
    // 10:00 at +09:00 is 01:00 UTC and so 08:00 in this zone; 01:00 at -00:30 is 01:30 UTC and so
    // 08:30. A numeric offset gives a Local result, Z keeps the time as Utc, and a missing suffix
    // leaves it Unspecified. Seconds, or the whole time part, may be left out, but a space may not
    // replace the T.
    const std::vector<Case> cases = {
        {"2024-05-01T10:00:00+09:00", At(2024, 5, 1, 8, 0, 0, 0, Local)},
        {"2024-05-01T10:00:00.25+0900", At(2024, 5, 1, 8, 0, 0, 2500000, Local)},
        {"2024-05-01T01:00:00-00:30", At(2024, 5, 1, 8, 30, 0, 0, Local)},
        {"2024-05-01T01:00:00Z", At(2024, 5, 1, 1, 0, 0, 0, Utc)},
        {"2024-05-01T01:00", At(2024, 5, 1, 1, 0, 0, 0, Unspecified)},
        {"2024-05-01", At(2024, 5, 1, 0, 0, 0, 0, Unspecified)},
        {"2024-05-01T01:00:00.123456789Z",
         At(2024, 5, 1, 1, 0, 0, 1234567, Utc)},  // past seven digits dropped
        {"2024-02-30T00:00:00", std::nullopt},
        {"2024-13-01T00:00:00", std::nullopt},
        {"2024-05-01T24:00:00", std::nullopt},
        {"2024-05-01T10:00:00+15:00", std::nullopt},
        {"2024-05-01 10:00:00", std::nullopt},
        // Its instant lies before the first one; the local reading still exists.
        {"0001-01-01T00:00:00+07:00", At(1, 1, 1, 0, 0, 0, 0, Local)},
        {"", std::nullopt},
        {"not a date", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::TryParseIso(c.text);
        // Once both sides agree on presence, a parsed result guarantees that the expected one can
        // be dereferenced too.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (!parsed) continue;
        EXPECT_EQ(parsed->Ticks(), c.expected->Ticks());
        EXPECT_EQ(parsed->Kind(), c.expected->Kind());
    }
}

TEST(DateTime, RoundTripFormAdjustedToUniversal) {
    TextTests::FixedTimeZone zone("ICT-7");
    const auto adjust = DateTimeStyles::AdjustToUniversal;
    const auto utc = DateTime::TryParseExact("2024-05-01T08:00:00.0000000Z", "o", adjust);
    ASSERT_TRUE(utc);
    EXPECT_EQ(*utc, At(2024, 5, 1, 8, 0, 0, 0, Utc));
    EXPECT_EQ(utc->Kind(), Utc);
    // The offset is subtracted and the kind becomes Utc: 08:00 at +07:00 is 01:00.
    const auto shifted = DateTime::TryParseExact("2024-05-01T08:00:00.0000000+07:00", "o", adjust);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(*shifted, At(2024, 5, 1, 1, 0, 0, 0, Utc));
    EXPECT_EQ(shifted->Kind(), Utc);
    // Without a zone there is nothing to convert from, so even this style leaves the time
    // Unspecified.
    const auto unzoned = DateTime::TryParseExact("2024-05-01T08:00:00.0000000", "o", adjust);
    ASSERT_TRUE(unzoned);
    EXPECT_EQ(unzoned->Kind(), Unspecified);
    // Without a style a zoned text becomes local time.
    EXPECT_EQ(DateTime::TryParseExact("2024-05-01T01:00:00.0000000Z", "o")->Kind(), Local);

    // The "o" form insists on a full date and time with exactly seven fraction digits; of its
    // parts, the zone suffix may be missing, as the unzoned text above shows.
    EXPECT_FALSE(DateTime::TryParseExact("2024-05-01", "o", adjust));
    EXPECT_FALSE(DateTime::TryParseExact("2024-05-01T08:00:00.000000Z", "o", adjust));  // six digits
    EXPECT_FALSE(DateTime::TryParseExact("2024-05-01T08:00:00Z", "o", adjust));
    EXPECT_EQ(DateTime::TryParseExact("1700-01-01T00:00:00.0000000Z", "o", adjust)->Year(), 1700);
}

TEST(DateTime, GeneralAndCustomTexts) {
    TextTests::FixedTimeZone zone("ICT-7");
    const DateTime value = At(2024, 5, 1, 15, 4, 5, 1230000, Local);  // a Wednesday
    struct Case {
        std::string format;
        std::string expected;
    };
    // A single letter selects a predefined layout and longer text is a custom pattern, so "d" is
    // the short date while "%d" is the bare day number. An empty format acts like "G". "r"
    // converts to UTC first, which turns 15:04:05 at +07:00 into 08:04:05 GMT. Quoted or
    // backslash-escaped letters are copied as they are, and F, unlike f, drops trailing zeros.
    const std::vector<Case> cases = {
        {"", "05/01/2024 15:04:05"},
        {"G", "05/01/2024 15:04:05"},
        {"dd/MM/yyyy", "01/05/2024"},
        {"yyyyMMdd", "20240501"},
        {"HH:mm:ss", "15:04:05"},
        {"d", "05/01/2024"},
        {"D", "Wednesday, 01 May 2024"},
        {"s", "2024-05-01T15:04:05"},
        {"ddd, d MMM yy", "Wed, 1 May 24"},
        {"h:mm tt", "3:04 PM"},
        {"HH:mm:ss.fff", "15:04:05.123"},
        {"HH:mm:ss.FFFFFFF", "15:04:05.123"},
        {"yyyy'T'HH\\h zzz K", "2024T15h +07:00 +07:00"},
        {"%d", "1"},
        {"r", "Wed, 01 May 2024 08:04:05 GMT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(value.ToString(c.format), c.expected) << c.format;
    }
    EXPECT_EQ(DateTime(2024, 5, 1, 15, 4, 5).ToString("ss.FFF"), "05");  // empty fraction takes its point
    // A fraction has seven digits at most, so eight are refused, as are an unknown single letter
    // and a quote that is never closed.
    EXPECT_THROW(value.ToString("ffffffff"), Engine::FormatException);
    EXPECT_THROW(value.ToString("Q"), Engine::FormatException);
    EXPECT_THROW(value.ToString("'open"), Engine::FormatException);

    // The general reading: invariant month-first texts and ISO forms.
    EXPECT_EQ(DateTime::Parse("05/01/2024 15:04:05"), DateTime(2024, 5, 1, 15, 4, 5));
    // The general reading ignores spaces around the text and accepts one-digit months, days and
    // hours; a text without a zone stays Unspecified.
    EXPECT_EQ(DateTime::Parse(" 5/1/2024 3:04:05 PM ").Kind(), Unspecified);
    EXPECT_EQ(DateTime::Parse("5/1/2024 3:04:05 PM"), DateTime(2024, 5, 1, 15, 4, 5));
    EXPECT_EQ(DateTime::Parse("2024-05-01 15:04"), DateTime(2024, 5, 1, 15, 4, 0));
    // An explicit offset is converted, even a zero one: 08:04:05 at +00:00 reads as 15:04:05
    // Local.
    const DateTime zoned = DateTime::Parse("2024-05-01T08:04:05.123+00:00");
    EXPECT_EQ(zoned.Kind(), Local);
    EXPECT_EQ(zoned, At(2024, 5, 1, 15, 4, 5, 1230000, Local));
    EXPECT_EQ(DateTime::Parse("2024-05-01T08:04:05Z", DateTimeStyles::RoundtripKind).Kind(), Utc);
    // The month 13 shows that a slashed date is not retried with the day first. A two-digit year,
    // a T with no time after it and an unknown half-day mark fail as well.
    for (const char* bad : {"13/01/2024", "05/01/24", "2024-05-01T", "05/01/2024 15:04:05 XM", "tomorrow"}) {
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    }
    EXPECT_THROW(DateTime::Parse("x"), Engine::FormatException);

    // Exact custom readings.
    EXPECT_EQ(DateTime::ParseExact("20240501", "yyyyMMdd"), DateTime(2024, 5, 1));
    EXPECT_EQ(DateTime::ParseExact("01/05/2024", "dd/MM/yyyy"), DateTime(2024, 5, 1));
    // Exact reading is stricter than Parse: dd needs two digits and a trailing space is an error.
    // 31/02/2024 fits the pattern but fails on the calendar.
    EXPECT_FALSE(DateTime::TryParseExact("1/05/2024", "dd/MM/yyyy"));
    EXPECT_FALSE(DateTime::TryParseExact("31/02/2024", "dd/MM/yyyy"));
    EXPECT_FALSE(DateTime::TryParseExact("01/05/2024 ", "dd/MM/yyyy"));
}

TEST(DateTime, CalendarArithmeticAndComparison) {
    // A leap day is chosen so that month lengths matter: its day of the year is 31 + 29 = 60, and
    // adding a year has no 29 February to land on.
    const DateTime leap(2024, 2, 29, 13, 30, 15, 250);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 13);
    EXPECT_EQ(leap.Minute(), 30);
    EXPECT_EQ(leap.Second(), 15);
    EXPECT_EQ(leap.Millisecond(), 250);
    EXPECT_EQ(leap.DayOfWeek(), Engine::DayOfWeek::Thursday);
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(leap.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), Engine::DayOfWeek::Monday);
    EXPECT_EQ(DateTime(9999, 12, 31).DayOfYear(), 365);

    EXPECT_EQ(leap.AddDays(1).Date(), DateTime(2024, 3, 1));
    EXPECT_EQ(leap.AddYears(1).Date(), DateTime(2025, 2, 28));
    // Adding months keeps the day where it can and otherwise falls back to the last day of the
    // target month: 31 January gives 29 February, and two months back gives 30 November of the
    // year before.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(-0.5), DateTime(2023, 12, 31, 23, 30, 0));
    // Fractional amounts keep their precision down to ticks: 0.1 seconds is 1,000,000 of them.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.1).Ticks() - DateTime(2024, 1, 1).Ticks(), 1'000'000);
    EXPECT_EQ(leap.AddDays(1).Kind(), Unspecified);

    // Subtraction ignores the kinds; equality and order compare ticks only.
    const DateTime a(2024, 5, 1, 8, 0, 0, Utc);
    const DateTime b(2024, 5, 2, 9, 30, 0, Local);
    // One day plus an hour and a half is 25.5 hours. No zone shift enters, although one side is
    // Utc and the other Local.
    EXPECT_EQ((b - a).TotalHours(), 25.5);
    EXPECT_TRUE(a < b);
    EXPECT_EQ(DateTime(2024, 5, 1, 8, 0, 0, Utc), DateTime(2024, 5, 1, 8, 0, 0, Local));
    EXPECT_EQ((a + TimeSpan::FromDays(1)).Kind(), Utc);

    // Results outside the representable range throw rather than wrap or clamp, and the
    // constructors refuse days the month lacks, hour 24 and negative ticks.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime().AddDays(-1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), Engine::ArgumentOutOfRangeException);

    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), DateTime(1970, 1, 1).Ticks());
    // One day is 86,400,000 milliseconds, plus the 500 given to the constructor.
    EXPECT_DOUBLE_EQ(DateTime(1970, 1, 2, 0, 0, 0, 500, Utc).UnixMilliseconds(), 86'400'500.0);
}

TEST(DateTime, LocalConversionFollowsDaylightSavingAndClamps) {
    // Five hours behind UTC in winter and four in summer, with daylight saving from the second
    // Sunday of March to the first Sunday of November. Noon UTC is therefore 08:00 in July and
    // 07:00 in January.
    TextTests::FixedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, Utc).ToLocalTime(), DateTime(2024, 7, 1, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0, Utc).ToLocalTime(), DateTime(2024, 1, 1, 7, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 1, 8, 0, 0, Local).ToUniversalTime(), DateTime(2024, 7, 1, 12, 0, 0));
    // Unspecified times are local to ToUniversalTime and UTC to ToLocalTime.
    EXPECT_EQ(DateTime(2024, 1, 1, 7, 0, 0).ToUniversalTime().Hour(), 12);
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToLocalTime().Hour(), 7);
    EXPECT_EQ(DateTime(2024, 7, 1, 8, 0, 0, Local).ToIsoString(), "2024-07-01T08:00:00-04:00");
    // Clocks set back: 01:30 happens twice and reads as the later (standard) instant.
    EXPECT_EQ(DateTime(2024, 11, 3, 1, 30, 0, Local).ToUniversalTime(), DateTime(2024, 11, 3, 6, 30, 0));
    // This zone lies behind UTC, so a local reading of tick 0 would fall below the range.
    // Conversions stop at the ends of the range, where AddTicks and AddDays throw.
    EXPECT_EQ(DateTime(0, Utc).ToLocalTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().ToUniversalTime().Ticks(), DateTime::MaxTicks);
}

TEST(Clock, FakeClockDrivesNowAndSystemClockRoundTrips) {
    TextTests::FixedTimeZone zone("ICT-7");
    // Held through a shared pointer, so the test can go on steering the clock after handing it to
    // Clock::Set.
    auto fake = std::make_shared<Engine::FakeClock>(DateTime(2024, 5, 1, 8, 0, 0, Utc));
    Engine::Clock::Set(fake);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 1, 8, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 1, 15, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 1));

    // 08:00:00 plus 90.5 seconds is 08:01:30.500.
    fake->Advance(TimeSpan::FromSeconds(90.5));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 1, 8, 1, 30, 500));
    fake->Advance(TimeSpan::FromHours(-2));  // a clock set back
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 1, 6, 1, 30, 500));
    // The argument is a local reading, so 07:00 on 2 May at UTC+7 makes the UTC clock show
    // midnight.
    fake->SetLocal(DateTime(2024, 5, 2, 7, 0, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 2, 0, 0, 0));
    fake->SetStepPerReading(TimeSpan::FromMilliseconds(10));
    // Each reading now moves the clock by 10 ms. The first one is taken in its own statement
    // because the order of two readings inside one subtraction would not be fixed.
    const DateTime first = DateTime::UtcNow();
    EXPECT_EQ((DateTime::UtcNow() - first).TotalMilliseconds(), 10.0);

    Engine::Clock::Reset();
    const DateTime real = DateTime::Now();
    EXPECT_GT(real.Year(), 2020);
    // A real reading can have any fraction, so this checks that the ISO text loses no ticks on
    // values nobody picked.
    const auto back = DateTime::TryParseIso(real.ToIsoString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), real.Ticks());
}

TEST(DateTimeOffset, OffsetsUnixTimesAndTexts) {
    TextTests::FixedTimeZone zone("ICT-7");
    const DateTimeOffset local(DateTime(2024, 5, 1, 8, 0, 0, Local));
    // The offset comes from the zone for a Local time and is zero for a Utc one.
    EXPECT_EQ(local.Offset(), TimeSpan(7, 0, 0));
    EXPECT_EQ(local.UtcDateTime(), DateTime(2024, 5, 1, 1, 0, 0));
    EXPECT_EQ(local.ToUnixTimeSeconds(), 1714525200);
    EXPECT_EQ(local.ToIsoString(), "2024-05-01T08:00:00+07:00");
    EXPECT_EQ(local.ToString(), "05/01/2024 08:00:00 +07:00");
    // Equality compares instants, so the two are equal although their offsets differ.
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 5, 1, 1, 0, 0, Utc)), local);  // same instant
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 5, 1, 1, 0, 0, Utc)).Offset(), TimeSpan());
    // Seconds round down, not toward zero: one millisecond before the epoch belongs to second -1.
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(0).UtcDateTime(), DateTime::UnixEpoch());

    const auto parsed = DateTimeOffset::TryParse("2024-05-01T10:00:00.5+09:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Offset(), TimeSpan(9, 0, 0));
    // ClockDateTime is the reading as written, 10:00 at +09:00; LocalDateTime is the same instant
    // in this zone, 08:00.
    EXPECT_EQ(parsed->ClockDateTime(), DateTime(2024, 5, 1, 10, 0, 0, 500));
    EXPECT_EQ(parsed->LocalDateTime(), DateTime(2024, 5, 1, 8, 0, 0, 500));
    // A text without an offset is taken as local time and gets the zone's own offset.
    EXPECT_EQ(DateTimeOffset::Parse("05/01/2024 08:00:00").Offset(), TimeSpan(7, 0, 0));
    EXPECT_EQ(DateTimeOffset::Parse("2024-05-01T01:00:00Z"), local);
    EXPECT_FALSE(DateTimeOffset::TryParse("2024-05-01T01:00:00+25:00"));
    // A Utc time cannot be paired with a one-hour offset, since its kind already fixes the offset
    // at zero.
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 5, 1, 1, 0, 0, Utc), TimeSpan(1, 0, 0)),
                 Engine::ArgumentException);
    EXPECT_THROW(DateTimeOffset(DateTime(), TimeSpan(0, 0, 30)), Engine::ArgumentException);
}

}  // namespace
}  // namespace DateTimeTest

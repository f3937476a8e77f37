/*
 * Turns durations into and out of text and builds them from parts, all on one signed 64-bit tick
 * count. Construction and arithmetic go through overflow checks that throw rather than wrap. For
 * output, Split breaks the count into unsigned parts and a sign flag, and Constant, General or
 * Custom writes them. TryParse runs the other way: it collects unsigned numbers, decides which
 * unit each one is, checks the ranges and applies the sign last.
 */
#include "engine/Text/TimeSpan.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/Core/Ascii.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Text/FormatLiterals.hpp"

namespace Engine {
namespace {

constexpr const char* OverflowMessage = "TimeSpan overflowed because the duration is too long.";

// The builtin reports overflow without performing it; plain signed overflow would be undefined
// behaviour, and testing the sum afterwards would be too late.
std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw ArgumentOutOfRangeException(OverflowMessage);
    return sum;
}

std::int64_t CheckedMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw ArgumentOutOfRangeException(OverflowMessage);
    return product;
}

// Scales in double, then rounds halves away from zero: 2.5 ticks become 3 and -2.5 become -3.
TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    // Tested first so that NaN gets its own message; the negated comparison below would also catch
    // it, but report an overflow.
    if (std::isnan(value))
        throw ArgumentOutOfRangeException("TimeSpan does not accept floating point Not-a-Number values.");
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is the first double past the range.
    if (!(ticks < 9223372036854775808.0) || ticks < -9223372036854775808.0) {
        throw ArgumentOutOfRangeException(OverflowMessage);
    }
    // The cast is defined only for values inside the 64-bit range, which the check above ensures.
    // Exactly -2^63 passes and becomes MinValue().
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Negates in unsigned arithmetic, so INT64_MIN gives 2^63, a value the signed type cannot hold.
std::uint64_t Magnitude(std::int64_t ticks) {
    return ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
}

// The width is a minimum: 5 padded to 2 is "05", while 123 stays "123".
void AppendPadded(std::string& out, std::uint64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Seven-digit fraction of a second; trimmed drops trailing zeros (and all of
// it when zero).
std::string Fraction(std::uint64_t magnitude, int digits, bool trimmed) {
    // Padding to seven digits first keeps the leading zeros: 5 ms is 50,000 ticks, so "0050000",
    // and trimmed "005". Fewer digits cut the text without rounding, so .9999999 at three digits
    // is "999".
    std::string seven;
    AppendPadded(seven, magnitude % TimeSpan::TicksPerSecond, 7);
    std::string part = seven.substr(0, digits);
    if (trimmed) {
        while (!part.empty() && part.back() == '0') part.pop_back();
    }
    return part;
}

// Days are unbounded while hours, minutes and seconds stay below their next unit. The magnitude is
// the whole span, not a remainder; readers take it modulo a second.
struct Parts {
    bool negative;
    std::uint64_t days, hours, minutes, seconds, magnitude;
};

// Division and remainder run left to right. For -1.5 h the magnitude is 54,000,000,000 ticks:
// hours 1, minutes 90 % 60 = 30, and the sign is kept only in the flag.
Parts Split(std::int64_t ticks) {
    const std::uint64_t m = Magnitude(ticks);
    return {ticks < 0,
            m / TimeSpan::TicksPerDay,
            m / TimeSpan::TicksPerHour % 24,
            m / TimeSpan::TicksPerMinute % 60,
            m / TimeSpan::TicksPerSecond % 60,
            m};
}

// One day, 2 h, 3 min and 4.5 s give "1.02:03:04.5000000"; without the day and the half second,
// "02:03:04".
std::string Constant(std::int64_t ticks) {
    const Parts p = Split(ticks);
    std::string out;
    if (p.negative) out += '-';
    if (p.days != 0) {
        out += std::to_string(p.days);
        out += '.';
    }
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (p.magnitude % TimeSpan::TicksPerSecond != 0) {
        out += '.';
        out += Fraction(p.magnitude, 7, false);
    }
    return out;
}

// For 1 day, 2 h, 3 min and 4.5 s the short form is "1:2:03:04.5" and the long form
// "1:02:03:04.5000000".
std::string General(std::int64_t ticks, bool longForm) {
    const Parts p = Split(ticks);
    std::string out;
    if (p.negative) out += '-';
    if (longForm || p.days != 0) {
        out += std::to_string(p.days);
        out += ':';
    }
    AppendPadded(out, p.hours, longForm ? 2 : 1);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    const std::string fraction = Fraction(p.magnitude, 7, !longForm);
    // Empty only in the short form on a whole second; the long form has seven digits even when
    // they are zeros.
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

[[noreturn]] void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// The result is at least 1, because the character at the start matches itself; Custom relies on
// this to move forward.
int RepeatCount(std::string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

// Each case sets count to the number of format characters it used, and the loop skips that many.
// Units are not folded into each other: 25 hours under "hh" prints "01", and the day shows only
// through a "d" run.
std::string Custom(std::int64_t ticks, std::string_view format) {
    const Parts p = Split(ticks);
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        int count = 1;
        switch (c) {
            case 'd':
                count = RepeatCount(format, i);
                if (count > 8) BadFormat();
                AppendPadded(out, p.days, count);
                break;
            case 'h':
            case 'm':
            case 's': {
                count = RepeatCount(format, i);
                if (count > 2) BadFormat();
                const std::uint64_t value = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
                AppendPadded(out, value, count);
                break;
            }
            case 'f':
            case 'F':
                count = RepeatCount(format, i);
                if (count > 7) BadFormat();
                // With "F" a zero fraction adds nothing, but a quoted point before it stays.
                out += Fraction(p.magnitude, count, c == 'F');
                break;
            case '\\':
            case '\'':
            case '"':
                count = FormatLiterals::AppendLiteral(out, format, i);
                break;
            // Only the sign itself is consumed, so the next pass handles the letter. "%h" thus
            // reaches the custom "h", which ToString refuses as a lone letter.
            case '%':
                // Marks a one-letter custom format; a second one is an error.
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
                break;
            // Separators are refused too unless quoted, so a colon must be written as a literal.
            default:
                BadFormat();
        }
        i += static_cast<std::size_t>(count);
    }
    return out;
}

// Reads one run of decimal digits; false when there is none or it overflows.
bool ReadNumber(std::string_view text, std::size_t& at, std::uint64_t& value, int& digits) {
    value = 0;
    digits = 0;
    while (at < text.size() && Ascii::IsDigit(text[at])) {
        // Up to this bound, value * 10 + 9 still fits in 64 bits, so the next step cannot wrap
        // whatever the digit is.
        if (value > (UINT64_MAX - 9) / 10) return false;
        value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        ++at;
        // Leading zeros count as digits; TryParse needs that to scale a fraction.
        ++digits;
    }
    return digits > 0;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// The int components are widened before multiplying, and signs may cancel: 1 day and -1 hour make
// 23 hours.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    std::int64_t total = CheckedMultiply(days, TicksPerDay);
    total = CheckedAdd(total, CheckedMultiply(hours, TicksPerHour));
    total = CheckedAdd(total, CheckedMultiply(minutes, TicksPerMinute));
    total = CheckedAdd(total, CheckedMultiply(seconds, TicksPerSecond));
    ticks_ = CheckedAdd(total, CheckedMultiply(milliseconds, TicksPerMillisecond));
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) throw ArgumentOutOfRangeException(OverflowMessage);
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(CheckedAdd(ticks_, other.ticks_));
}

// Subtracts directly instead of adding the negation, which does not exist for MinValue(): -1 tick
// minus MinValue() is a valid MaxValue().
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        throw ArgumentOutOfRangeException(OverflowMessage);
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    // The negation would be 2^63, one past INT64_MAX.
    if (ticks_ == INT64_MIN) throw ArgumentOutOfRangeException(OverflowMessage);
    return TimeSpan(-ticks_);
}

std::string TimeSpan::ToString() const {
    return Constant(ticks_);
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") return Constant(ticks_);
    if (format == "g") return General(ticks_, false);
    if (format == "G") return General(ticks_, true);
    if (format.size() == 1) BadFormat();  // any other single letter is no standard form
    return Custom(ticks_, format);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    text = Ascii::Trim(text);
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;

    // Up to four numbers: [days.]hours:minutes[:seconds[.fraction]] or
    // days:hours:minutes:seconds[.fraction], or days alone.
    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    std::uint64_t first = 0;
    int digits = 0;
    // The first number's unit is not known yet: days if it stands alone, precedes a point or leads
    // four numbers, otherwise hours.
    if (!ReadNumber(text, at, first, digits)) return std::nullopt;
    if (at == text.size()) {
        days = first;
    } else {
        std::uint64_t numbers[4] = {first, 0, 0, 0};
        int count = 1;
        bool daysGiven = false;
        if (text[at] == '.') {
            days = first;
            daysGiven = true;
            ++at;
            // Overwrites the first slot, so hours lead the array from here on, as in a text
            // without days.
            if (!ReadNumber(text, at, numbers[0], digits)) return std::nullopt;
        }
        // The limit of four keeps the writes inside the array; a fifth part stays unread and fails
        // the end check.
        while (at < text.size() && text[at] == ':' && count < 4) {
            ++at;
            if (!ReadNumber(text, at, numbers[count], digits)) return std::nullopt;
            ++count;
        }
        // Refuses texts such as "1.5", where a point is followed by no colon.
        if (count < 2) return std::nullopt;
        if (count == 4) {
            // Four numbers already include the days, so "1.2:3:4:5" would give them twice.
            if (daysGiven) return std::nullopt;
            days = numbers[0];
            hours = numbers[1];
            minutes = numbers[2];
            seconds = numbers[3];
        } else {
            hours = numbers[0];
            minutes = numbers[1];
            seconds = count == 3 ? numbers[2] : 0;
        }
        // A fraction may follow seconds only; in "1:30.5" the rest stays unread and is refused
        // below.
        if (at < text.size() && text[at] == '.' && count >= 3) {
            ++at;
            std::uint64_t value = 0;
            if (!ReadNumber(text, at, value, digits) || digits > 7) return std::nullopt;
            fraction = value;
            // Scales the digits to ticks: "5" becomes 5,000,000 (half a second), "05" becomes
            // 500,000.
            for (int d = digits; d < 7; ++d) fraction *= 10;
        }
        if (at != text.size()) return std::nullopt;
    }
    // 10675199 is the largest whole number of days that fits in the tick range. Bounding each part
    // first keeps the unsigned sum below from wrapping.
    if (hours > 23 || minutes > 59 || seconds > 59 || days > 10675199) return std::nullopt;
    const std::uint64_t magnitude = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                                    seconds * TicksPerSecond + fraction;
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    // The magnitude is at most INT64_MAX here, so both the cast and the negation are exact.
    const auto ticks = static_cast<std::int64_t>(magnitude);
    return TimeSpan(negative ? -ticks : ticks);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (auto span = TryParse(text)) return *span;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

}  // namespace Engine

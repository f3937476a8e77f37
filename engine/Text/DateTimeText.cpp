// Texts of DateTime: writing with standard and custom formats, the exact parse
// of one format, the serializer's ISO form and the invariant general reading.
#include <array>

#include "engine/Core/Ascii.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/DateTimeTextDetail.hpp"
#include "engine/Text/FormatLiterals.hpp"
#include "engine/Text/LocalTimeZone.hpp"

namespace Engine {
namespace {

// The writer indexes this with DateTime::DayOfWeek(), so the order has to match that numbering.
// The abbreviations below follow the same order.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> DayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                              "Thu", "Fri", "Sat"};
// Entry 0 is January: the writer looks up month - 1 and the reader stores index + 1, so April is
// entry 3 both ways.
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Lower-case "f" keeps all seven digits, so half a second ends in ".5000000"; IsoPattern's "F"
// shortens the same value to ".5".
constexpr std::string_view RoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view IsoPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'FFFFFFFK";

// Being noreturn lets StandardPattern end its default case without a value. TryParseExact catches
// the exception and reports nullopt, while the writing functions let it reach their caller.
[[noreturn]] void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// minDigits only pads and never cuts: 5 with 2 gives "05", 12 with 1 stays "12".
void AppendNumber(std::string& out, long long value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Length of the run of equal characters starting at a position, which must lie inside the format:
// "MMMM" gives 4.
int RepeatCount(std::string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

// The offset a date shows in "zzz" and "K": the given one, else zero for UTC
// and the local one for other kinds.
TimeSpan ShownOffset(const DateTime& value, const TimeSpan* offset) {
    if (offset != nullptr) return *offset;
    if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero();
    return LocalTimeZone::OffsetAtLocal(value.Ticks());
}

// form is the number of "z" letters: +7 hours gives "+7", "+07" and "+07:00" for 1, 2 and 3. The
// sign is written first and then removed, so -90 minutes splits into 1 and 30 and reads "-01:30".
void AppendOffset(std::string& out, TimeSpan offset, int form) {
    std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    AppendNumber(out, minutes / 60, form == 1 ? 1 : 2);
    if (form == 3) {
        out += ':';
        AppendNumber(out, minutes % 60, 2);
    }
}

// The custom pattern of a standard one-letter format. "r" and "U" show the
// instant in UTC, so they may replace the value.
std::string_view StandardPattern(char letter, DateTime& value) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return RoundTripPattern;
        case 'r':
        case 'R':
            // Only a local value is shifted. The caller must format the value left in this
            // reference, not its own earlier copy.
            if (value.Kind() == DateTimeKind::Local) value = value.ToUniversalTime();
            // GMT is quoted because a bare M would be taken as a month field.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U':
            value = value.ToUniversalTime();
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            BadFormat();
    }
}

// Walks the pattern one run of equal letters at a time: each case appends its text and leaves in
// count how many pattern characters it used. A null offset means the value's own kind decides what
// "K" and "z" show.
std::string FormatCustom(const DateTime& value, std::string_view format, const TimeSpan* offset) {
    const int year = value.Year();
    const int month = value.Month();
    const int day = value.Day();
    // Ticks within the second, 0 to 9,999,999, so exactly seven digits once padded.
    const std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        int count = RepeatCount(format, i);
        switch (c) {
            case 'd':
                if (count <= 2)
                    AppendNumber(out, day, count);
                else
                    out += (count == 3 ? DayAbbreviations : DayNames)[static_cast<int>(value.DayOfWeek())];
                break;
            case 'M':
                if (count <= 2)
                    AppendNumber(out, month, count);
                else
                    out += (count == 3 ? MonthAbbreviations : MonthNames)[month - 1];
                break;
            case 'y':
                // Up to two letters keep the last two digits of the year; longer runs are minimum
                // widths, so 2024 is "24" for "yy" and "02024" for "yyyyy".
                if (count <= 2)
                    AppendNumber(out, year % 100, count);
                else
                    AppendNumber(out, year, count);
                break;
            case 'h': {
                const int hour = value.Hour() % 12;
                // Hours 0 and 12 both show as 12, and 13 shows as 1. Runs longer than two letters
                // write as two.
                AppendNumber(out, hour == 0 ? 12 : hour, count > 2 ? 2 : count);
                break;
            }
            case 'H':
                AppendNumber(out, value.Hour(), count > 2 ? 2 : count);
                break;
            case 'm':
                AppendNumber(out, value.Minute(), count > 2 ? 2 : count);
                break;
            case 's':
                AppendNumber(out, value.Second(), count > 2 ? 2 : count);
                break;
            case 'f':
            case 'F': {
                // A tick is the seventh decimal place, so there are no further digits to show.
                if (count > 7) BadFormat();
                std::string seven;
                AppendNumber(seven, fraction, 7);
                // Cuts rather than rounds: 9,999,999 ticks under "fff" gives "999". Rounding up
                // would have to carry into the seconds already written.
                std::string part = seven.substr(0, count);
                // 5,000,000 ticks under "FFF" is cut to "500" and trimmed to "5". The decimal
                // point is looked up in the output, so a quoted '.' in the pattern is dropped as
                // well.
                if (c == 'F') {
                    while (!part.empty() && part.back() == '0') part.pop_back();
                    // An empty fraction takes its decimal point with it.
                    if (part.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += part;
                break;
            }
            case 't':
                if (count == 1)
                    out += value.Hour() < 12 ? 'A' : 'P';
                else
                    out += value.Hour() < 12 ? "AM" : "PM";
                break;
            case 'g':
                out += "A.D.";
                break;
            case 'K':
                // Each K stands alone, so a run of them is not treated as one wider field. With no
                // offset given, an unspecified value writes nothing here.
                count = 1;
                if (offset != nullptr)
                    AppendOffset(out, *offset, 3);
                else if (value.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (value.Kind() == DateTimeKind::Local)
                    AppendOffset(out, ShownOffset(value, nullptr), 3);
                break;
            case 'z':
                // Longer runs write like "zzz".
                AppendOffset(out, ShownOffset(value, offset), count > 3 ? 3 : count);
                break;
            case '\\':
            case '\'':
            case '"':
                // The returned count covers the whole literal in the format, so the loop resumes
                // after it.
                count = FormatLiterals::AppendLiteral(out, format, i);
                break;
            case '%':
                // The percent sign writes nothing and the next letter is handled as a custom
                // field. It is how a single field is asked for, since a one-letter format is a
                // standard one: "%d" gives the day number, "d" the whole date.
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
                count = 1;
                break;
            default:
                out += c;
                // Other characters are copied one by one, so a run such as "--" takes two passes.
                count = 1;
        }
        i += static_cast<std::size_t>(count);
    }
    return out;
}

// ---- Reading ----

struct Parsed {
    // The defaults stand for fields the pattern leaves out: "08:30" read with "HH:mm" becomes
    // 0001-01-01 08:30.
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks within the second
    int meridiem = -1;          // -1 none, 0 AM, 1 PM
    bool twelveHour = false;
    bool hasZone = false;
    // Kept apart from a zero offset because RoundtripKind turns "Z" into a UTC value but "+00:00"
    // into a local one.
    bool zoneIsUtc = false;  // "Z"
    std::int64_t offsetTicks = 0;
};

// A forward-only reading position over text it does not own, so the text must outlive it. Digits
// and Fraction can move on before they fail, and the callers give up the whole reading then; Char,
// Word and Name move only on a match.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    std::size_t Position() const { return at_; }
    void Skip(std::size_t n = 1) { at_ += n; }

    // Takes as many digits as it can up to maxDigits, and sets value to 0 or to the digits read
    // even when it returns false.
    bool Digits(int minDigits, int maxDigits, int& value) {
        value = 0;
        int n = 0;
        while (n < maxDigits && !AtEnd() && Ascii::IsDigit(text_[at_])) {
            value = value * 10 + (text_[at_] - '0');
            ++at_;
            ++n;
        }
        return n >= minDigits;
    }

    // A fraction of up to maxDigits digits (at least minDigits) as ticks;
    // digits past the seventh are read and dropped.
    bool Fraction(int minDigits, int maxDigits, std::int64_t& ticks) {
        ticks = 0;
        int n = 0;
        while (n < maxDigits && !AtEnd() && Ascii::IsDigit(text_[at_])) {
            // Seven digits already reach single ticks, so the rest only move the position.
            if (n < 7) ticks = ticks * 10 + (text_[at_] - '0');
            ++at_;
            ++n;
        }
        // Scales a short fraction up to ticks: "5" is read as 5 and multiplied six times to
        // 5,000,000. With no digits it stays 0.
        for (int d = n; d < 7; ++d) ticks *= 10;
        return n >= minDigits;
    }

    bool Char(char c) {
        // The AtEnd test keeps the '\0' that Peek returns at the end from matching a real '\0' in
        // the pattern.
        if (Peek() != c || AtEnd()) return false;
        ++at_;
        return true;
    }

    // Ignores ASCII case, so "am" and "JAN" match too.
    bool Word(std::string_view word) {
        if (!Ascii::StartsWithIgnoreCase(text_.substr(at_), word)) return false;
        at_ += word.size();
        return true;
    }

    // The index of the name the text continues with, or -1 (no name of one
    // list is the start of another).
    int Name(const std::array<std::string_view, 7>& names) { return NameOf(names.data(), names.size()); }
    int Name(const std::array<std::string_view, 12>& names) { return NameOf(names.data(), names.size()); }

    void SkipWhiteSpace() {
        while (!AtEnd() && Ascii::IsWhiteSpace(text_[at_])) ++at_;
    }

private:
    // The first match wins and is consumed, so an entry that began another entry would hide it if
    // listed earlier.
    int NameOf(const std::string_view* names, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (Word(names[i])) return static_cast<int>(i);
        }
        return -1;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// "Z", or a sign, hours and optionally minutes ("+07:00", "+0700", "+07").
bool ReadZone(Cursor& in, Parsed& p, bool allowZ) {
    // "Z" is refused for the pattern letter "z", which wants a signed offset.
    if (allowZ && (in.Peek() == 'Z' || in.Peek() == 'z')) {
        in.Skip();
        p.hasZone = true;
        p.zoneIsUtc = true;
        p.offsetTicks = 0;
        return true;
    }
    const char sign = in.Peek();
    if (sign != '+' && sign != '-') return false;
    in.Skip();
    int hours = 0, minutes = 0;
    // Hours take two digits when they can, so "+0700" splits into 07 and 00, while "+700" reads
    // 70, finds one digit left for the minutes and fails.
    if (!in.Digits(1, 2, hours)) return false;
    if (in.Char(':')) {
        if (!in.Digits(2, 2, minutes)) return false;
    } else if (Ascii::IsDigit(in.Peek())) {
        if (!in.Digits(2, 2, minutes)) return false;
    }
    // The same 14-hour limit DateTimeOffset enforces: +14:00 is 840 minutes and passes, +14:01
    // fails. The zone fields are set only after this test.
    if (minutes > 59 || hours * 60 + minutes > 14 * 60) return false;
    p.hasZone = true;
    p.offsetTicks =
        (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute) * (sign == '-' ? -1 : 1);
    return true;
}

// Mirror of FormatCustom: walks the pattern by runs and moves the cursor over the text. It returns
// false when the text does not fit and throws FormatException when the pattern itself is
// malformed. Field ranges are left to Finish, and a field given twice keeps its last value.
bool ParseCustom(std::string_view text, std::string_view format, Parsed& p) {
    Cursor in(text);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        int count = RepeatCount(format, i);
        int value = 0;
        switch (c) {
            case 'd':
                if (count <= 2) {
                    // "d" takes one or two digits, "dd" exactly two.
                    if (!in.Digits(count, 2, p.day)) return false;
                } else if (in.Name(count == 3 ? DayAbbreviations : DayNames) < 0) {
                    return false;  // the day name is read and not checked against the date
                }
                break;
            case 'M':
                if (count <= 2) {
                    if (!in.Digits(count, 2, p.month)) return false;
                } else {
                    const int index = in.Name(count == 3 ? MonthAbbreviations : MonthNames);
                    if (index < 0) return false;
                    p.month = index + 1;
                }
                break;
            case 'y':
                if (count <= 2) {
                    if (!in.Digits(count, 2, value)) return false;
                    // 49 becomes 2049 and 50 becomes 1950.
                    p.year = value < 50 ? 2000 + value : 1900 + value;  // two-digit years end at 2049
                } else {
                    // "yyy" accepts three or four digits and "yyyy" exactly four. A longer run
                    // accepts four up to its own length, but ValidDate then refuses years above
                    // 9999.
                    if (!in.Digits(count < 4 ? count : 4, count < 4 ? 4 : count, p.year)) return false;
                }
                break;
            case 'h':
            case 'H':
                if (!in.Digits(count >= 2 ? 2 : 1, 2, p.hour)) return false;
                // Marks the hour as a 12-hour one, so Finish can refuse 13 and above even when the
                // pattern has no AM/PM field.
                if (c == 'h') p.twelveHour = true;
                break;
            case 'm':
                if (!in.Digits(count >= 2 ? 2 : 1, 2, p.minute)) return false;
                break;
            case 's':
                if (!in.Digits(count >= 2 ? 2 : 1, 2, p.second)) return false;
                break;
            case 'f':
            case 'F':
                if (count > 7) BadFormat();
                // "F" takes from none up to count digits, "f" exactly count.
                if (c == 'F') {
                    // An absent optional fraction may take its decimal point with it.
                    if (!in.Fraction(0, count, p.fraction)) return false;
                } else if (!in.Fraction(count, count, p.fraction)) {
                    return false;
                }
                break;
            case 't':
                if (in.Word(count == 1 ? "A" : "AM"))
                    p.meridiem = 0;
                else if (in.Word(count == 1 ? "P" : "PM"))
                    p.meridiem = 1;
                else
                    return false;
                break;
            case 'g':
                if (!in.Word("A.D.")) return false;
                break;
            case 'K':
                count = 1;
                // Having no zone at all is a valid match for "K" and leaves hasZone false, but a
                // zone that starts must be complete.
                if (in.Peek() == 'Z' || in.Peek() == '+' || in.Peek() == '-') {
                    if (!ReadZone(in, p, true)) return false;
                }
                break;
            case 'z':
                // The number of "z" letters is not checked against the text; ReadZone accepts each
                // of its signed shapes.
                if (!ReadZone(in, p, false)) return false;
                break;
            case '\\':
                if (i + 1 >= format.size()) BadFormat();
                if (!in.Char(format[i + 1])) return false;
                count = 2;
                break;
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) BadFormat();
                // The text must match the quoted characters exactly, including case.
                for (const char literal : format.substr(i + 1, close - i - 1)) {
                    if (!in.Char(literal)) return false;
                }
                // Counts both quote marks: 'T' uses three pattern characters.
                count = static_cast<int>(close - i + 1);
                break;
            }
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
                count = 1;
                break;
            case '.':
                count = 1;
                // ".FFF" matches nothing when the text has no fraction here.
                if (!in.Char('.')) {
                    // The break leaves the switch, not only this test, and moves on to the "F"
                    // run, which accepts zero digits. So "12:30:05" fits "HH:mm:ss.FFF".
                    if (i + 1 < format.size() && format[i + 1] == 'F') break;
                    return false;
                }
                break;
            default:
                count = 1;
                if (!in.Char(c)) return false;
        }
        i += static_cast<std::size_t>(count);
    }
    // Text left over after the pattern is a failure.
    return in.AtEnd();
}

// Limits to the range a DateTime can hold, 0 to MaxTicks.
std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// The order matters: DaysInMonth is asked only once year and month are known to be in range.
// February 30 fails on that last test.
bool ValidDate(const Parsed& p) {
    return p.year >= 1 && p.year <= 9999 && p.month >= 1 && p.month <= 12 && p.day >= 1 &&
           p.day <= DateTime::DaysInMonth(p.year, p.month);
}

// Turns raw fields into a DateTime, or nullopt when one is out of range. The hour is brought to
// 24-hour form first. A zone in the text then takes precedence over the Assume styles, which apply
// only to unzoned readings. p is a copy, so the caller's fields stay as read.
std::optional<DateTime> Finish(Parsed p, DateTimeStyles styles) {
    if (p.twelveHour || p.meridiem >= 0) {
        if (p.meridiem >= 0) {
            if (p.hour < 1 || p.hour > 12) return std::nullopt;
            // The remainder maps 12 to 0 before noon is added: 12 AM is 0, 12 PM is 12 and 1 PM is
            // 13.
            p.hour = p.hour % 12 + (p.meridiem == 1 ? 12 : 0);
        } else if (p.hour > 12) {
            return std::nullopt;
        }
    }
    // Has to come before the DateTime is built from these fields. A leap second written as 60 is
    // refused.
    if (!ValidDate(p) || p.hour > 23 || p.minute > 59 || p.second > 59) return std::nullopt;
    const std::int64_t clock =
        DateTime(p.year, p.month, p.day, p.hour, p.minute, p.second).Ticks() + p.fraction;

    if (p.hasZone) {
        // An instant just outside the range (a zero date written with its offset)
        // is kept at the range's end rather than failing the whole reading.
        const std::int64_t utc = clock - p.offsetTicks;
        // The clamped instant serves for the zone lookup and the UTC result.
        const std::int64_t inRange = ClampTicks(utc);
        if (HasStyle(styles, DateTimeStyles::AdjustToUniversal) ||
            (HasStyle(styles, DateTimeStyles::RoundtripKind) && p.zoneIsUtc)) {
            return DateTime(inRange, DateTimeKind::Utc);
        }
        // Adds to the unclamped instant so a date at the edge keeps its clock:
        // "0001-01-01T00:00:00+07:00" is seven hours below zero, and where the local offset is
        // also +07:00 the sum is tick 0 again. Clamping first would show 07:00.
        const std::int64_t local = utc + LocalTimeZone::OffsetAtUtc(inRange).Ticks();
        return DateTime(ClampTicks(local), DateTimeKind::Local);
    }
    // Tested before AssumeLocal, so it wins when both styles are set.
    if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        const DateTime instant(clock, DateTimeKind::Utc);
        return HasStyle(styles, DateTimeStyles::AdjustToUniversal) ? instant : instant.ToLocalTime();
    }
    if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
        const DateTime local(clock, DateTimeKind::Local);
        return HasStyle(styles, DateTimeStyles::AdjustToUniversal) ? local.ToUniversalTime() : local;
    }
    // With neither Assume style nothing is shifted, even under AdjustToUniversal.
    return DateTime(clock, DateTimeKind::Unspecified);
}

// "THH:mm[:ss[.fraction]]" or with blanks for "T" (general reading only), then
// an optional "AM"/"PM" (general only) and an optional zone.
bool ReadTimeAndZone(Cursor& in, Parsed& p, bool general) {
    // Only the general reading accepts a one-digit hour. Seconds and fraction keep their zeros
    // when absent.
    if (!in.Digits(general ? 1 : 2, 2, p.hour) || !in.Char(':') || !in.Digits(2, 2, p.minute)) return false;
    if (in.Char(':')) {
        if (!in.Digits(2, 2, p.second)) return false;
        // A point must be followed by at least one digit. Up to 64 are accepted, and Fraction
        // drops those finer than a tick.
        if (in.Char('.') && !in.Fraction(1, 64, p.fraction)) return false;
    }
    if (general) {
        const std::size_t beforeBlank = in.Position();
        in.SkipWhiteSpace();
        if (in.Word("AM"))
            p.meridiem = 0;
        else if (in.Word("PM"))
            p.meridiem = 1;
        else if (in.Position() != beforeBlank && in.AtEnd())
            return true;
        in.SkipWhiteSpace();
    }
    if (in.Peek() == 'Z' || in.Peek() == 'z' || in.Peek() == '+' || in.Peek() == '-') {
        if (!ReadZone(in, p, true)) return false;
    }
    // Also returns true when unknown text follows, so callers have to test AtEnd themselves.
    return true;
}

}  // namespace

namespace DateTimeTextDetail {

// One character selects a standard format; every other length is a custom pattern.
std::string Format(const DateTime& clock, std::string_view format, const TimeSpan* offset) {
    if (format.size() != 1) return FormatCustom(clock, format, offset);
    DateTime value = clock;
    const char letter = format[0];
    if (offset != nullptr && (letter == 'r' || letter == 'R' || letter == 'u' || letter == 'U')) {
        // Offset values show these forms in UTC.
        const TimeSpan zero;
        // Takes the offset off to get the instant: 08:00 at +07:00 is written as 01:00 in the "r",
        // "u" and "U" forms.
        value = DateTime(clock.Ticks() - offset->Ticks(), DateTimeKind::Utc);
        return FormatCustom(value, StandardPattern(letter, value), &zero);
    }
    // May replace value for "r" and "U", so the next line formats value and not clock.
    const std::string_view pattern = StandardPattern(letter, value);
    return FormatCustom(value, pattern, offset);
}

}  // namespace DateTimeTextDetail

std::string DateTime::ToString() const {
    return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss", nullptr);
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    return DateTimeTextDetail::Format(*this, format, nullptr);
}

std::string DateTime::ToIsoString() const {
    // Tick 0 is written without a zone mark whatever its kind, where IsoPattern would add one for
    // a UTC or local value.
    if (ticks_ == 0) return "0001-01-01T00:00:00";
    return FormatCustom(*this, IsoPattern, nullptr);
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    Cursor in(text);
    Parsed p;
    // Strict widths, unlike the general reading: "2024-5-1" fails here. A date with nothing after
    // it is accepted as midnight.
    if (!in.Digits(4, 4, p.year) || !in.Char('-') || !in.Digits(2, 2, p.month) || !in.Char('-') ||
        !in.Digits(2, 2, p.day)) {
        return std::nullopt;
    }
    if (!in.AtEnd()) {
        if (!in.Char('T') || !ReadTimeAndZone(in, p, false) || !in.AtEnd()) return std::nullopt;
    }
    // "Z" gives a UTC value, an offset is converted to local time, and no zone gives an
    // unspecified one.
    return Finish(p, DateTimeStyles::RoundtripKind);
}

namespace {

// The general reading into fields, zone not applied.
bool ReadGeneralFields(std::string_view text, Parsed& p) {
    // Blanks around the text are dropped, so a blank found later stands between date and time.
    Cursor in(Ascii::Trim(text));
    int first = 0;
    const std::size_t start = in.Position();
    if (!in.Digits(1, 4, first)) return false;
    // The length of the first number picks the layout: "2024-5-1" starts with four digits and is
    // year first, "5/1/2024" is month first. Three digits fit neither and fail.
    const bool yearFirst = in.Position() - start == 4;
    if (yearFirst) {
        // yyyy-M-d or yyyy/M/d
        p.year = first;
        // The same separator must appear twice, so "2024-05/01" fails. The later test for '-' or
        // '/' also covers a text that ends after the year, where Peek gives '\0'.
        const char separator = in.Peek();
        if ((separator != '-' && separator != '/') || !in.Char(separator) || !in.Digits(1, 2, p.month) ||
            !in.Char(separator) || !in.Digits(1, 2, p.day)) {
            return false;
        }
    } else {
        // M/d/yyyy
        p.month = first;
        if (in.Position() - start > 2 || !in.Char('/') || !in.Digits(1, 2, p.day) || !in.Char('/') ||
            !in.Digits(4, 4, p.year)) {
            return false;
        }
    }
    if (!in.AtEnd()) {
        // Only a capital T or white space may lead into the time, and a time has to follow.
        if (in.Peek() == 'T') {
            in.Skip();
        } else if (Ascii::IsWhiteSpace(in.Peek())) {
            in.SkipWhiteSpace();
        } else {
            return false;
        }
        if (!ReadTimeAndZone(in, p, true) || !in.AtEnd()) return false;
    }
    return true;
}

}  // namespace

// Returns the clock exactly as written, with its zone beside it, for DateTimeOffset::TryParse to
// combine.
std::optional<DateTimeTextDetail::ZonedReading> DateTimeTextDetail::ReadGeneral(std::string_view text) {
    Parsed p;
    if (!ReadGeneralFields(text, p)) return std::nullopt;
    // Unzoned, the fields give the clock reading.
    Parsed clockOnly = p;
    // Without this Finish would shift the clock to local time and clamp it. It still checks the
    // field ranges, so an invalid date gives nullopt.
    clockOnly.hasZone = false;
    const auto clock = Finish(clockOnly, DateTimeStyles::None);
    if (!clock) return std::nullopt;
    // offsetTicks is 0 both for "Z" and for a missing zone; hasZone tells them apart.
    return ZonedReading{clock->Ticks(), p.hasZone, p.offsetTicks};
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateTimeStyles styles) {
    Parsed p;
    if (!ReadGeneralFields(text, p)) return std::nullopt;
    return Finish(p, styles);
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    // A failed reading becomes an exception only here.
    if (auto value = TryParse(text, styles)) return *value;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                DateTimeStyles styles) {
    if (format.empty()) return std::nullopt;
    try {
        // Passed only because StandardPattern may replace the value it is given; a reading has no
        // value yet.
        DateTime unused;
        std::string_view pattern = format;
        bool utcForm = false;
        if (format.size() == 1) {
            pattern = StandardPattern(format[0], unused);
            // The RFC and universal sortable forms are UTC times without a zone mark.
            utcForm = format[0] == 'r' || format[0] == 'R' || format[0] == 'u';
        }
        Parsed p;
        if (!ParseCustom(text, pattern, p)) return std::nullopt;
        // Sets the zone as if the text had ended in "Z", so Finish converts to local time unless
        // the styles ask for UTC. offsetTicks is still 0 because these patterns have no zone
        // field.
        if (utcForm) {
            p.hasZone = true;
            p.zoneIsUtc = true;
        }
        return Finish(p, styles);
    } catch (const FormatException&) {
        // A malformed pattern gives the same result as a text that does not fit it.
        return std::nullopt;
    }
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
    // A bad format and a bad text therefore raise the same message, which quotes the text.
    if (auto value = TryParseExact(text, format, styles)) return *value;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace Engine

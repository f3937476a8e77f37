#pragma once
// The one formatter for format strings that come from data (tables, downloads,
// localised texts): "{index[,alignment][:format]}" items and "{{" / "}}" for
// literal braces. It never throws past its caller: a bad format string (an
// unclosed or stray brace, an index without an argument, a bad number or date
// format) is written to the console as an error and the format text is
// returned unchanged.
//
//     CompositeFormat::Format("+{0:N0}", 12500)             // "+12,500"
//     CompositeFormat::Format("{0,-6}|{1,4}", "ab", 7)      // "ab    |   7"
//     CompositeFormat::Format("{0:dd/MM/yyyy}", date)       // "01/05/2024"
//
// Items: index 0..999999; alignment -999999..999999 pads with blanks to that
// width (negative: left-aligned); the format runs to the next "}" and goes to
// the argument: numbers take the formats of engine/Text/NumberFormat.hpp,
// DateTime and TimeSpan their own (DateTime.hpp, TimeSpan.hpp); texts and
// booleans ignore it. Blanks are allowed after the index and around the
// alignment. An absent argument shows as empty text.
//
// Code-side formats are written for fmt instead, with positional arguments.
// "{0}" placeholders work as written; the .NET-style specifiers translate:
//     "{0:X2}"      -> "{0:02X}"     two upper-case hexadecimal digits
//     "{0:00}"      -> "{0:02}"      two digits, zero-padded
//     "{0:0.0}"     -> "{0:.1f}"     one decimal (fmt rounds midpoints to even
//                                    on the exact value; NumberFormat rounds
//                                    0.15 up, as the custom format does)
//     "{0:0.}"      -> "{0:.0f}"
//     "{0:N0}"      -> no fmt form: Numbers::FormatGrouped(value) or this class
//     "{0}" float   -> Numbers::ToText(value) (fmt's "{}" is also shortest, but
//                      writes "1e+17" where the kit writes "1E+17")
//     "{0:dd/MM/yyyy}" with a DateTime, "{0:hh\:mm}" with a TimeSpan work in fmt
//     as written once engine/Text/FmtFormatters.hpp is included.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/Text/DateTime.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace Engine {

// An argument of a data-side format: absent, text, flag, number, date or span.
using FormatArg = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double,
                               DateTime, TimeSpan>;

// Builds an argument from any value the variant holds, a C string or view, a
// char (as a one-character text), or any other integer (widened as needed).
template <class T>
FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::is_same_v<T, FormatArg>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                         std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan> ||
                         std::is_same_v<T, std::string> || std::is_same_v<T, std::monostate>) {
        return FormatArg(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return FormatArg(std::string(1, value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
            return FormatArg(static_cast<std::int32_t>(value));
        } else {
            return FormatArg(static_cast<std::int64_t>(value));
        }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return FormatArg(std::string(std::string_view(value)));
    } else {
        static_assert(sizeof(T) == 0, "no format argument for this type");
    }
}

class CompositeFormat {
public:
    // The formatted text, or on a bad format the logged error and `format` unchanged.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);

    template <class... Args>
    requires(!(sizeof...(Args) == 1 &&
               (std::is_convertible_v<const Args&, std::span<const FormatArg>> && ...))) static std::string
        Format(std::string_view format, const Args&... args) {
        const FormatArg list[] = {MakeFormatArg(args)..., FormatArg()};
        return Format(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }

    // As Format, without logging: no value on a bad format, with the reason in
    // `error` when given.
    static std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args,
                                                std::string* error = nullptr);

    // The text of one argument with an item's format ("" for its default text).
    // Throws FormatException for a format the argument does not accept.
    static std::string FormatValue(const FormatArg& arg, std::string_view format = {});
};

// The default text of an argument: text unchanged, "True"/"False", numbers as
// Numbers::ToText, dates and spans as their ToString(); absent gives "".
std::string ToText(const FormatArg& arg);

}  // namespace Engine

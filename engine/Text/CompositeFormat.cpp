/*
 * Expands numbered items in a format string in one left-to-right pass. Compose does the parsing
 * and signals a malformed string by throwing BadFormat, which TryFormat turns into an empty
 * optional plus a reason; Format builds on TryFormat and falls back to the raw format text after
 * logging. Each item's argument is turned into text by FormatValue, whose exceptions Compose also
 * converts to BadFormat. The output is a local of Compose, so a failure halfway through leaves no
 * partial text behind.
 */
#include "engine/Text/CompositeFormat.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Core/Ascii.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Text/NumberFormat.hpp"
#include "engine/Text/Utf16.hpp"

namespace Engine {
namespace {

// Both limits also keep ReadBounded inside int: its largest intermediate value is 999999 * 10 + 9
// = 9999999.
constexpr int MaxIndex = 999'999;
constexpr int MaxAlignment = 999'999;

// Does not derive from std::exception, so a handler for that type lets it pass; TryFormat catches
// it by name.
struct BadFormat {
    std::string reason;
};

// Skips the space character alone; a tab stays and fails whichever test comes next.
void SkipBlanks(std::string_view format, std::size_t& at) {
    while (at < format.size() && format[at] == ' ') ++at;
}

// A run of digits up to the limit; false when there is none or it exceeds it.
bool ReadBounded(std::string_view format, std::size_t& at, int limit, int& value) {
    value = 0;
    const std::size_t start = at;
    while (at < format.size() && Ascii::IsDigit(format[at])) {
        value = value * 10 + (format[at] - '0');
        // Tested after each digit, so a long run stops before value can overflow: "1000000" fails
        // on its seventh digit. Leading zeros are accepted, "007" being 7.
        if (value > limit) return false;
        ++at;
    }
    return at > start;
}

// The position is a zero-based byte offset into the format string, not a count of characters.
std::string Describe(std::size_t position, std::string_view what) {
    return std::string(what) + " at position " + std::to_string(position);
}

// Formats or throws BadFormat.
std::string Compose(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            // The pair is consumed whole, so "}}}" gives one literal brace and then fails on the
            // third.
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw BadFormat{Describe(i, "unmatched '}'")};
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Tested before an item is parsed, so "{{{0}}}" with 5 gives "{5}": a literal brace, the
        // item, a literal brace.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t itemStart = i;
        std::size_t at = i + 1;
        int index = 0;
        // The index must follow the brace directly: "{ 0}" fails, since blanks are skipped only
        // after the digits.
        if (!ReadBounded(format, at, MaxIndex, index))
            throw BadFormat{Describe(itemStart, "bad argument index")};
        SkipBlanks(format, at);
        int alignment = 0;
        if (at < format.size() && format[at] == ',') {
            ++at;
            SkipBlanks(format, at);
            const bool left = at < format.size() && format[at] == '-';
            // The digits must follow the minus sign directly; a blank between them makes the
            // alignment bad.
            if (left) ++at;
            if (!ReadBounded(format, at, MaxAlignment, alignment)) {
                throw BadFormat{Describe(itemStart, "bad alignment")};
            }
            if (left) alignment = -alignment;
            SkipBlanks(format, at);
        }
        // Stays empty both without a colon and for "{0:}", and FormatValue then gives the default
        // text.
        std::string_view itemFormat;
        if (at < format.size() && format[at] == ':') {
            const std::size_t formatStart = ++at;
            // The first closing brace ends the item, so "}}" is no escape here: in "{0:a}}" the
            // second brace is left over and reported as unmatched.
            while (at < format.size() && format[at] != '}') {
                if (format[at] == '{') throw BadFormat{Describe(at, "'{' inside an item's format")};
                ++at;
            }
            itemFormat = format.substr(formatStart, at - formatStart);
        }
        // The end of the string has to be ruled out before the next line reads format[at].
        if (at >= format.size()) throw BadFormat{Describe(itemStart, "unclosed '{'")};
        if (format[at] != '}') throw BadFormat{Describe(at, "unexpected character in a format item")};
        if (static_cast<std::size_t>(index) >= args.size()) {
            throw BadFormat{Describe(itemStart, "argument index " + std::to_string(index) + " with " +
                                                    std::to_string(args.size()) + " argument(s)")};
        }
        std::string text;
        try {
            text = CompositeFormat::FormatValue(args[static_cast<std::size_t>(index)], itemFormat);
        } catch (const std::exception&) {
            // The reason names the item's format and index in place of the caught exception's own
            // message.
            throw BadFormat{Describe(itemStart, "format '" + std::string(itemFormat) +
                                                    "' not valid for argument " + std::to_string(index))};
        }
        // Width counts characters as the platform's texts do: UTF-16 code units.
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t length = Utf16Length(text);
        // Text already as wide as asked is kept whole, never cut. For "{0,-6}" with "ab" the width
        // is 6 and the length 2, so four blanks follow the text.
        if (length < width) {
            const std::string pad(width - length, ' ');
            text = alignment < 0 ? text + pad : pad + text;
        }
        out += text;
        // at rests on the item's closing brace, so scanning resumes just after it.
        i = at + 1;
    }
    return out;
}

}  // namespace

// The compile-time branches let each alternative compile only the call that suits it; bool, the
// integers and the floating-point types share the last one.
std::string ToText(const FormatArg& arg) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
                return value.ToString();
            } else {
                return Numbers::ToText(value);
            }
        },
        arg);
}

std::string CompositeFormat::FormatValue(const FormatArg& arg, std::string_view format) {
    if (format.empty()) return ToText(arg);
    return std::visit(
        [format](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Text and flags drop the format silently instead of rejecting it, so "{0:N0}"
                // with a string still succeeds.
                return value;
            } else if constexpr (std::is_same_v<T, bool>) {
                return Numbers::ToText(value);
            } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
                return value.ToString(format);
            } else {
                return Numbers::FormatNumber(value, format);
            }
        },
        arg);
}

std::optional<std::string> CompositeFormat::TryFormat(std::string_view format,
                                                      std::span<const FormatArg> args, std::string* error) {
    try {
        return Compose(format, args);
    } catch (const BadFormat& bad) {
        // Written on failure only; after a success the caller's string keeps its former content.
        if (error != nullptr) *error = bad.reason;
        return std::nullopt;
    }
}

std::string CompositeFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string error;
    // error is filled whenever the optional comes back empty, so the log line below has a reason
    // to show.
    if (auto text = TryFormat(format, args, &error)) return *std::move(text);
    Console::LogError("Invalid format string \"" + std::string(format) + "\": " + error);
    return std::string(format);
}

}  // namespace Engine

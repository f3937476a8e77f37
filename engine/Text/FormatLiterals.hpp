#pragma once
// The literal parts of a custom date or time-span format, which both formats
// read alike: a backslash takes the next character as it stands, and text
// between a pair of single or double quotes is copied without its quotes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::FormatLiterals {

// Appends the character after the backslash at `at`; answers how many
// characters of the format it took, or nothing when the format ends there.
inline std::optional<int> AppendEscaped(std::string& out, std::string_view format, std::size_t at) {
    if (at + 1 >= format.size()) return std::nullopt;
    out += format[at + 1];
    return 2;
}

// Appends the text between the quote at `at` and its closing twin; answers
// how many characters of the format it took, quotes included, or nothing
// when the quote is never closed.
inline std::optional<int> AppendQuoted(std::string& out, std::string_view format, std::size_t at) {
    const std::size_t close = format.find(format[at], at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    out.append(format.substr(at + 1, close - at - 1));
    return static_cast<int>(close - at + 1);
}

}  // namespace Engine::FormatLiterals

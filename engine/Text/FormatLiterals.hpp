#pragma once
// The literal parts of a custom date or time-span format, which both formats
// write alike: a backslash takes the next character as it stands, and text
// between a pair of single or double quotes is copied without its quotes.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Core/Errors.hpp"

namespace Engine::FormatLiterals {

// Appends the literal that starts at `at` (a backslash or a quote) and answers
// how many characters of the format it took, quotes included. A backslash that
// ends the format or a quote never closed is a FormatException.
inline int AppendLiteral(std::string& out, std::string_view format, std::size_t at) {
    if (format[at] == '\\') {
        if (at + 1 >= format.size()) throw FormatException("Input string was not in a correct format.");
        out += format[at + 1];
        return 2;
    }
    const std::size_t close = format.find(format[at], at + 1);
    if (close == std::string_view::npos) throw FormatException("Input string was not in a correct format.");
    out.append(format.substr(at + 1, close - at - 1));
    return static_cast<int>(close - at + 1);
}

}  // namespace Engine::FormatLiterals

/*
 * Recognises absolute URIs by extracting their scheme, so the yes-or-no test and the scheme reader
 * follow the same rules.
 */
#include "engine/Text/Uri.hpp"

#include "engine/Core/Ascii.hpp"

namespace Engine {

std::optional<std::string> UriScheme(std::string_view text) {
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and count
        // as blanks.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
    }
    const std::size_t mark = text.find("://");
    if (mark == std::string_view::npos || mark == 0 || mark + 3 >= text.size()) return std::nullopt;
    const std::string_view scheme = text.substr(0, mark);
    if (!Ascii::IsLetter(scheme[0])) return std::nullopt;
    for (const char c : scheme) {
        if (!Ascii::IsLetter(c) && !Ascii::IsDigit(c) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    return Ascii::ToLower(scheme);
}

bool IsAbsoluteUri(std::string_view text) {
    return UriScheme(text).has_value();
}

}  // namespace Engine

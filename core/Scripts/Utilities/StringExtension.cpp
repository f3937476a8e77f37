/*
 * Converts identifiers to snake case in one pass over the characters.
 */
#include "core/Scripts/Utilities/StringExtension.hpp"

#include "engine/Core/Ascii.hpp"

namespace Tarnwell::Scripts::Utilities::StringExtension {

std::string ToSnakeCase(std::string_view str) {
    std::string out;
    out.reserve(str.size() + str.size() / 2);
    for (std::size_t i = 0; i < str.size(); ++i) {
        // Testing the index keeps a leading capital from producing an underscore: "Level" gives
        // "level".
        if (i > 0 && Engine::Ascii::IsUpper(str[i])) out += '_';
        out += Engine::Ascii::ToLower(str[i]);
    }
    return out;
}

}  // namespace Tarnwell::Scripts::Utilities::StringExtension

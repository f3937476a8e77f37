#pragma once
// The absolute-URI test the kit's values need: a scheme (a letter, then
// letters, digits, "+", "-" or "."), then "://", then at least one character,
// and no blanks or control characters anywhere.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

bool IsAbsoluteUri(std::string_view text);

// The scheme of an absolute URI in lower case ("https"), or no value.
std::optional<std::string> UriScheme(std::string_view text);

}  // namespace Engine

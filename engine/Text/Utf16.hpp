#pragma once
// UTF-8 texts measured and ordered as the kit's platform does with its UTF-16
// strings: lengths in code units (a character past U+FFFF counts two), and
// ordinal order by code units (which differs from UTF-8 byte order for
// characters past U+FFFF against U+E000..U+FFFF). A byte that is not part of
// valid UTF-8 counts as one unit (U+FFFD).
#include <cstddef>
#include <string_view>

namespace Engine {

std::size_t Utf16Length(std::string_view utf8);

// <0, 0 or >0 as a sorts before, equal to or after b.
int CompareOrdinalUtf16(std::string_view a, std::string_view b);

}  // namespace Engine

/*
 * Measures and compares UTF-8 texts as if they were UTF-16, without building a converted string.
 * Next decodes one code point at a time; the length function counts one or two units for it, while
 * Units splits it into the units that the comparison takes in step from both texts.
 */
#include "engine/Text/Utf16.hpp"

#include <cstdint>

namespace Engine {
namespace {

// Decodes one code point at `at` and moves past it; invalid input gives
// U+FFFD and moves one byte.
char32_t Next(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t value = 0;
    // The smallest value that needs this length. It exposes overlong forms: C0 80 decodes to 0,
    // below 0x80, and is invalid.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++at;
        return 0xFFFD;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Moving one byte lets the next one start afresh: E2 41 42 gives U+FFFD, then "A" and
            // "B".
            ++at;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += static_cast<std::size_t>(length);
    return value;
}

// Walks a text as UTF-16 code units.
class Units {
public:
    explicit Units(std::string_view text) : text_(text) {}

    // Zero can mean "nothing pending" because a low surrogate is at least 0xDC00.
    bool Done() const { return pendingLow_ == 0 && at_ >= text_.size(); }

    // Call only while Done() is false, since Next reads a byte unchecked.
    std::uint16_t Take() {
        if (pendingLow_ != 0) {
            const std::uint16_t low = pendingLow_;
            pendingLow_ = 0;
            return low;
        }
        const char32_t c = Next(text_, at_);
        if (c < 0x10000) return static_cast<std::uint16_t>(c);
        // U+1F600 leaves 0xF600: the high unit is 0xD83D, returned first, and the low unit 0xDE00
        // waits for the next call.
        const char32_t v = c - 0x10000;
        pendingLow_ = static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF));
        return static_cast<std::uint16_t>(0xD800 + (v >> 10));
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::uint16_t pendingLow_ = 0;
};

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < utf8.size()) units += Next(utf8, at) >= 0x10000 ? 2 : 1;
    return units;
}

int CompareOrdinalUtf16(std::string_view a, std::string_view b) {
    Units x(a);
    Units y(b);
    while (!x.Done() && !y.Done()) {
        const std::uint16_t p = x.Take();
        const std::uint16_t q = y.Take();
        if (p != q) return p < q ? -1 : 1;
    }
    // All shared units were equal, so the text that ended first sorts first.
    if (x.Done() && y.Done()) return 0;
    return x.Done() ? -1 : 1;
}

}  // namespace Engine

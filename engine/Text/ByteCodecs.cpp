/*
 * Converts bytes to hexadecimal or Base64 text and back. The encoders accept any bytes, while the
 * parsers check each character through HexValue or Base64Value, where -1 marks one outside the
 * alphabet, and give no value at the first mismatch instead of a partial result. An empty vector
 * is a success and differs from no value.
 */
#include "engine/Text/ByteCodecs.hpp"

namespace Engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The position of a character is its 6-bit value; Base64Value is the inverse and must keep the
// same order.
constexpr char Base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

// The bytes 0A and FF with separator "-" give "0A-FF"; the separator goes before every byte but
// the first, so none trails.
std::string ToHex(std::span<const std::uint8_t> bytes, const HexOptions& options) {
    const char* digits = options.upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // Room for two digits and a separator per byte, plus 2 for the prefix.
    out.reserve(bytes.size() * (2 + options.separator.size()) + 2);
    if (options.prefix) out += "0x";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += options.separator;
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> TryParseHex(std::string_view text, std::string_view separator) {
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    std::vector<std::uint8_t> bytes;
    std::size_t at = 0;
    while (at < text.size()) {
        // Once a byte has been read, a separator must stand before the next one. A trailing
        // separator is refused as well: in "0A-" it is consumed, and then no two digits are left.
        if (!bytes.empty() && !separator.empty()) {
            if (text.substr(at, separator.size()) != separator) return std::nullopt;
            at += separator.size();
        }
        if (at + 2 > text.size()) return std::nullopt;
        const int high = HexValue(text[at]);
        const int low = HexValue(text[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "1F" gives 1 * 16 + 15 = 31.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
        at += 2;
    }
    return bytes;
}

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Three bytes or a started group of three take four characters: 4 bytes give (4 + 2) / 3 * 4 =
    // 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form a 24-bit number that is cut into four 6-bit values, highest first:
        // "Man" becomes "TWFu".
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += Base64Alphabet[(group >> 18) & 63];
        out += Base64Alphabet[(group >> 12) & 63];
        out += Base64Alphabet[(group >> 6) & 63];
        out += Base64Alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One or two bytes left over are filled up with zero bits, and "=" replaces the characters
    // that would carry no data: "M" becomes "TQ==", "Ma" becomes "TWE=".
    if (rest > 0) {
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (rest == 2) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        out += Base64Alphabet[(group >> 18) & 63];
        out += Base64Alphabet[(group >> 12) & 63];
        out += rest == 2 ? Base64Alphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> TryParseBase64(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        compact += c;
    }
    // Checked after the blanks are gone, so line breaks may fall inside a group. It also lets the
    // loop below read compact[i + 3] without a bounds check.
    if (compact.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        const bool last = i + 4 == compact.size();
        int padding = 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = compact[i + k];
            int value = 0;
            if (c == '=') {
                // Padding only at the end of the last group, at most two.
                if (!last || k < 2) return std::nullopt;
                ++padding;
            } else {
                // A character after "=" would put padding in the middle of the group, as in
                // "TQ=A".
                if (padding > 0) return std::nullopt;
                value = Base64Value(c);
                if (value < 0) return std::nullopt;
            }
            // Padding shifts in six zero bits, so the data bits end up in the same place as in a
            // full group.
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // The casts keep the low 8 bits, and each "=" drops one byte from the end. "TQ==" has the
        // values 19 and 16, so the first byte is 19 * 4 + 1 = 77, "M", and the other two are left
        // out.
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace Engine

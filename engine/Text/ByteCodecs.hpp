#pragma once
// Bytes as text: hexadecimal (two digits per byte, optional "0x" prefix and
// separator) and standard Base64 (RFC 4648 alphabet with "=" padding).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct HexOptions {
    bool upperCase = true;
    bool prefix = false;              // "0x" in front
    std::string_view separator = {};  // between bytes, e.g. "-"
};

std::string ToHex(std::span<const std::uint8_t> bytes, const HexOptions& options = {});
// Two digits per byte in either case, after an optional "0x" (or "0X") prefix,
// with `separator` between bytes when given. Empty text (or the prefix alone)
// is no bytes. No value for odd digits or any other character.
std::optional<std::vector<std::uint8_t>> TryParseHex(std::string_view text, std::string_view separator = {});

std::string ToBase64(std::span<const std::uint8_t> bytes);
// Blanks, tabs and line breaks are skipped; otherwise the text must be whole
// groups of four characters with correct padding. No value on anything else.
std::optional<std::vector<std::uint8_t>> TryParseBase64(std::string_view text);

}  // namespace Engine

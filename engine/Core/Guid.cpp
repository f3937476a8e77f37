/*
 * Creates, prints, parses and hashes 128-bit identifiers held as 16 bytes in text order. Both
 * generators fill the bytes from their random source and finish in Version4, which overwrites the
 * version and variant bits. Parse wraps TryParse, which trims the text and picks a form by its
 * length; ReadDigits indexes without bounds checks, so that length choice keeps its reads inside
 * the text.
 */
#include "engine/Core/Guid.hpp"

#include "engine/Core/Errors.hpp"
#include "engine/Core/Random.hpp"
#include "engine/Core/SystemRandom.hpp"

namespace Engine {

namespace {

constexpr char kDigits[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Reads 32 digits, with hyphens after digit 8, 12, 16 and 20 when hyphenated.
std::optional<Guid> ReadDigits(std::string_view text, bool hyphenated) {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t at = 0;
    for (int digit = 0; digit < 32; ++digit) {
        // Each hyphen passed moves at one further ahead of digit: digit 8 is read at index 9,
        // digit 20 at index 24.
        if (hyphenated && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
            if (text[at] != '-') return std::nullopt;
            ++at;
        }
        const int value = HexValue(text[at++]);
        if (value < 0) return std::nullopt;
        // The first digit of a pair is the high half: "a7" gives 0xA0, then 0xA7. Or-ing relies on
        // the bytes starting at zero.
        bytes[static_cast<std::size_t>(digit / 2)] |=
            static_cast<std::uint8_t>(digit % 2 == 0 ? value << 4 : value);
    }
    return Guid(bytes);
}

// 122 random bits marked as a random (version 4) RFC 4122 GUID.
Guid Version4(std::array<std::uint8_t, 16> bytes) {
    // Keeps the low four random bits: 0xB7 becomes 0x47, so the 13th digit is 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

}  // namespace

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t word = 0; word < 4; ++word) {
        const std::uint32_t bits = Random::NextUInt32();
        // Shifting takes the low byte first whatever the machine's byte order, so equal random
        // words give equal GUIDs.
        for (std::size_t i = 0; i < 4; ++i) bytes[word * 4 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    return Version4(bytes);
}

Guid Guid::NewSystemGuid() {
    std::array<std::uint8_t, 16> bytes{};
    SystemRandom::Fill(bytes);
    return Version4(bytes);
}

std::string Guid::ToString(std::string_view format) const {
    char open = 0;
    char close = 0;
    bool hyphens = true;
    if (format.empty() || format == "D" || format == "d") {
    } else if (format == "N" || format == "n") {
        hyphens = false;
    } else if (format == "B" || format == "b") {
        open = '{';
        close = '}';
    } else if (format == "P" || format == "p") {
        open = '(';
        close = ')';
    } else {
        throw FormatException(
            "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
    }
    std::string text;
    // The longest form: 32 digits, 4 hyphens and 2 brackets.
    text.reserve(38);
    if (open) text.push_back(open);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Two digits per byte, so these are the same breaks ReadDigits expects after digits 8, 12,
        // 16 and 20.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) text.push_back('-');
        text.push_back(kDigits[bytes_[i] >> 4]);
        text.push_back(kDigits[bytes_[i] & 0x0F]);
    }
    if (close) text.push_back(close);
    return text;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = Trim(text);
    switch (text.size()) {
        case 32:
            return ReadDigits(text, false);
        case 36:
            return ReadDigits(text, true);
        case 38:
            // The brackets must pair up, and the 36 characters inside must be hyphenated.
            if ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))
                return ReadDigits(text.substr(1, 36), true);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

Guid Guid::Parse(std::string_view text) {
    if (auto guid = TryParse(text)) return *guid;
    throw FormatException("Unrecognized Guid format.");
}

std::size_t Guid::Hash() const {
    // FNV-1a over the 16 bytes.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::uint8_t byte : bytes_) {
        hash ^= byte;
        hash *= 0x100000001B3ull;
    }
    // Where size_t has 32 bits, the low half is kept.
    return static_cast<std::size_t>(hash);
}

}  // namespace Engine

#pragma once
// A 128-bit identifier. New ones are random version-4 GUIDs drawn from the
// engine random source (NewGuid: seeded, so tests replay them) or from the
// operating system's (NewSystemGuid: unique across processes and devices);
// texts use the standard hexadecimal forms.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
    // The empty GUID: all zero.
    constexpr Guid() = default;
    // The bytes in text order: Bytes()[0] gives the first two hexadecimal digits.
    explicit constexpr Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static constexpr Guid Empty() { return Guid(); }
    // A new random version-4 GUID; callable from any thread.
    static Guid NewGuid();
    // A new random version-4 GUID from the operating system's random source,
    // whatever the engine generator's seed: for ids that must never collide
    // (installs, sessions). Callable from any thread.
    static Guid NewSystemGuid();

    // "D" (default): 36 lower-case characters, 8-4-4-4-12 digits joined by hyphens.
    // "N": the 32 digits alone. "B": the D form in braces. "P": the D form in parentheses.
    // Any other format is a FormatException.
    std::string ToString(std::string_view format = "D") const;

    // Reads the D, N, B and P forms, digits in either case, surrounding white space
    // allowed. Parse throws FormatException; TryParse answers nothing instead.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid(); }

    // A fixed total order: byte by byte in text order, the same order as the texts.
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;
    friend constexpr bool operator==(const Guid&, const Guid&) = default;

    std::size_t Hash() const;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& guid) const noexcept { return guid.Hash(); }
};

#pragma once
// A colour of 8-bit channels with straight (not premultiplied) alpha: what
// pixels, fills, tints and text colours are given in.
#include <cstdint>

namespace Engine::Render {

struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : R(r), G(g), B(b), A(a) {}

    // 0xRRGGBBAA.
    static constexpr Color32 FromHex(std::uint32_t rgba) {
        return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    }
    // From channels of 0 to 1 (clamped), rounded to the nearest step.
    static Color32 FromFloats(float r, float g, float b, float a = 1.0f);

    constexpr Color32 WithAlpha(std::uint8_t a) const { return {R, G, B, a}; }

    bool operator==(const Color32&) const = default;

    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    static constexpr Color32 Black() { return {0, 0, 0, 255}; }
    static constexpr Color32 Clear() { return {0, 0, 0, 0}; }
};

// Channel-wise product (tinting), each channel scaled to 0..255.
Color32 Multiply(Color32 a, Color32 b);

}  // namespace Engine::Render

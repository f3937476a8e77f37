#pragma once
// Pixel arithmetic of the rasteriser. A pixel is a 32-bit word 0xAARRGGBB with
// premultiplied alpha; two channels are processed at once in the 0x00FF00FF
// lanes, which keeps the inner loops at two multiplications per blend.
#include <cstdint>

#include "engine/Render/Color32.hpp"

namespace Engine::Render::PixelOps {

using Pixel = std::uint32_t;

// Both lanes of 0x00XX00YY times f / 255, rounded.
inline std::uint32_t MulLanes(std::uint32_t lanes, std::uint32_t f) {
    const std::uint32_t t = lanes * f + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Every channel times f / 255 (f from 0 to 255).
inline Pixel Scale(Pixel c, std::uint32_t f) {
    return MulLanes(c & 0x00FF00FFu, f) | (MulLanes((c >> 8) & 0x00FF00FFu, f) << 8);
}

// Source over destination.
inline Pixel Over(Pixel src, Pixel dst) {
    return src + Scale(dst, 255u - (src >> 24));
}

inline void BlendInto(Pixel& dst, Pixel src) {
    const std::uint32_t a = src >> 24;
    if (a == 255u)
        dst = src;
    else if (a != 0u)
        dst = Over(src, dst);
}

inline std::uint32_t Mul8(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 128u;
    return (t + (t >> 8)) >> 8;
}

// Channel-wise product of two premultiplied pixels (a tint).
inline Pixel Modulate(Pixel c, Pixel t) {
    return (Mul8(c >> 24, t >> 24) << 24) | (Mul8((c >> 16) & 255u, (t >> 16) & 255u) << 16) |
           (Mul8((c >> 8) & 255u, (t >> 8) & 255u) << 8) | Mul8(c & 255u, t & 255u);
}

// Linear mix of two pixels, w from 0 (all a) to 256 (all b).
inline Pixel Lerp(Pixel a, Pixel b, std::uint32_t w) {
    const std::uint32_t iw = 256u - w;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag =
        ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    return rb | (ag << 8);
}

inline Pixel Premultiply(Color32 c) {
    const std::uint32_t a = c.A;
    return (a << 24) | (Mul8(c.R, a) << 16) | (Mul8(c.G, a) << 8) | Mul8(c.B, a);
}

inline Color32 Unpremultiply(Pixel p) {
    const std::uint32_t a = p >> 24;
    if (a == 0u) return Color32::Clear();
    auto un = [a](std::uint32_t c) {
        const std::uint32_t v = (c * 255u + a / 2u) / a;
        return static_cast<std::uint8_t>(v > 255u ? 255u : v);
    };
    return {un((p >> 16) & 255u), un((p >> 8) & 255u), un(p & 255u), static_cast<std::uint8_t>(a)};
}

}  // namespace Engine::Render::PixelOps

/*
 * Converts float channels to bytes and multiplies colours channel by channel, rounding to the
 * nearest step in both.
 */
#include "engine/Render/Color32.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::Render {

namespace {
std::uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}
std::uint8_t Mul8(std::uint8_t a, std::uint8_t b) {
    // Gives a * b / 255, rounded, without a division: 255 and 128 make t = 32768, then (32768 +
    // 128) >> 8 = 128.
    const unsigned t = static_cast<unsigned>(a) * b + 128u;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}
}  // namespace

Color32 Color32::FromFloats(float r, float g, float b, float a) {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color32 Multiply(Color32 a, Color32 b) {
    return {Mul8(a.R, b.R), Mul8(a.G, b.G), Mul8(a.B, b.B), Mul8(a.A, b.A)};
}

}  // namespace Engine::Render

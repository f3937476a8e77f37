#pragma once
// A colour of single-precision red, green, blue and alpha, each 0 to 1.
#include <iosfwd>
#include <string>

namespace Engine {

struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : R(r), G(g), B(b), A(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // From 0-255 channel bytes.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    // Channel c (0 to 1, clamped) as a byte 0-255, rounded.
    static int ToByte(float c);

    constexpr Color WithAlpha(float a) const { return {R, G, B, a}; }
    // t is clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);

    // "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)"
    std::string ToString() const;

    friend constexpr Color operator*(Color a, Color b) {
        return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
    }
    friend constexpr Color operator*(Color a, float s) { return {a.R * s, a.G * s, a.B * s, a.A * s}; }
    friend constexpr Color operator+(Color a, Color b) {
        return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A};
    }
    // Equal within 1e-5 in distance over the four channels.
    friend bool operator==(Color a, Color b);
};

std::ostream& operator<<(std::ostream& out, Color c);

}  // namespace Engine

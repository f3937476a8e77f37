/*
 * Blends, compares and prints colours, and converts channels to bytes.
 */
#include "engine/Math/Color.hpp"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

#include "engine/Math/Mathf.hpp"

namespace Engine {

// Clamping comes first, so out-of-range channels stay within a byte; 0.5 becomes 127.5 and rounds
// to 128.
int Color::ToByte(float c) {
    return static_cast<int>(std::lround(Mathf::Clamp01(c) * 255.0f));
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

std::string Color::ToString() const {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", R, G, B, A);
}

bool operator==(Color a, Color b) {
    const float dr = a.R - b.R, dg = a.G - b.G, db = a.B - b.B, da = a.A - b.A;
    // Compares squared distance with the square of 1e-5, which saves a square root.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << c.ToString();
}

}  // namespace Engine

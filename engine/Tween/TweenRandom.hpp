#pragma once
// The random source shakes draw from. It stands in for the engine's shared
// random source until that exists: everything here draws through RandomRange.
#include <cstdint>

namespace Engine::Tween {

// Restarts the sequence of random numbers (tests seed it to repeat a shake).
void SetRandomSeed(std::uint32_t seed);

namespace Detail {
// Uniform in [min, max], both ends included.
float RandomRange(float min, float max);
}  // namespace Detail

}  // namespace Engine::Tween

#include "engine/Tween/TweenRandom.hpp"

#include <random>

namespace Engine::Tween {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void SetRandomSeed(std::uint32_t seed) {
    Generator().seed(seed);
}

namespace Detail {

float RandomRange(float min, float max) {
    // The generator's full range mapped onto [0, 1] with both ends reachable;
    // the arithmetic is spelled out so every platform draws the same numbers.
    const double unit = static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace Detail
}  // namespace Engine::Tween

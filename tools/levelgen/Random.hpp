#pragma once
// A small seeded generator (SplitMix64) whose sequence is the same on every
// machine and standard library, so a seed always gives the same levels.
#include <cstdint>
#include <utility>
#include <vector>

namespace LevelGen {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound); bound must be positive.
    int Below(int bound) {
        const auto range = static_cast<std::uint64_t>(bound);
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
        std::uint64_t value = Next();
        while (value >= limit) value = Next();
        return static_cast<int>(value % range);
    }

    // Uniform in [low, high].
    int Between(int low, int high) { return low + Below(high - low + 1); }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t k = items.size(); k > 1; --k) {
            std::swap(items[k - 1], items[static_cast<std::size_t>(Below(static_cast<int>(k)))]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace LevelGen

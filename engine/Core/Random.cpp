/*
 * Turns raw 32-bit draws into ranged integers and floats, and holds the process-wide source they
 * come from. The static Random calls fetch that source through Source(), which creates a randomly
 * seeded one on first use, then draw from it. The ranged draws are built on the virtual
 * NextUInt32, so a source that overrides only that and InitState still gets them.
 */
#include "engine/Core/Random.hpp"

#include <random>

namespace Engine {

namespace {

// shift must lie in 1 to 31: with 0, the right shift would be by 32, which is undefined for a
// 32-bit value.
std::uint32_t RotateLeft(std::uint32_t value, int shift) {
    return (value << shift) | (value >> (32 - shift));
}

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Installed {
    std::mutex mutex;
    std::shared_ptr<RandomSource> source;
};

Installed& Global() {
    static Installed installed;
    return installed;
}

std::uint32_t FreshSeed() {
    std::random_device device;
    return device();
}

}  // namespace

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting because the full int range overflows int; the span still fits in
    // 32 bits.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: uniform over the span, no modulo bias.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This equals 2^32 mod span, the count of low words to reject. For Range(1, 7) the span is
        // 6 and the threshold 4: a draw of 0x80000000 gives high word 3 and low word 0, so it is
        // redrawn.
        const auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float RandomSource::Range(float a, float b) {
    // 24 bits cover every float step in [0, 1]; dividing by 2^24 - 1 reaches 1 exactly.
    const float unit = static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
    return a + (b - a) * unit;
}

float RandomSource::Value01() {
    return static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777216.0f);
}

SeededRandomSource::SeededRandomSource(std::uint32_t seed) {
    InitState(seed);
}

void SeededRandomSource::InitState(std::uint32_t seed) {
    std::lock_guard lock(mutex_);
    std::uint64_t mix = seed;
    // Each mixed 64-bit value fills two state words. The two values come from different inputs of
    // a one-to-one mix, so they can't both be zero; an all-zero state would yield zeros forever.
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t value = SplitMix64(mix);
        state_[i] = static_cast<std::uint32_t>(value);
        state_[i + 1] = static_cast<std::uint32_t>(value >> 32);
    }
}

std::uint32_t SeededRandomSource::NextUInt32() {
    std::lock_guard lock(mutex_);
    const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

std::shared_ptr<RandomSource> Random::Source() {
    Installed& installed = Global();
    std::lock_guard lock(installed.mutex);
    if (!installed.source) installed.source = std::make_shared<SeededRandomSource>(FreshSeed());
    // The caller gets shared ownership, so a draw made after this lock is released stays valid
    // even if SetSource replaces the source meanwhile.
    return installed.source;
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    Installed& installed = Global();
    std::lock_guard lock(installed.mutex);
    installed.source = source ? std::move(source) : std::make_shared<SeededRandomSource>(FreshSeed());
}

void Random::ResetForTests(std::uint32_t seed) {
    SetSource(std::make_shared<SeededRandomSource>(seed));
}

int Random::Range(int min, int maxExclusive) {
    return Source()->Range(min, maxExclusive);
}
float Random::Range(float a, float b) {
    return Source()->Range(a, b);
}
float Random::Value01() {
    return Source()->Value01();
}
std::uint32_t Random::NextUInt32() {
    return Source()->NextUInt32();
}
void Random::InitState(std::uint32_t seed) {
    Source()->InitState(seed);
}

}  // namespace Engine

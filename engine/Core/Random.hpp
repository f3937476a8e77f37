#pragma once
// The engine's one random source. Gameplay draws (picks, shakes, rewards) and
// GUIDs all come from it, so a test that seeds it, or swaps it for a scripted
// source, makes every draw reproducible.
#include <cstdint>
#include <memory>
#include <mutex>

namespace Engine {

// A source of uniform draws. The default one is seeded; a test may install its
// own (for instance one that answers scripted values) through Random::SetSource.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // 32 uniformly distributed bits.
    virtual std::uint32_t NextUInt32() = 0;
    // Restarts the sequence of draws from a seed.
    virtual void InitState(std::uint32_t seed) = 0;

    // An integer at least min and below maxExclusive; min when the range is empty.
    virtual int Range(int min, int maxExclusive);
    // A float between a and b, both ends included.
    virtual float Range(float a, float b);
    // A float at least 0 and below 1.
    virtual float Value01();
};

// xoshiro128** behind a mutex: callable from any thread.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed);

    std::uint32_t NextUInt32() override;
    void InitState(std::uint32_t seed) override;

private:
    std::mutex mutex_;
    std::uint32_t state_[4]{};
};

// The engine-wide facade over the installed source. Every call is thread-safe.
class Random {
public:
    static int Range(int min, int maxExclusive);
    static float Range(float a, float b);
    static float Value01();
    static std::uint32_t NextUInt32();
    static void InitState(std::uint32_t seed);

    // The installed source (the seeded default until one is set).
    static std::shared_ptr<RandomSource> Source();
    // Installs a source; nullptr puts back a fresh seeded default.
    static void SetSource(std::shared_ptr<RandomSource> source);
    // Back to a seeded default source with a fixed seed, for tests.
    static void ResetForTests(std::uint32_t seed = 0);
};

}  // namespace Engine

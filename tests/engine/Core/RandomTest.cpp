/*
 * Checks the engine's random numbers at two levels: the static Random calls, which draw from one
 * replaceable source, and a source used directly. Because the static calls share that source,
 * tests that use them set a seed or install a source first. ZeroBits feeds fixed raw bits through
 * the float conversions to reach their exact ends, which sampling would rarely hit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Core/Random.hpp"

namespace RandomTest {
namespace {

TEST(Random, SeedingReproducesTheSameDraws) {
    Engine::Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Engine::Random::Range(0, 1000));
    Engine::Random::InitState(42);
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) second.push_back(Engine::Random::Range(0, 1000));
    EXPECT_EQ(first, second);
    Engine::Random::InitState(43);
    EXPECT_NE(Engine::Random::Range(0, 1 << 30),
              (Engine::Random::InitState(42), Engine::Random::Range(0, 1 << 30)));
}

TEST(Random, RangesStayInsideTheirBounds) {
    Engine::SeededRandomSource source(7);
    bool sawMin = false;
    bool sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        const int draw = source.Range(-3, 3);
        ASSERT_GE(draw, -3);
        ASSERT_LT(draw, 3);  // the upper bound is excluded
        // With -3 included and 3 excluded there are six possible results, -3 to 2, so 2000 draws
        // are ample to meet both ends.
        sawMin = sawMin || draw == -3;
        sawLast = sawLast || draw == 2;
        const float unit = source.Value01();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        const float between = source.Range(2.0f, 4.0f);
        ASSERT_GE(between, 2.0f);
        ASSERT_LE(between, 4.0f);
    }
    EXPECT_TRUE(sawMin && sawLast);
    EXPECT_EQ(source.Range(5, 5), 5);  // an empty range answers its lower bound
    EXPECT_EQ(source.Range(5, 1), 5);
    EXPECT_EQ(source.Range(1.5f, 1.5f), 1.5f);
    // The width of this range, 4294967295, does not fit in an int, so the span has to be computed
    // in a wider or unsigned type.
    const int wide = source.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

// Answers 0 for raw bits: the float range reaches its lower end, Value01 gives 0.
class ZeroBits final : public Engine::RandomSource {
public:
    std::uint32_t NextUInt32() override { return bits; }
    void InitState(std::uint32_t) override {}
    std::uint32_t bits = 0;
};

TEST(Random, FloatRangeIncludesBothEndsAndValue01ExcludesOne) {
    auto source = std::make_shared<ZeroBits>();
    Engine::Random::SetSource(source);
    EXPECT_EQ(Engine::Random::Range(1.0f, 2.0f), 1.0f);
    EXPECT_EQ(Engine::Random::Value01(), 0.0f);
    // With every bit set the float range lands on its upper end, 2.0 exactly, while Value01 still
    // has to stay below 1.
    source->bits = 0xFFFFFFFFu;
    EXPECT_EQ(Engine::Random::Range(1.0f, 2.0f), 2.0f);
    EXPECT_LT(Engine::Random::Value01(), 1.0f);
    // The static calls share one source, so putting back a default keeps later tests from drawing
    // the fixed bits.
    Engine::Random::SetSource(nullptr);  // back to a seeded default
    EXPECT_NE(Engine::Random::Source(), source);
}

TEST(Random, IsSafeToDrawFromSeveralThreads) {
    Engine::Random::ResetForTests(1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 5000; ++i) (void)Engine::Random::NextUInt32();
        });
    for (auto& thread : threads) thread.join();
    SUCCEED();  // the sanitizers and the mutex keep this clean
}

}  // namespace
}  // namespace RandomTest

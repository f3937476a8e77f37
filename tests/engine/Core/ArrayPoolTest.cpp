/*
 * Checks how an array pool hands out, takes back and reuses int vectors. One test follows a single
 * buffer through rent, return and rent again on a private pool, then tries the edge lengths 0 and
 * -1; the other has four threads share the static pool, each returning what it rents before
 * renting again.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Core/ArrayPool.hpp"
#include "engine/Core/Errors.hpp"

namespace ArrayPoolTest {
namespace {

TEST(ArrayPool, RentsAtLeastTheLengthAndReusesReturnedArraysUncleared) {
    Engine::ArrayPool<int> pool;
    auto array = pool.Rent(5);
    ASSERT_GE(array.size(), 5u);
    array[0] = 42;
    const int* storage = array.data();
    pool.Return(std::move(array));
    auto again = pool.Rent(3);
    EXPECT_EQ(again.data(), storage);  // the same buffer comes back
    EXPECT_EQ(again[0], 42);           // not cleared
    pool.Return(std::move(again), true);
    EXPECT_EQ(pool.Rent(1)[0], 0);  // cleared when asked

    EXPECT_TRUE(pool.Rent(0).empty());
    EXPECT_THROW(pool.Rent(-1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(pool.Return(std::vector<int>(5)), Engine::ArgumentException);  // not one of the pool's sizes
}

TEST(ArrayPool, SharedPoolIsSafeAcrossThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) {
                // The length runs from 1 to 100, so index 0 exists in each array; i = 14 with t =
                // 1 gives 1 + 99 % 100 = 100.
                auto array = Engine::ArrayPool<int>::Shared().Rent(1 + (i * 7 + t) % 100);
                array[0] = t;
                Engine::ArrayPool<int>::Shared().Return(std::move(array));
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_GE(Engine::ArrayPool<int>::Shared().Rent(100).size(), 100u);
}

}  // namespace
}  // namespace ArrayPoolTest

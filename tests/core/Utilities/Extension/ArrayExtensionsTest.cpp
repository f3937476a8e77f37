#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Scripts/Utilities/Extension/ArrayExtensions.hpp"
#include "engine/Core/Array2D.hpp"

namespace ArrayExtensionsTest {
namespace {

namespace ArrayExtensions = Tarnwell::Scripts::Utilities::Extension::ArrayExtensions;

TEST(ArrayExtensions, ElementWiseEqualityAndHash) {
    using Ints = std::vector<int>;
    EXPECT_TRUE(ArrayExtensions::ArrayEquals(Ints{1, 2}, Ints{1, 2}));
    EXPECT_FALSE(ArrayExtensions::ArrayEquals(Ints{1, 2}, Ints{2, 1}));
    EXPECT_TRUE(ArrayExtensions::ArrayEquals(Ints{}, Ints{}));
    EXPECT_FALSE(ArrayExtensions::ArrayEquals(Ints{1}, Ints{1, 1}));

    EXPECT_EQ(ArrayExtensions::GetArrayHashCode(Ints{}), 0);
    EXPECT_EQ(ArrayExtensions::GetArrayHashCode(Ints{7}), 314166);
    // Wrapping 32-bit arithmetic: ((2 * 314159 + 1) * 314159 + 2) mod 2^32, as signed.
    EXPECT_EQ(ArrayExtensions::GetArrayHashCode(Ints{1, 2}),
              static_cast<std::int32_t>(static_cast<std::uint32_t>((2ull * 314159 + 1) * 314159 + 2)));
}

TEST(ArrayExtensions, PicksByScoreAndTheSmallestElement) {
    const std::vector<std::string> ab{"a", "b"};
    EXPECT_EQ(ArrayExtensions::MaxObj(ab, [](const std::string&) { return 3.0; }), "a");
    EXPECT_EQ(ArrayExtensions::MaxObj(ab, [](const std::string& s) { return s == "a" ? 3.0f : 5.0f; }), "b");
    EXPECT_EQ(ArrayExtensions::MinObj(std::vector<std::string>{}, [](const std::string&) { return 1.0f; }),
              "");
    EXPECT_EQ(ArrayExtensions::MinIndex(std::vector<int>{5, 2, 2, 9}), 2);
    EXPECT_EQ(ArrayExtensions::MinIndex(std::vector<int>{}), 0);
}

TEST(ArrayExtensions, LazyWalksReadWhileEnumerating) {
    struct Case {
        std::vector<int> input;
        std::vector<int> expected;
    };
    const std::vector<Case> cases{{{0, 1, 2, 3, 4, 5}, {0, 2, 4, 5, 3, 1}},
                                  {{0, 1, 2, 3, 4}, {0, 2, 4, 3, 1}},
                                  {{0, 1, 2, 3}, {0, 2, 3, 1}},
                                  {{7}, {7}},
                                  {{}, {}}};
    for (const auto& c : cases) EXPECT_EQ(ArrayExtensions::CurveOrder(c.input).ToVector(), c.expected);

    std::vector<int> array{1, 2, 3};
    const auto curve = ArrayExtensions::CurveOrder(array);
    array[1] = 20;  // a change before the element is reached is seen
    EXPECT_EQ(curve.ToVector(), (std::vector<int>{1, 3, 20}));

    Engine::Array2D<int> grid(2, 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) grid(i, j) = i * 10 + j;
    EXPECT_EQ(ArrayExtensions::XYIter(grid).ToVector(), (std::vector<int>{0, 1, 2, 10, 11, 12}));
    EXPECT_TRUE(ArrayExtensions::XYIter(Engine::Array2D<int>(4, 0)).ToVector().empty());
}

}  // namespace
}  // namespace ArrayExtensionsTest

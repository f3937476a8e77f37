/*
 * Exercises the insertion-ordered map and set, the two-dimensional array and the error types
 * through their public calls. The map tests cover order first, then lookups under heavy hash
 * collisions; the set test shows Add and Remove answering with a bool. Each test builds its own
 * objects, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Core/Array2D.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Core/OrderedSet.hpp"

namespace CollectionsTest {
namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughReplaceAndRemove) {
    Engine::OrderedMap<std::string, int> map;
    map.Add("c", 1);
    map.Add("a", 2);
    map.Add("b", 3);
    map.Set("a", 20);  // replaces in place
    EXPECT_TRUE(map.Remove("c"));
    // Remove dropped the old place of "c", so Set has nothing to replace and appends: the order
    // goes from c, a, b to a, b, c.
    map.Set("c", 4);  // re-added at the end
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{20, 3, 4}));
    EXPECT_EQ(map.At("b"), 3);
    EXPECT_THROW(map.Add("a", 0), Engine::DuplicateKeyException);
    EXPECT_THROW(map.At("zz"), Engine::KeyNotFoundException);
    EXPECT_EQ(map.Find("zz"), nullptr);
}

// Few distinct hashes force long probe runs through growth, removal and copies.
struct FewHashes {
    // The result stays in 0 to 2 for the non-negative keys used here, so 200 keys share three
    // hashes, 66 or 67 keys on each.
    std::size_t operator()(int key) const { return static_cast<std::size_t>(key % 3); }
};

TEST(OrderedMap, FindsEveryKeyThroughCollisionsGrowthRemovalAndCopies) {
    Engine::OrderedMap<int, int, FewHashes> map;
    for (int key = 0; key < 200; ++key) map.Add(key, key * 10);
    EXPECT_THROW(map.Add(57, 0), Engine::DuplicateKeyException);
    for (int key = 0; key < 200; key += 2) EXPECT_TRUE(map.Remove(key));
    EXPECT_FALSE(map.Remove(0));
    // The copy is taken before Clear and must keep its own entries: the checks below expect the
    // 100 odd keys in it after the original was emptied and refilled.
    const auto copy = map;
    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_EQ(map.Find(1), nullptr);
    map.Add(1, 7);
    EXPECT_EQ(map.At(1), 7);

    ASSERT_EQ(copy.Count(), 100u);
    for (int key = 0; key < 200; ++key) {
        const int* value = copy.Find(key);
        if (key % 2 == 0) {
            EXPECT_EQ(value, nullptr) << key;
        } else {
            ASSERT_NE(value, nullptr) << key;
            EXPECT_EQ(*value, key * 10);
        }
    }
    // Removing the even keys closes the gaps, so position 0 holds key 1 and position 99 holds key
    // 2 * 99 + 1 = 199.
    EXPECT_EQ(copy.EntryAt(0).first, 1);
    EXPECT_EQ(copy.EntryAt(99).first, 199);
}

TEST(OrderedSet, AddAnswersWhetherItAddedAndKeepsOrder) {
    Engine::OrderedSet<int> set;
    EXPECT_TRUE(set.Add(5));
    EXPECT_TRUE(set.Add(1));
    EXPECT_FALSE(set.Add(5));
    EXPECT_TRUE(set.Add(3));
    EXPECT_TRUE(set.Remove(1));
    EXPECT_EQ(set.Items(), (std::vector<int>{5, 3}));
    EXPECT_TRUE(set.Contains(3));
    EXPECT_FALSE(set.Contains(1));
}

TEST(Array2D, IsIndexedColumnThenRowAndChecksBounds) {
    Engine::Array2D<bool> grid(3, 2, false);
    grid(2, 1) = true;
    EXPECT_TRUE(grid(2, 1));
    EXPECT_FALSE(grid(1, 2 - 1));
    EXPECT_EQ(grid.GetLength(0), 3);
    EXPECT_EQ(grid.GetLength(1), 2);
    EXPECT_THROW(grid(3, 0), Engine::IndexOutOfRangeException);
    EXPECT_THROW(grid(0, 2), Engine::IndexOutOfRangeException);
    EXPECT_THROW(grid(-1, 0), Engine::IndexOutOfRangeException);
}

TEST(Errors, KnowTheirKindAndMessages) {
    Engine::ArgumentNullException error("Value cannot be null. (Parameter 'source')");
    EXPECT_EQ(Engine::ExceptionTypeName(error), "ArgumentNullException");
    EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'source')");
    const std::invalid_argument& asArgument = error;  // still a standard exception
    EXPECT_NE(dynamic_cast<const Engine::ArgumentException*>(&asArgument), nullptr);
    EXPECT_EQ(Engine::ExceptionTypeName(std::runtime_error("x")), "std::runtime_error");
}

}  // namespace
}  // namespace CollectionsTest

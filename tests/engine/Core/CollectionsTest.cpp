#include <gtest/gtest.h>

#include <string>

#include "engine/Core/Array2D.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Core/OrderedSet.hpp"

namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughReplaceAndRemove) {
    Engine::OrderedMap<std::string, int> map;
    map.Add("c", 1);
    map.Add("a", 2);
    map.Add("b", 3);
    map.Set("a", 20);  // replaces in place
    EXPECT_TRUE(map.Remove("c"));
    map.Set("c", 4);  // re-added at the end
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{20, 3, 4}));
    EXPECT_EQ(map.At("b"), 3);
    EXPECT_THROW(map.Add("a", 0), Engine::DuplicateKeyException);
    EXPECT_THROW(map.At("zz"), Engine::KeyNotFoundException);
    EXPECT_EQ(map.Find("zz"), nullptr);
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

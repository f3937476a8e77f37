#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Scripts/Utilities/Extension/ArrayUtil.hpp"
#include "engine/Core/Array2D.hpp"
#include "engine/Core/Errors.hpp"

namespace ArrayUtilTest {
namespace {

namespace ArrayUtil = Tarnwell::Scripts::Utilities::Extension::ArrayUtil;

// The 2 × 3 array [[1, 2, 3], [4, 5, 6]].
Engine::Array2D<int> TwoByThree() {
    Engine::Array2D<int> array(2, 3);
    int value = 1;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) array(i, j) = value++;
    return array;
}

TEST(ArrayUtil, MakeNewMakesSeparateInstances) {
    const auto objects = ArrayUtil::MakeNew<std::shared_ptr<int>>(3);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_NE(objects[0], nullptr);
    EXPECT_NE(objects[0], objects[1]);
    EXPECT_TRUE(ArrayUtil::MakeNew<int>(0).empty());
    EXPECT_THROW(ArrayUtil::MakeNew<int>(-1), Engine::ArgumentOutOfRangeException);
}

TEST(ArrayUtil, SecondLastIsTheLastElement) {
    EXPECT_EQ(ArrayUtil::SecondLast(std::vector<int>{1, 2, 3}), 3);
    EXPECT_EQ(ArrayUtil::SecondLast(std::vector<int>{7}), 7);
    EXPECT_THROW(ArrayUtil::SecondLast(std::vector<int>{}), Engine::IndexOutOfRangeException);
}

TEST(ArrayUtil, LinesReadLazilyAndFillInPlace) {
    auto array = TwoByThree();
    EXPECT_EQ(ArrayUtil::ValuesAtX(array, 1).ToVector(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(ArrayUtil::ValuesAtY(array, 2).ToVector(), (std::vector<int>{3, 6}));

    const auto badX = ArrayUtil::ValuesAtX(array, 2);  // no error at the call
    EXPECT_THROW(badX.ToVector(), Engine::IndexOutOfRangeException);
    EXPECT_THROW(ArrayUtil::ValuesAtY(array, 3).ToVector(), Engine::IndexOutOfRangeException);

    // A write made after the call but before the element is reached is seen.
    auto enumerator = ArrayUtil::ValuesAtX(array, 0).GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    array(0, 1) = 20;
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 20);

    auto rows = TwoByThree();
    ArrayUtil::SetValuesAtX(rows, 0, 9);
    EXPECT_EQ(ArrayUtil::ValuesAtX(rows, 0).ToVector(), (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(ArrayUtil::ValuesAtX(rows, 1).ToVector(), (std::vector<int>{4, 5, 6}));
    auto columns = TwoByThree();
    ArrayUtil::SetValuesAtY(columns, 0, 9);
    EXPECT_EQ(ArrayUtil::ValuesAtY(columns, 0).ToVector(), (std::vector<int>{9, 9}));
    EXPECT_EQ(ArrayUtil::ValuesAtX(columns, 0).ToVector(), (std::vector<int>{9, 2, 3}));
    EXPECT_THROW(ArrayUtil::SetValuesAtX(columns, 5, 1), Engine::IndexOutOfRangeException);

    // An owned temporary array lives as long as its sequence.
    EXPECT_EQ(ArrayUtil::ValuesAtY(TwoByThree(), 1).ToVector(), (std::vector<int>{2, 5}));
    Engine::Array2D<int> empty(3, 0);
    EXPECT_TRUE(ArrayUtil::ValuesAtX(empty, 7).ToVector().empty());  // nothing accessed, nothing fails
}

}  // namespace
}  // namespace ArrayUtilTest

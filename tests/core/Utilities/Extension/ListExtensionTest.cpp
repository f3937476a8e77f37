/*
 * Checks list helpers for insertion, search, random picks and shuffles. The random ones draw from
 * the global Engine::Random, so the fixture seeds it before each test and resets it afterwards,
 * and one test swaps in a scripted source to fix the exact draws. Probe inputs log when a sequence
 * is opened, advanced and released, which shows when a helper reads its source and that it lets go
 * of it after an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Extension/ListExtension.hpp"
#include "core/Scripts/Utilities/Utils/ListExtension.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/Random.hpp"
#include "tests/core/Utilities/Probe.hpp"

namespace ListExtensionTest {
namespace {

namespace ListExtension = Tarnwell::Scripts::Utilities::Extension::ListExtension;
namespace UtilsListExtension = Tarnwell::Scripts::Utilities::Utils::ListExtension;
using Tarnwell::Scripts::Utilities::Collections::Sequence;
using ToolboxTests::CountOf;
using ToolboxTests::Log;
using ToolboxTests::Probe;

// Answers scripted integer draws; the rest comes from a seeded source.
class ScriptedRandom final : public Engine::RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> draws) : draws_(std::move(draws)) {}
    std::uint32_t NextUInt32() override { return seeded_.NextUInt32(); }
    void InitState(std::uint32_t seed) override { seeded_.InitState(seed); }
    // Records the requested bounds and answers from the script without checking the draw against
    // them. The script must hold a draw for each call, because front on an empty deque is
    // undefined.
    int Range(int min, int maxExclusive) override {
        ranges.emplace_back(min, maxExclusive);
        const int draw = draws_.front();
        draws_.pop_front();
        return draw;
    }
    std::vector<std::pair<int, int>> ranges;

private:
    std::deque<int> draws_;
    Engine::SeededRandomSource seeded_{1};
};

class ListExtensionTest : public ::testing::Test {
protected:
    // A fixed seed makes the draws repeatable from run to run.
    void SetUp() override { Engine::Random::ResetForTests(12345); }
    void TearDown() override { Engine::Random::ResetForTests(); }
};

TEST_F(ListExtensionTest, TryInsertInsertsInsideTheListAndAppendsOtherwise) {
    struct Case {
        int index;
        std::vector<std::string> expected;
    };
    // Index 3 equals the length and appends. Beyond the end (7) and below zero (-1) also append,
    // where a plain insert would be out of range.
    const std::vector<Case> cases{{1, {"a", "x", "b", "c"}},
                                  {0, {"x", "a", "b", "c"}},
                                  {3, {"a", "b", "c", "x"}},
                                  {7, {"a", "b", "c", "x"}},
                                  {-1, {"a", "b", "c", "x"}}};
    for (const auto& c : cases) {
        std::vector<std::string> list{"a", "b", "c"};
        ListExtension::TryInsert(list, std::string("x"), c.index);
        EXPECT_EQ(list, c.expected) << c.index;
    }
}

TEST_F(ListExtensionTest, TryGetItemReportsElementAndPositionOrTheLength) {
    const std::vector<int> values{4, 6, 8};
    int item = -1;
    int index = -1;
    EXPECT_TRUE(ListExtension::TryGetItem(
        values, [](int x) { return x > 5; }, item, index));
    EXPECT_EQ(item, 6);
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ListExtension::TryGetItem(
        values, [](int x) { return x > 10; }, item, index));
    // A failed search overwrites the 6 found earlier with the default value, so item means
    // something only when the result is true.
    EXPECT_EQ(item, 0);
    EXPECT_EQ(index, 3);  // the number examined, not -1
    EXPECT_FALSE(ListExtension::TryGetItem(
        std::vector<int>{}, [](int) { return true; }, item, index));
    EXPECT_EQ(index, 0);

    try {
        // Source and predicate are both null here, so the message shows which check runs first.
        ListExtension::TryGetItem(Sequence<int>::Null(), std::function<bool(int)>(), item, index);
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullException& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'source')");  // source is tested first
    }
    EXPECT_THROW(ListExtension::TryGetItem(values, std::function<bool(int)>(), item, index),
                 Engine::ArgumentNullException);

    auto log = std::make_shared<Log>();
    EXPECT_THROW(
        ListExtension::TryGetItem(
            Probe<int>("p", {1, 2}, log),
            [](int x) -> bool { throw Engine::InvalidOperationException(std::to_string(x)); }, item, index),
        Engine::InvalidOperationException);
    // The sequence is released even though the predicate threw in the middle of the enumeration.
    EXPECT_EQ(CountOf(*log, "release p"), 1);
    EXPECT_EQ(index, 0);  // the position of the element being tested
}

TEST_F(ListExtensionTest, EngineDrawsPickPositionsAndIntegers) {
    // The first draw, 2, serves RandomElement and gives c. The remaining 0, 2 and 1 pick a, c and
    // b for GetListRandom.
    auto scripted = std::make_shared<ScriptedRandom>(std::deque<int>{2, 0, 2, 1});
    Engine::Random::SetSource(scripted);
    EXPECT_EQ(ListExtension::RandomElement(std::vector<char>{'a', 'b', 'c'}), 'c');
    // A used position is drawn again without counting.
    EXPECT_EQ(ListExtension::GetListRandom(std::vector<char>{'a', 'b', 'c'}, 3),
              (std::vector<char>{'a', 'c', 'b'}));
    // The bounds stay 0 to 3 for each draw: they don't shrink as positions are used up, so a used
    // position can come up again.
    EXPECT_EQ(scripted->ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {0, 3}, {0, 3}}));

    // Replaces the scripted source, whose four draws are now spent.
    Engine::Random::ResetForTests(3);
    for (int amount : {0, -2}) EXPECT_TRUE(ListExtension::GetListRandom(std::vector<int>{1}, amount).empty());
    auto permutation = ListExtension::GetListRandom(std::vector<char>{'a', 'a', 'b'}, 3);
    // The order is random, so sorting leaves only the content to compare: each position is used
    // once, and the repeated a appears twice.
    std::sort(permutation.begin(), permutation.end());
    EXPECT_EQ(permutation, (std::vector<char>{'a', 'a', 'b'}));
    // More than the list holds would never finish: it is refused before any draw.
    EXPECT_THROW(ListExtension::GetListRandom(std::vector<int>{1, 2}, 3),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtension::GetListRandom(std::vector<int>{}, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtension::RandomElement(std::vector<int>{}), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(ListExtension::RandomElement(std::vector<int>{9}), 9);

    const auto ints = ListExtension::GetRandomListInt(0, 50);
    EXPECT_EQ(ints.size(), 50u);
    EXPECT_TRUE(std::all_of(ints.begin(), ints.end(), [](int x) { return x >= 0 && x < 100; }));
    // The upper bound is exclusive, so 5 to 6 leaves 5 as the only possible value.
    EXPECT_EQ(ListExtension::GetRandomListInt("any", 3, 5, 6), (std::vector<int>{5, 5, 5}));
    EXPECT_TRUE(ListExtension::GetRandomListInt(0, 0).empty());
}

TEST_F(ListExtensionTest, ShufflesKeepEveryElementAndReshuffleOnEveryEnumeration) {
    // Filled in ascending order, so a sorted shuffle can be compared with it directly. That
    // comparison also relies on the shuffles leaving the input itself unchanged.
    std::vector<int> input(20);
    for (int i = 0; i < 20; ++i) input[static_cast<std::size_t>(i)] = i;
    for (const auto& shuffled : {ListExtension::ShuffleSource(input), UtilsListExtension::Shuffle(input)}) {
        auto first = shuffled.ToVector();
        const auto second = shuffled.ToVector();
        EXPECT_NE(first, second);  // fresh keys per enumeration (20! orders: equal only by accident)
        std::sort(first.begin(), first.end());
        EXPECT_EQ(first, input);
    }
    EXPECT_TRUE(ListExtension::ShuffleSource(std::vector<int>{}).ToVector().empty());
    // The null check happens at the call, although the shuffling itself waits for the enumeration.
    EXPECT_THROW(ListExtension::ShuffleSource(Sequence<int>::Null()), Engine::ArgumentNullException);
    EXPECT_THROW(UtilsListExtension::Shuffle(Sequence<int>::Null()), Engine::ArgumentNullException);

    // Seeded, a shuffle is reproducible.
    Engine::Random::ResetForTests(99);
    const auto once = ListExtension::ShuffleSource(input).ToVector();
    // The same seed has to be set again before the second run, because the first one has moved the
    // generator on.
    Engine::Random::ResetForTests(99);
    EXPECT_EQ(ListExtension::ShuffleSource(input).ToVector(), once);
}

TEST_F(ListExtensionTest, PickRandomTakesFromAFreshShuffle) {
    EXPECT_EQ(ListExtension::PickRandom(std::vector<int>{7}), 7);
    // An empty source gives InvalidOperationException here, while RandomElement reports an
    // argument out of range.
    EXPECT_THROW(ListExtension::PickRandom(std::vector<int>{}), Engine::InvalidOperationException);

    auto log = std::make_shared<Log>();
    const auto none = ListExtension::PickRandom(Probe<int>("p", {1, 2, 3}, log), 0);
    EXPECT_TRUE(none.ToVector().empty());
    EXPECT_TRUE(log->empty());  // a count of 0 never reads the source
    // Asking for 10 of 3 elements returns all three instead of failing, unlike GetListRandom.
    auto all = ListExtension::PickRandom(std::vector<int>{1, 2, 3}, 10).ToVector();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ListExtension::PickRandom(std::vector<int>{1, 2, 3}, 2).ToVector().size(), 2u);

    // The one-element pick reads and keys the whole source.
    ListExtension::PickRandom(Probe<int>("q", {1, 2, 3}, log));
    // Three advances deliver the elements and the fourth reports the end.
    EXPECT_EQ(CountOf(*log, "next q"), 4);
}

}  // namespace
}  // namespace ListExtensionTest

/*
 * Checks the IterTools sequence helpers by the values they give and by the order in which they
 * touch their inputs. Where reading matters, an input is wrapped in a Probe that adds "open",
 * "next" and "release" entries under its name to a shared log, which the test compares or counts.
 * Zip and Product must leave that log empty until ToVector or an enumerator's MoveNext drives the
 * reads. The stack, queue and array conversions at the end are checked by their results alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Utils/IterTools.hpp"
#include "engine/Core/Errors.hpp"
#include "tests/core/Utilities/Probe.hpp"

namespace IterToolsTest {
namespace {

namespace IterTools = Tarnwell::Scripts::Utilities::Utils::IterTools;
using Tarnwell::Scripts::Utilities::Collections::Sequence;
using ToolboxTests::CountOf;
using ToolboxTests::Log;
using ToolboxTests::Probe;

using Pair = std::pair<int, char>;
const auto MakePair = [](int number, char letter) { return Pair{number, letter}; };

// Inputs are opened in argument order, advanced left to right within a step and released in
// reverse. A step stops at the first input that has ended, so the inputs to its right are not
// advanced again.
TEST(IterToolsZip, StopsAtTheShortestAndAdvancesOnlyUpToTheInputThatEnded) {
    struct Case {
        std::vector<int> numbers;
        std::vector<char> letters;
        std::vector<Pair> expected;
        Log log;
    };
    // In the first case the third step takes 3 from n before l reports its end, so that 3 is read
    // and dropped. In the second, n ends on its second advance and l stays at one.
    const std::vector<Case> cases{
        // The first input is read to its third element; the second ends the chain.
        {{1, 2, 3},
         {'a', 'b'},
         {{1, 'a'}, {2, 'b'}},
         {"open n", "open l", "next n", "next l", "next n", "next l", "next n", "next l", "release l",
          "release n"}},
        // The first input ends first: the second is advanced once only.
        {{1},
         {'a', 'b'},
         {{1, 'a'}},
         {"open n", "open l", "next n", "next l", "next n", "release l", "release n"}},
    };
    for (const auto& c : cases) {
        auto log = std::make_shared<Log>();
        const auto zipped = IterTools::Zip(Probe("n", c.numbers, log), Probe("l", c.letters, log), MakePair);
        EXPECT_TRUE(log->empty());  // nothing is read at the call
        EXPECT_EQ(zipped.ToVector(), c.expected);
        EXPECT_EQ(*log, c.log);
    }
}

TEST(IterToolsZip, EarlyEndReleasesTheInputsLastOpenedFirst) {
    auto log = std::make_shared<Log>();
    const auto zipped =
        IterTools::Zip(Probe<int>("a", {1, 2}, log), Probe<int>("b", {3, 4}, log),
                       Probe<int>("c", {5, 6}, log), [](int a, int b, int c) { return a + b + c; });
    // Stepping by hand stops in the middle: 1 + 3 + 5 gives 9, and each input still has one
    // element unread when Dispose is called.
    auto enumerator = zipped.GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 9);
    enumerator.Dispose();
    EXPECT_EQ(std::vector<std::string>(log->end() - 3, log->end()),
              (std::vector<std::string>{"release c", "release b", "release a"}));
}

// The selector throws on the first pair, while both inputs are open. The error must reach the
// caller, and each input must be released exactly once.
TEST(IterToolsZip, ASelectorErrorReleasesTheInputs) {
    auto log = std::make_shared<Log>();
    const auto zipped = IterTools::Zip(Probe<int>("a", {1}, log), Probe<int>("b", {2}, log),
                                       [](int, int) -> int { throw Engine::InvalidOperationException("x"); });
    EXPECT_THROW(zipped.ToVector(), Engine::InvalidOperationException);
    EXPECT_EQ(CountOf(*log, "release a"), 1);
    EXPECT_EQ(CountOf(*log, "release b"), 1);
}

TEST(IterToolsZip, AnAbsentInputFailsAtTheFirstStepNotAtTheCall) {
    // An absent sequence is not an empty one: Zip accepts it, and the error appears only when
    // ToVector starts reading.
    const auto absent = Sequence<int>::Null();
    const auto zipped = IterTools::Zip(std::vector<int>{1}, absent, [](int a, int b) { return a + b; });
    EXPECT_THROW(zipped.ToVector(), Engine::NullReferenceException);
}

TEST(IterToolsZipLongest, FillsEndedInputsWithDefaultsAndAdvancesEveryInputEachStep) {
    auto log = std::make_shared<Log>();
    const auto zipped =
        IterTools::ZipLongest(Probe<int>("n", {1, 2, 3}, log), Probe<char>("l", {'a'}, log), MakePair);
    EXPECT_EQ(zipped.ToVector(), (std::vector<Pair>{{1, 'a'}, {2, '\0'}, {3, '\0'}}));
    // Three elements take four advances, the last finding the end. The count for l is also 4
    // although it ended on its second advance, because an ended input is still asked in later
    // steps.
    EXPECT_EQ(CountOf(*log, "next n"), 4);
    EXPECT_EQ(CountOf(*log, "next l"), 4);

    // The digits show each value's source: 1, missing, 7 gives 100 + 0 + 7 = 107, then missing,
    // missing, 8 gives 8.
    const auto three = IterTools::ZipLongest(std::vector<int>{1}, std::vector<int>{}, std::vector<int>{7, 8},
                                             [](int a, int b, int c) { return a * 100 + b * 10 + c; });
    EXPECT_EQ(three.ToVector(), (std::vector<int>{107, 8}));
}

TEST(IterToolsManyInputs, ZipAndZipLongestGiveNewArraysPerPosition) {
    using Rows = std::vector<std::vector<int>>;
    EXPECT_EQ(IterTools::Zip<int>({{1, 2}, {3}}).ToVector(), (Rows{{1, 3}}));
    EXPECT_EQ(IterTools::ZipLongest<int>({{1, 2}, {3}}).ToVector(), (Rows{{1, 3}, {2, 0}}));
    // No inputs: nothing to zip, for both forms (the shortest-zip does not run forever).
    EXPECT_TRUE(IterTools::Zip<int>({}).ToVector().empty());
    EXPECT_TRUE(IterTools::ZipLongest<int>({}).ToVector().empty());

    auto log = std::make_shared<Log>();
    // Unlike the selector form above, the list form releases in the order of opening. Code shared
    // between the two must keep both orders.
    const auto zipped = IterTools::Zip<int>({Probe<int>("a", {1, 2}, log), Probe<int>("b", {3}, log)});
    zipped.ToVector();
    // Every input is advanced in every step, none skipped, then released in order.
    EXPECT_EQ(*log,
              (Log{"open a", "open b", "next a", "next b", "next a", "next b", "release a", "release b"}));
}

// The last input turns fastest, so 2 and 3 elements give 6 rows. One empty input leaves no rows,
// while no inputs at all, or a repeat count of 0, give a single row with nothing in it.
TEST(IterToolsProduct, GivesOdometerOrderAndReadsEveryInputWholeAtTheFirstStep) {
    using Rows = std::vector<std::vector<int>>;
    EXPECT_EQ(IterTools::Product<int>({{1, 2}, {7, 8, 9}}).ToVector(),
              (Rows{{1, 7}, {1, 8}, {1, 9}, {2, 7}, {2, 8}, {2, 9}}));
    EXPECT_TRUE(IterTools::Product<int>({{1, 2}, {}}).ToVector().empty());
    EXPECT_EQ(IterTools::Product<int>({}).ToVector(), (Rows{{}}));
    EXPECT_EQ(IterTools::Product(std::vector<int>{1, 2}, 0).ToVector(), (Rows{{}}));
    // There is no ToVector here: a negative repeat count is refused by the call itself, not at the
    // first step.
    EXPECT_THROW(IterTools::Product(std::vector<int>{1}, -1), Engine::ArgumentOutOfRangeException);

    auto log = std::make_shared<Log>();
    const auto squared = IterTools::Product(Probe<int>("x", {1, 2}, log), 2);
    EXPECT_TRUE(log->empty());
    auto enumerator = squared.GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(CountOf(*log, "open x"), 2);  // read whole once per position
    EXPECT_EQ(CountOf(*log, "release x"), 2);
    enumerator.Dispose();
    EXPECT_EQ(squared.ToVector(), (Rows{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
}

TEST(IterToolsCycle, RepeatsWhatTheFirstPassGave) {
    struct Case {
        std::vector<int> input;
        int count;
        std::size_t take;
        std::vector<int> expected;
    };
    // The empty input with -1 must end by itself: without values the cap in the loop is never
    // reached, so a search for a next value would hang the test.
    const std::vector<Case> cases{
        {{1, 2}, 3, 100, {1, 2, 1, 2, 1, 2}},
        {{1, 2}, 1, 100, {1, 2}},
        {{1, 2}, 0, 100, {}},
        {{}, 5, 100, {}},
        {{}, -1, 100, {}},
        {{1, 2}, -1, 7, {1, 2, 1, 2, 1, 2, 1}},  // the default count repeats without end
    };
    for (const auto& c : cases) {
        std::vector<int> got;
        for (int value : IterTools::Cycle(c.input, c.count)) {
            if (got.size() == c.take) break;
            got.push_back(value);
        }
        EXPECT_EQ(got, c.expected) << "count " << c.count;
    }

    auto log = std::make_shared<Log>();
    EXPECT_TRUE(IterTools::Cycle(Probe<int>("x", {1}, log), 0).ToVector().empty());
    EXPECT_TRUE(log->empty());  // a count of 0 never opens the input
    EXPECT_EQ(IterTools::Cycle(Probe<int>("x", {1, 2}, log), 3).ToVector().size(), 6u);
    EXPECT_EQ(CountOf(*log, "open x"), 1);  // later passes replay, they do not re-read
}

TEST(IterToolsSlice, SelectsByDistanceFromStartAndReadsThroughStop) {
    const std::vector<char> letters{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
    struct Case {
        int start, stop, step;
        std::vector<char> expected;
    };
    // An element is taken when its distance from start is a multiple of step: 2 and 5 for (2, 8,
    // 3), with stop itself left out. A step of 0 gives the start element alone, and -3 acts like
    // 3. From -1 by 2 the positions are -1, 1 and 3, and the first does not exist, which leaves b
    // and d.
    const std::vector<Case> cases{
        {2, 8, 3, {'c', 'f'}},  {2, 8, 0, {'c'}}, {2, 8, -3, {'c', 'f'}},
        {-1, 5, 2, {'b', 'd'}}, {5, 5, 1, {}},    {0, 100, 4, {'a', 'e', 'i'}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IterTools::Slice(letters, c.start, c.stop, c.step).ToVector(), c.expected)
            << c.start << ":" << c.stop << ":" << c.step;

    auto log = std::make_shared<Log>();
    // Positions 0 to 8 take 9 advances, although the last element given, f, is at position 5.
    IterTools::Slice(Probe("x", letters, log), 2, 8, 3).ToVector();
    EXPECT_EQ(CountOf(*log, "next x"), 9);  // read through i, the element at stop
    EXPECT_EQ(CountOf(*log, "release x"), 1);
}

TEST(IterToolsConversions, StackQueueAndRectangularArray) {
    auto stack = IterTools::ToStack(std::vector<int>{1, 2, 3});
    EXPECT_EQ(stack.top(), 3);
    auto queue = IterTools::ToQueue(std::vector<int>{1, 2, 3});
    EXPECT_EQ(queue.front(), 1);
    EXPECT_TRUE(IterTools::ToStack(std::vector<int>{}).empty());

    const auto array = IterTools::To2DArray<int>({{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(array.GetLength(0), 3);
    EXPECT_EQ(array.GetLength(1), 2);
    EXPECT_EQ(array(2, 1), 6);
    // Two empty rows make a valid 2 by 0 array, but an outer list with no rows is refused below
    // with the same message as rows of unequal length.
    const auto empty = IterTools::To2DArray<int>({{}, {}});
    EXPECT_EQ(empty.GetLength(0), 2);
    EXPECT_EQ(empty.GetLength(1), 0);
    for (const auto& jagged : {std::vector<std::vector<int>>{{1, 2}, {3}}, std::vector<std::vector<int>>{}}) {
        try {
            IterTools::To2DArray(jagged);
            ADD_FAILURE() << "expected an error";
        } catch (const Engine::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), "The given jagged array is not rectangular");
        }
    }
}

}  // namespace
}  // namespace IterToolsTest

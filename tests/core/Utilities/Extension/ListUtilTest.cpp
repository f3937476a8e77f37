/*
 * Checks the ListUtil helpers on short literal lists: sequences built lazily from a source, and a
 * sortedness test that stops early. Most cases build a sequence, then call ToVector to walk it and
 * compare the result. Where it matters how much of the source is read, a Probe writes its steps to
 * a shared Log, or a counter captured by the callback records the calls. Several tests use one
 * sequence more than once, so a sequence has to start afresh for each enumeration.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Extension/ListUtil.hpp"
#include "engine/Core/Errors.hpp"
#include "tests/core/Utilities/Probe.hpp"

namespace ListUtilTest {
namespace {

namespace ListUtil = Tarnwell::Scripts::Utilities::Extension::ListUtil;
using Tarnwell::Scripts::Utilities::Collections::Sequence;
using ToolboxTests::CountOf;
using ToolboxTests::Log;
using ToolboxTests::Probe;

struct Key {  // compares by value: distinct objects can be the same key
    int value;
    // The sign gives the order and 0 means the same key: 1 against 2 gives -1. The difference must
    // fit an int, which holds for the small values used here.
    int CompareTo(const Key& other) const { return value - other.value; }
};

TEST(ListUtilTakeSame, KeepsTheLeadingRunAndReadsNothingPastIt) {
    auto log = std::make_shared<Log>();
    // Captured by reference and raised whenever the key callback runs, so it has to outlive run,
    // which calls back during enumeration.
    int keys = 0;
    const auto run = ListUtil::TakeSame(Probe<int>("p", {1, 1, 2, 1}, log), [&](int x) {
        ++keys;
        return x;
    });
    // Building the sequence does not even open the source; reading begins with ToVector.
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(run.ToVector(), (std::vector<int>{1, 1}));
    EXPECT_EQ(CountOf(*log, "next p"), 3);  // the 2 ends the run; the last 1 is never read
    EXPECT_EQ(keys, 3);
    EXPECT_EQ(run.ToVector(), (std::vector<int>{1, 1}));  // a second enumeration calls again
    // Three calls for each full enumeration, for 1, 1 and the 2 that ends the run: 3 + 3 = 6. Keys
    // are not kept from the first pass.
    EXPECT_EQ(keys, 6);

    // Two enumerations side by side keep their own state.
    auto left = run.GetEnumerator();
    // The steps are interleaved on purpose. Left runs to its end while right still stands on the
    // first 1, so a shared position or a shared first key would make right's next step fail or
    // give the wrong element.
    auto right = run.GetEnumerator();
    ASSERT_TRUE(left.MoveNext());
    ASSERT_TRUE(right.MoveNext());
    ASSERT_TRUE(left.MoveNext());
    EXPECT_FALSE(left.MoveNext());
    ASSERT_TRUE(right.MoveNext());
    EXPECT_EQ(right.Current(), 1);

    // The comma expression counts the call before it returns x. With no first element there is no
    // key to ask for, so the count stays 0.
    int emptyKeys = 0;
    EXPECT_TRUE(
        ListUtil::TakeSame(std::vector<int>{}, [&](int x) { return ++emptyKeys, x; }).ToVector().empty());
    EXPECT_EQ(emptyKeys, 0);
    EXPECT_EQ(ListUtil::TakeSame(std::vector<int>{4}, [](int x) { return x; }).ToVector(),
              (std::vector<int>{4}));

    // An absent first key ends the run after the first element.
    const auto absentKey = ListUtil::TakeSame(std::vector<std::string>{"x", "y", "z"},
                                              [](const std::string&) { return std::shared_ptr<Key>(); });
    // All three keys are absent here, yet absent keys do not count as the same as one another, so
    // y is not taken.
    EXPECT_EQ(absentKey.ToVector(), (std::vector<std::string>{"x"}));
    // Keys are the same when their comparison says equal, though distinct objects.
    const auto byValue =
        ListUtil::TakeSame(std::vector<int>{5, 5, 6}, [](int x) { return std::make_shared<Key>(Key{x}); });
    EXPECT_EQ(byValue.ToVector(), (std::vector<int>{5, 5}));
}

TEST(ListUtil, IsSortedAscending) {
    struct Case {
        std::vector<int> list;
        bool expected;
    };
    // Equal neighbours count as ascending, as in 1, 1, 2. With fewer than two elements there is no
    // pair that could fail.
    for (const auto& c : std::vector<Case>{{{}, true}, {{3}, true}, {{1, 1, 2}, true}, {{1, 3, 2}, false}})
        EXPECT_EQ(ListUtil::IsSortedAscending(c.list), c.expected);
    const std::vector<std::shared_ptr<Key>> withAbsent{nullptr, std::make_shared<Key>(Key{1})};
    EXPECT_TRUE(ListUtil::IsSortedAscending(withAbsent));  // nothing is compared after an absent element
    // The mirrored list gives the other answer: a present element followed by an absent one is out
    // of order.
    const std::vector<std::shared_ptr<Key>> absentAfter{std::make_shared<Key>(Key{1}), nullptr};
    EXPECT_FALSE(ListUtil::IsSortedAscending(absentAfter));

    auto log = std::make_shared<Log>();
    EXPECT_FALSE(ListUtil::IsSortedAscending(Probe<int>("p", {2, 1, 5, 6}, log)));
    // Reading 2 and 1 settles the answer, so 5 and 6 stay unread although they are in order
    // themselves.
    EXPECT_EQ(CountOf(*log, "next p"), 2);  // stops at the first failing pair
}

TEST(ListUtil, PrevAndCurrentPairs) {
    using Pair = ListUtil::PrevAndCurrent<int>;
    EXPECT_TRUE(ListUtil::GetPrevAndCurrentPairs(std::vector<int>{}).ToVector().empty());
    // The first element has no predecessor and is paired with int's default 0, so n elements give
    // n pairs, not n - 1.
    EXPECT_EQ(ListUtil::GetPrevAndCurrentPairs(std::vector<int>{5, 7}).ToVector(),
              (std::vector<Pair>{{0, 5}, {5, 7}}));
}

TEST(ListUtilDepthFirst, WalksPreOrderAndAsksForChildrenOnlyWhenMovingOn) {
    const std::map<std::string, std::vector<std::string>> tree{{"r", {"a", "b"}}, {"a", {"c"}}};
    std::vector<std::string> asked;
    // Returns a pointer into tree, so tree must stay alive and unchanged while the walk runs. Each
    // call is recorded in asked, which shows when the walk wants children.
    const auto children = [&](const std::string& node) -> const std::vector<std::string>* {
        asked.push_back(node);
        auto found = tree.find(node);
        return found == tree.end() ? nullptr : &found->second;  // leaves answer absent
    };
    using Visit = ListUtil::NodeAndLevel<std::string>;
    const auto walk = ListUtil::DepthFirstTraversal(std::string("r"), children);
    // c comes before b because the children of a are finished before its sibling. Levels count
    // from 0 at the root, so c, two steps down, has level 2.
    EXPECT_EQ(walk.ToVector(), (std::vector<Visit>{{"r", 0}, {"a", 1}, {"c", 2}, {"b", 1}}));

    // The full walk above has filled the record. Without this the check below would see those
    // calls and not the ones of the new enumerator.
    asked.clear();
    auto enumerator = walk.GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_TRUE(asked.empty());  // a consumer stopping at the root never causes the call
    enumerator.Dispose();

    // Children may also be returned by value, and an empty list marks a leaf just as an absent one
    // does.
    const auto leafAsEmpty = ListUtil::DepthFirstTraversal(1, [](int) { return std::vector<int>{}; });
    EXPECT_EQ(leafAsEmpty.ToVector(), (std::vector<ListUtil::NodeAndLevel<int>>{{1, 0}}));

    // No memory of visited nodes: a cycle runs on until the consumer stops.
    const auto cycle = ListUtil::DepthFirstTraversal(0, [](int n) { return std::vector<int>{n + 1}; });
    // Every node n has the single child n + 1 and the root is 0, so a node's number equals its
    // level at any depth.
    int seen = 0;
    for (const auto& visit : cycle) {
        EXPECT_EQ(visit.Level, visit.Node);
        // This break is the only way out of the loop, since the walk itself has no end.
        if (++seen == 50) break;
    }
    EXPECT_EQ(seen, 50);
}

TEST(ListUtil, ListAndNonNull) {
    EXPECT_EQ(ListUtil::List(1, 2, 3).ToVector(), (std::vector<int>{1, 2, 3}));
    // The element type is spelled out because there is no argument to deduce it from.
    EXPECT_TRUE(ListUtil::List<int>().ToVector().empty());
    const auto x = std::make_shared<int>(1);
    const auto y = std::make_shared<int>(2);
    EXPECT_EQ(ListUtil::NonNull(x, std::shared_ptr<int>(), y).ToVector(),
              (std::vector<std::shared_ptr<int>>{x, y}));
    // Zero is a value and not an absent one, so it is kept. Only the empty pointer in the case
    // above is dropped.
    EXPECT_EQ(ListUtil::NonNull(0, 1).ToVector(), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace ListUtilTest

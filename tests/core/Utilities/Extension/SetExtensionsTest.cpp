/*
 * Checks the set and sequence helpers of SetExtensions with small literal inputs, covering
 * results, order and the kind of exception for bad input. Engine::OrderedSet lists its items in
 * the order they were added, so expected vectors check order as well as content. Sequences such as
 * those of LimitGroups do their work when ToVector walks them. A Probe with its Log, or a vector
 * filled by the callback, shows how often a source or callback is used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Extension/SetExtensions.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedSet.hpp"
#include "tests/core/Utilities/Probe.hpp"

namespace SetExtensionsTest {
namespace {

namespace SetExtensions = Tarnwell::Scripts::Utilities::Extension::SetExtensions;
using Tarnwell::Scripts::Utilities::Collections::Sequence;
using ToolboxTests::CountOf;
using ToolboxTests::Log;
using ToolboxTests::Probe;

TEST(SetExtensions, AddRangeAndRemoveRangeWorkThroughTheSetsOwnOperations) {
    Engine::OrderedSet<int> set{2};
    // 1 is appended behind the 2 already there, and both further 2s are ignored without moving the
    // first, which leaves 2, 1.
    SetExtensions::AddRange(set, std::vector<int>{1, 2, 2});
    EXPECT_EQ(set.Items(), (std::vector<int>{2, 1}));
    // Removing a value that is not in the set changes nothing and is no error.
    SetExtensions::RemoveRange(set, std::vector<int>{3});
    EXPECT_EQ(set.Count(), 2u);
    std::set<int> standard{1, 2};
    // The same helper accepts a standard set: 2 goes, and the missing 9 is passed over.
    SetExtensions::RemoveRange(standard, std::vector<int>{2, 9});
    EXPECT_EQ(standard, (std::set<int>{1}));
    // A null sequence is not treated as an empty one: it throws, and as a null reference, unlike
    // MakeHashSet below.
    EXPECT_THROW(SetExtensions::AddRange(set, Sequence<int>::Null()), Engine::NullReferenceException);
}

TEST(SetExtensions, MakeHashSetAndFirst) {
    EXPECT_EQ(SetExtensions::MakeHashSet<int>().Count(), 0u);
    // The ranges are joined in argument order. The 2 found in both keeps the place of its first
    // appearance, giving 1, 2, 3.
    EXPECT_EQ(SetExtensions::MakeHashSet(std::vector<int>{1, 2}, std::vector<int>{2, 3}).Items(),
              (std::vector<int>{1, 2, 3}));
    // One null range is enough to refuse the whole call, even behind a valid one, and it is
    // reported as a null argument.
    EXPECT_THROW(SetExtensions::MakeHashSet<int>({Sequence<int>{1}, Sequence<int>::Null()}),
                 Engine::ArgumentNullException);

    // First means first added, which the set keeps as its order.
    EXPECT_EQ(SetExtensions::First(Engine::OrderedSet<int>{5, 7}), 5);
    try {
        SetExtensions::First(Engine::OrderedSet<int>{});
        // Reached only when First does not throw. A try block is used here instead of EXPECT_THROW
        // because the message is checked too.
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "No elements.");
    }
}

TEST(SetExtensions, IgnoreRepeatsDropsOnlyDirectRepeats) {
    // The last x stays because its direct neighbour is y; values seen further back are not
    // remembered.
    EXPECT_EQ(SetExtensions::IgnoreRepeats(std::vector<std::string>{"x", "x", "y", "x"}).ToVector(),
              (std::vector<std::string>{"x", "y", "x"}));
    // The leading 0 must come through although it equals int's default, so the start of the list
    // cannot be handled as if a 0 had gone before.
    EXPECT_EQ(SetExtensions::IgnoreRepeats(std::vector<int>{0, 0, 1}).ToVector(), (std::vector<int>{0, 1}));
    const auto x = std::make_shared<std::string>("x");
    const std::vector<std::shared_ptr<std::string>> absentRun{nullptr, nullptr, x,
                                                              std::make_shared<std::string>("x")};
    // A run of absent elements comes through whole; equal values repeat even as distinct objects.
    EXPECT_EQ(SetExtensions::IgnoreRepeats(absentRun).ToVector(),
              (std::vector<std::shared_ptr<std::string>>{nullptr, nullptr, x}));
    EXPECT_TRUE(SetExtensions::IgnoreRepeats(std::vector<int>{}).ToVector().empty());
}

TEST(SetExtensions, PositionLookups) {
    const std::vector<char> letters{'a', 'b', 'c'};
    EXPECT_EQ(SetExtensions::EnumerableElementAt(letters, 1), std::optional<char>('b'));
    // Valid positions run from 0 to 2, so 3, the length itself, is already outside. Outside on
    // either end gives an empty optional, not an exception.
    EXPECT_EQ(SetExtensions::EnumerableElementAt(letters, 3), std::nullopt);
    EXPECT_EQ(SetExtensions::EnumerableElementAt(letters, -1), std::nullopt);
    auto log = std::make_shared<Log>();
    SetExtensions::EnumerableElementAt(Probe<int>("p", {1, 2, 3}, log), 0);
    // Position 0 takes a single step, and the source is released although two elements were left
    // unread.
    EXPECT_EQ(*log, (Log{"open p", "next p", "release p"}));

    const auto a = std::make_shared<std::string>("a");
    const auto b = std::make_shared<std::string>("b");
    const std::vector<std::shared_ptr<std::string>> objects{a, b, a};
    // The same object stands at 0 and at 2; the lowest position is answered.
    EXPECT_EQ(SetExtensions::EnumerableIndexOf(objects, a), 0);
    EXPECT_EQ(SetExtensions::EnumerableIndexOf(objects, std::make_shared<std::string>("b")),
              -1);  // identity only
    const std::vector<std::shared_ptr<std::string>> withAbsent{a, nullptr};
    // An absent object can be looked up as well and finds the first absent slot.
    EXPECT_EQ(SetExtensions::EnumerableIndexOf(withAbsent, nullptr), 1);
    EXPECT_EQ(SetExtensions::EnumerableIndexOf(std::vector<int>{1, 2}, 2), -1);  // plain values never match
}

TEST(SetExtensions, LimitGroupsCapsEachGroupByItsFirstValue) {
    using Group = SetExtensions::Grouping<std::string, char>;
    const std::vector<Group> groups{{"k1", {'a', 'b', 'c'}}, {"k2", {'d', 'e'}}};
    std::vector<char> asked;
    // The callback gets the first value of a group and returns how many of its values to let
    // through: 2 for the group starting with a, 0 for the one starting with d.
    const auto limited = SetExtensions::LimitGroups(groups, [&](char first) {
        asked.push_back(first);
        return first == 'a' ? 2 : 0;
    });
    // Limits are asked for during enumeration, not when the sequence is built.
    EXPECT_TRUE(asked.empty());
    // k1 is cut from three values to two. k2 gives nothing, although its d had to be read to ask
    // for the limit.
    EXPECT_EQ(limited.ToVector(), (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(asked, (std::vector<char>{'a', 'd'}));  // once per group
    // A limit above the size of a group lets it through whole and pads nothing.
    EXPECT_EQ(SetExtensions::LimitGroups(groups, [](char) { return 10; }).ToVector(),
              (std::vector<char>{'a', 'b', 'c', 'd', 'e'}));

    const std::vector<Group> emptyGroup{{"k", {}}};
    // An empty group has no first value to hand to the callback, so the walk throws instead of
    // skipping the group.
    EXPECT_THROW(SetExtensions::LimitGroups(emptyGroup, [](char) { return 1; }).ToVector(),
                 Engine::InvalidOperationException);
    // A plain pair of a key and a list serves as a group too. The limit of 1 keeps 7 and drops 8.
    const std::vector<std::pair<int, std::vector<int>>> pairs{{1, {7, 8}}};
    EXPECT_EQ(SetExtensions::LimitGroups(pairs, [](int) { return 1; }).ToVector(), (std::vector<int>{7}));
}

}  // namespace
}  // namespace SetExtensionsTest

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <queue>
#include <stack>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Extension/CollectionExtensions.hpp"
#include "core/Scripts/Utilities/Extension/QueueExtensions.hpp"
#include "core/Scripts/Utilities/Extension/StackExtensions.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedSet.hpp"
#include "tests/core/Utilities/Probe.hpp"

namespace CollectionExtensionsTest {
namespace {

namespace CollectionExtensions = Tarnwell::Scripts::Utilities::Extension::CollectionExtensions;
namespace StackExtensions = Tarnwell::Scripts::Utilities::Extension::StackExtensions;
namespace QueueExtensions = Tarnwell::Scripts::Utilities::Extension::QueueExtensions;
using Tarnwell::Scripts::Utilities::Collections::Sequence;
using ToolboxTests::CountOf;
using ToolboxTests::Log;
using ToolboxTests::Probe;

TEST(CollectionExtensions, ConditionalAdds) {
    std::vector<std::shared_ptr<int>> refs;
    EXPECT_FALSE(CollectionExtensions::AddNotNull(refs, std::shared_ptr<int>()));
    std::vector<int> numbers;
    EXPECT_TRUE(CollectionExtensions::AddNotNull(numbers, 0));  // a plain 0 is not absent
    EXPECT_EQ(numbers, (std::vector<int>{0}));

    Engine::OrderedSet<int> set{1};
    EXPECT_FALSE(CollectionExtensions::AddUnique(set, 1));
    EXPECT_TRUE(CollectionExtensions::AddUnique(set, 2));
    EXPECT_EQ(set.Count(), 2u);
}

TEST(CollectionExtensions, ContainsAllAndAnyStopAtTheDecidingValue) {
    const std::vector<int> source{1, 2, 3};
    EXPECT_TRUE(CollectionExtensions::ContainsAll(source, std::vector<int>{}));
    EXPECT_FALSE(CollectionExtensions::ContainsAny(source, std::vector<int>{}));
    EXPECT_TRUE(CollectionExtensions::ContainsAll(source, std::vector<int>{3, 3, 1}));
    EXPECT_FALSE(CollectionExtensions::ContainsAll(source, std::vector<int>{3, 9}));
    EXPECT_TRUE(CollectionExtensions::ContainsAny(source, std::vector<int>{9, 2}));

    auto log = std::make_shared<Log>();
    EXPECT_FALSE(CollectionExtensions::ContainsAll(source, Probe<int>("v", {9, 1, 2}, log)));
    EXPECT_EQ(CountOf(*log, "next v"), 1);
    EXPECT_TRUE(CollectionExtensions::ContainsAny(source, Probe<int>("w", {1, 9}, log)));
    EXPECT_EQ(CountOf(*log, "next w"), 1);
    EXPECT_THROW(CollectionExtensions::ContainsAll(source, Sequence<int>::Null()),
                 Engine::ArgumentNullException);
}

TEST(CollectionExtensions, PositionTestsAndReadsWithADefault) {
    const std::vector<int> one{5};
    EXPECT_TRUE(CollectionExtensions::HasIndex(one, 0));
    EXPECT_FALSE(CollectionExtensions::HasIndex(one, 1));
    EXPECT_FALSE(CollectionExtensions::HasIndex(one, -1));

    const std::vector<int> list{7, 8};
    EXPECT_EQ(CollectionExtensions::IndexOrDefault(list, 5, 9), 9);
    EXPECT_EQ(CollectionExtensions::IndexOrDefault(list, 1), 8);
    EXPECT_EQ(CollectionExtensions::IndexOrDefault(list, -1), 0);
    const std::list<int> linked{7, 8};  // not indexable: walked to the position
    EXPECT_EQ(CollectionExtensions::IndexOrDefault(linked, 1), 8);
}

TEST(CollectionExtensions, InsertAtIndexGrowsWithDefaultsAndOverwrites) {
    struct Case {
        std::vector<std::string> list;
        int index;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {{"a", "b"}, 1, {"a", "x"}},
        {{"a", "b"}, 2, {"a", "b", "x"}},
        {{"a"}, 3, {"a", "", "", "x"}},
    };
    for (auto c : cases) {
        CollectionExtensions::InsertAtIndex(c.list, c.index, std::string("x"));
        EXPECT_EQ(c.list, c.expected) << c.index;
    }
    std::vector<int> list{1};
    EXPECT_THROW(CollectionExtensions::InsertAtIndex(list, -1, 5), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(list, (std::vector<int>{1}));
}

TEST(StackAndQueueExtensions, PushAndEnqueueInInputOrder) {
    std::stack<int> stack;
    StackExtensions::PushRange(stack, std::vector<int>{1, 2, 3});
    std::vector<int> popped;
    for (; !stack.empty(); stack.pop()) popped.push_back(stack.top());
    EXPECT_EQ(popped, (std::vector<int>{3, 2, 1}));

    std::queue<int> queue;
    queue.push(0);
    QueueExtensions::AddRange(queue, Sequence<int>{1, 2, 3});
    EXPECT_EQ(QueueExtensions::DequeueIntoList(queue, 4), (std::vector<int>{0, 1, 2, 3}));
}

TEST(StackAndQueueExtensions, DequeueIntoListTakesNothingWhenItCannotTakeAll) {
    std::queue<int> queue;
    for (int i : {1, 2, 3}) queue.push(i);
    EXPECT_EQ(QueueExtensions::DequeueIntoList(queue, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.size(), 1u);
    for (int count : {0, -1}) EXPECT_TRUE(QueueExtensions::DequeueIntoList(queue, count).empty());
    EXPECT_EQ(queue.size(), 1u);

    queue.push(4);
    try {
        QueueExtensions::DequeueIntoList(queue, 3);
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Queue empty.");
    }
    EXPECT_EQ(queue.size(), 2u);  // nothing was lost
    EXPECT_EQ(queue.front(), 3);
}

}  // namespace
}  // namespace CollectionExtensionsTest

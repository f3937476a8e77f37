#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "engine/Core/Errors.hpp"
#include "tests/core/Utilities/Probe.hpp"

namespace SequenceTest {
namespace {

using Tarnwell::Scripts::Utilities::Collections::Generator;
using Tarnwell::Scripts::Utilities::Collections::Sequence;
using Tarnwell::Scripts::Utilities::Collections::Walk;
using ToolboxTests::Log;
using ToolboxTests::Probe;

Generator<int> CountTo(int n, std::shared_ptr<int> bodyRuns, Sequence<int> held) {
    ++*bodyRuns;
    auto enumerator = held.GetEnumerator();  // held open while the body runs
    for (int i = 1; i <= n; ++i) co_yield i;
}

TEST(Sequence, LazyBodyRunsOnlyWhenAdvancedAndAnewPerEnumeration) {
    auto runs = std::make_shared<int>(0);
    auto log = std::make_shared<Log>();
    const auto held = Probe<int>("in", {}, log);
    const auto lazy = Sequence<int>::Lazy([runs, held] { return CountTo(3, runs, held); });

    auto enumerator = lazy.GetEnumerator();
    EXPECT_EQ(*runs, 0);  // nothing runs before the first advance
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 1);
    EXPECT_THROW(enumerator.Reset(), Engine::NotSupportedException);
    enumerator.Dispose();  // early end releases what the body held
    EXPECT_EQ(*log, (Log{"open in", "release in"}));

    EXPECT_EQ(lazy.ToVector(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lazy.ToVector(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(*runs, 3);
}

TEST(Sequence, BreakingOutOfARangeForReleasesTheEnumeration) {
    auto log = std::make_shared<Log>();
    const auto probe = Probe<int>("p", {1, 2, 3}, log);
    for (int value : probe)
        if (value == 1) break;
    EXPECT_EQ(*log, (Log{"open p", "next p", "release p"}));
}

TEST(Sequence, AbsentSequenceIsANullReferenceWhenEnumerated) {
    const auto absent = Sequence<int>::Null();
    EXPECT_TRUE(absent.IsNull());
    EXPECT_THROW(absent.GetEnumerator(), Engine::NullReferenceException);
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(Sequence<int>(none).IsNull());
    EXPECT_TRUE(Sequence<int>().ToVector().empty());  // default-constructed: empty, not absent
}

TEST(Sequence, ViewsAnLvalueAndOwnsAnRvalue) {
    std::vector<int> items{1, 2};
    const Sequence<int> view(items);
    items.push_back(3);  // seen: the container is viewed
    EXPECT_EQ(view.ToVector(), (std::vector<int>{1, 2, 3}));

    Sequence<int> owned(std::vector<int>{4, 5});
    EXPECT_EQ(owned.ToVector(), (std::vector<int>{4, 5}));
}

TEST(Sequence, ContainerChangedUnderAnEnumerationIsAnError) {
    std::vector<int> items{1, 2, 3};
    EXPECT_THROW(Walk(items, [&](int) { items.push_back(0); }), Engine::InvalidOperationException);

    std::vector<int> viewed{1, 2};
    auto enumerator = Sequence<int>(viewed).GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    viewed.clear();
    EXPECT_THROW(enumerator.MoveNext(), Engine::InvalidOperationException);
}

Generator<int> FailsAfterOne() {
    co_yield 1;
    throw Engine::InvalidOperationException("boom");
}

TEST(Sequence, AnErrorInTheBodyReachesTheConsumerOnce) {
    const auto lazy = Sequence<int>::Lazy([] { return FailsAfterOne(); });
    auto enumerator = lazy.GetEnumerator();
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_THROW(enumerator.MoveNext(), Engine::InvalidOperationException);
    EXPECT_FALSE(enumerator.MoveNext());
}

}  // namespace
}  // namespace SequenceTest

/*
 * Checks a broad set of list and sequence helpers: searching, adding, counting, measuring,
 * splitting, cloning and lazy producers. Many cases pin down what comes back when there is no
 * result, such as -1, a default value or an exception, because this differs between helpers. Probe
 * inputs record each open, advance and release, which shows how far a helper reads and that it
 * releases the sequence. The median test also looks into the shared array pool, so it depends on
 * what was last sorted there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "core/Scripts/Utilities/Extension/ListExtensions.hpp"
#include "engine/Core/ArrayPool.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Core/OrderedSet.hpp"
#include "engine/Core/Random.hpp"
#include "tests/core/Utilities/Probe.hpp"

namespace ListExtensionsTest {
namespace {

namespace ListExtensions = Tarnwell::Scripts::Utilities::Extension::ListExtensions;
using Tarnwell::Scripts::Utilities::Collections::Sequence;
using ToolboxTests::CountOf;
using ToolboxTests::Log;
using ToolboxTests::Probe;

struct Shape {
    virtual ~Shape() = default;
    explicit Shape(std::string name = "") : Name(std::move(name)) {}
    std::string Name;
    // Marks the copy with an apostrophe, so a test can tell a clone from its source by name.
    virtual std::shared_ptr<Shape> Clone() const { return std::make_shared<Shape>(Name + "'"); }
};
struct Circle : Shape {
    using Shape::Shape;
    // Returns the base pointer type but creates a Circle, so a cast back to the element type
    // succeeds.
    std::shared_ptr<Shape> Clone() const override { return std::make_shared<Circle>(Name + "'"); }
};
struct Liar : Shape {  // its clone is of the base type, not a Liar
    using Shape::Shape;
    std::shared_ptr<Shape> Clone() const override { return std::make_shared<Shape>(Name); }
};

TEST(ListExtensionsSearch, StopsAtTheFirstMatchAndTouchesOnlyIt) {
    struct Case {
        std::vector<int> list;
        int expected;
    };
    // The cases are a repeated match, where the first position wins, then no match and an empty
    // list, which both give -1.
    for (const auto& c : std::vector<Case>{{{5, 7, 7}, 1}, {{5, 6}, -1}, {{}, -1}})
        EXPECT_EQ(ListExtensions::FirstIndex(c.list, [](int x) { return x == 7; }), c.expected);

    int calls = 0;
    ListExtensions::IndexOf(std::vector<int>{1, 7, 7, 9}, [&](int x) {
        ++calls;
        return x == 7;
    });
    EXPECT_EQ(calls, 2);  // never called after the first match

    std::vector<int> list{1, 7, 2, 7};
    EXPECT_TRUE(ListExtensions::RemoveFirst(list, [](int x) { return x == 7; }));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 7}));
    EXPECT_FALSE(ListExtensions::RemoveFirst(list, [](int x) { return x == 9; }));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 7}));
    // 2 and 7 both satisfy the test, but only the first match is replaced: {1,2,7} becomes
    // {1,8,7}. With no match, as in the next call, the value is appended.
    ListExtensions::AddOrReplace(list, 8, [](int x) { return x > 1; });
    EXPECT_EQ(list, (std::vector<int>{1, 8, 7}));
    ListExtensions::AddOrReplace(list, 0, [](int x) { return x > 100; });
    EXPECT_EQ(list, (std::vector<int>{1, 8, 7, 0}));
}

TEST(ListExtensionsSearch, SearchingAnEarlyMatchReleasesTheSequence) {
    auto log = std::make_shared<Log>();
    EXPECT_EQ(ListExtensions::IndexOf(Probe<int>("p", {1, 2, 3}, log), [](int x) { return x == 1; }), 0);
    // One advance is enough for a match on the first element, and the release follows although the
    // sequence wasn't read to its end.
    EXPECT_EQ(*log, (Log{"open p", "next p", "release p"}));
}

TEST(ListExtensionsRead, FirstOfTypeAndReadsWithADefault) {
    const std::vector<std::shared_ptr<Shape>> shapes{nullptr, std::make_shared<Shape>("s"),
                                                     std::make_shared<Circle>("c")};
    EXPECT_EQ(ListExtensions::FirstOfTypeOrDefault<Circle>(shapes)->Name, "c");
    EXPECT_EQ(ListExtensions::FirstOfTypeOrDefault<Shape>(shapes)->Name, "s");  // absent never matches
    // No element is a Liar, so the result is a null pointer.
    EXPECT_EQ(ListExtensions::FirstOfTypeOrDefault<Liar>(shapes), nullptr);

    const std::vector<int> list{4, 5, 6};
    // Positions below zero and past the end give the default 0, which looks the same as a stored
    // 0.
    EXPECT_EQ(ListExtensions::GetAtIndexOrDefault(list, -1), 0);
    EXPECT_EQ(ListExtensions::GetAtIndexOrDefault(list, 3), 0);
    EXPECT_EQ(ListExtensions::GetAtIndexOrDefault(list, 2), 6);
}

TEST(ListExtensionsCount, UsesAStoredCountOrEnumeratesAndReleases) {
    EXPECT_EQ(ListExtensions::Count(std::vector<int>{1, 2}), 2);
    EXPECT_EQ(ListExtensions::Count(Engine::OrderedSet<int>{1, 2, 3}), 3);
    auto log = std::make_shared<Log>();
    // Probe is read by enumeration, so here the count comes from walking the elements.
    EXPECT_EQ(ListExtensions::Count(Probe<int>("p", {1, 2}, log)), 2);
    EXPECT_EQ(CountOf(*log, "release p"), 1);  // the enumeration is released
}

TEST(ListExtensionsAdd, AddsOnceAndSkipsAbsentValuesAndKeys) {
    std::vector<int> list{1};
    // The result tells whether the value was added: 1 is already in the list, so it is false and
    // the list is unchanged.
    EXPECT_FALSE(ListExtensions::AddOnce(list, 1));
    EXPECT_TRUE(ListExtensions::AddOnce(list, 2));
    EXPECT_EQ(list.size(), 2u);

    std::unordered_set<std::shared_ptr<int>> set;
    ListExtensions::AddNonNull(set, std::shared_ptr<int>());
    EXPECT_TRUE(set.empty());
    ListExtensions::AddNonNull(set, std::make_shared<int>(1));
    EXPECT_EQ(set.size(), 1u);

    Engine::OrderedMap<std::optional<int>, std::string> dict;
    // An empty optional counts as an absent key, so the call does nothing and throws nothing.
    ListExtensions::AddNonNullKey(dict, std::optional<int>(), std::string("x"));
    EXPECT_EQ(dict.Count(), 0u);
    ListExtensions::AddNonNullKey(dict, std::optional<int>(1), std::string("a"));
    EXPECT_THROW(ListExtensions::AddNonNullKey(dict, std::optional<int>(1), std::string("b")),
                 Engine::DuplicateKeyException);
    EXPECT_EQ(dict.At(1), "a");  // the old entry stays

    std::map<int, std::string> standard{{1, "a"}};
    // std::map's own insert would ignore the duplicate silently; the helper reports it for
    // standard maps as well.
    EXPECT_THROW(ListExtensions::AddNonNullKey(standard, 1, std::string("b")), Engine::DuplicateKeyException);
    EXPECT_EQ(ListExtensions::GetOrDefault(standard, 1), "a");
    EXPECT_EQ(ListExtensions::GetOrDefault(standard, 2), "");
    // Reading with an absent key gives the default value instead of an error.
    EXPECT_EQ(ListExtensions::GetOrDefault(dict, std::optional<int>()), "");
}

TEST(ListExtensionsGetOrAdd, CreatesOnlyWhenTheMatchIsAbsent) {
    std::vector<std::shared_ptr<std::string>> texts{std::make_shared<std::string>("a")};
    int creates = 0;
    auto create = [&] {
        ++creates;
        return std::make_shared<std::string>("new");
    };
    EXPECT_EQ(*ListExtensions::GetOrAdd(
                  texts, [](const auto& t) { return *t == "a"; }, create),
              "a");
    EXPECT_EQ(creates, 0);
    const auto made = ListExtensions::GetOrAdd(
        texts, [](const auto& t) { return *t == "zz"; }, create);
    EXPECT_EQ(creates, 1);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], made);
    // Without a factory the helper creates a default object itself, and adds it to the list as the
    // third element.
    EXPECT_NE(ListExtensions::GetOrAdd(texts, [](const auto&) { return false; }), nullptr);  // a new object
    EXPECT_EQ(texts.size(), 3u);

    std::vector<int> numbers{3};
    // The failed search yields 0, which can't be told from a found value, so the factory never
    // runs and 0 is returned.
    EXPECT_EQ(ListExtensions::GetOrAdd(
                  numbers, [](int x) { return x == 9; }, [] { return 9; }),
              0);
    EXPECT_EQ(numbers, (std::vector<int>{3}));  // plain values are never absent: nothing is added
}

TEST(ListExtensionsIteration, PositionsAndPairwiseCalls) {
    std::vector<std::pair<std::string, int>> seen;
    ListExtensions::ForEachIndex(std::vector<std::string>{"a", "b", "c"},
                                 [&](const std::string& s, int i) { seen.emplace_back(s, i); });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}, {"c", 2}}));

    std::vector<int> list{1, 2};
    // The callback grows the list while it is being walked, which ends the loop with an exception
    // instead of reading from a list that has changed.
    EXPECT_THROW(ListExtensions::ForEach(list, [&](int x) { list.push_back(x); }),
                 Engine::InvalidOperationException);

    auto log = std::make_shared<Log>();
    std::vector<std::string> calls;
    ListExtensions::ZipApply(
        Probe<int>("l", {1, 2, 3}, log), Probe<int>("r", {10, 20}, log),
        [&](int a, int b) { calls.push_back(std::to_string(a) + "," + std::to_string(b)); });
    EXPECT_EQ(calls, (std::vector<std::string>{"1,10", "2,20"}));
    // The third advance on the left succeeds and reads 3, then the right side reports its end, so
    // 3 is consumed but never passed to the callback.
    EXPECT_EQ(CountOf(*log, "next l"), 3);  // left is advanced one past the last pair
    // The last two log entries show the order of release: right first, then left.
    EXPECT_EQ(std::vector<std::string>(log->end() - 2, log->end()),
              (std::vector<std::string>{"release r", "release l"}));
}

TEST(ListExtensionsMeasures, MinObjMaxObjKeepTheFirstOfEqualsAndStartFromTheDefault) {
    const std::vector<std::string> texts{"a", "bb", "cc"};
    // The measures are 1, 2 and 2. An equal measure doesn't replace the best so far, so bb is kept
    // over cc.
    EXPECT_EQ(
        ListExtensions::MaxObj(texts, [](const std::string& s) { return static_cast<double>(s.size()); }),
        "bb");
    EXPECT_EQ(
        ListExtensions::MinObj(texts, [](const std::string& s) { return static_cast<float>(s.size()); }),
        "a");
    EXPECT_EQ(ListExtensions::MinObj(std::vector<int>{}, [](int x) { return static_cast<float>(x); }), 0);

    const auto negativeInfinity = [](const auto&) { return -std::numeric_limits<double>::infinity(); };
    // Plain values: no measure beats the lowest double, so the default value comes back.
    EXPECT_EQ(ListExtensions::MaxObj(std::vector<int>{1, 2}, negativeInfinity), 0);
    // References: the best starts absent, so the first element is always taken.
    const std::vector<std::shared_ptr<std::string>> refs{std::make_shared<std::string>("x"),
                                                         std::make_shared<std::string>("y")};
    EXPECT_EQ(*ListExtensions::MaxObj(refs, negativeInfinity), "x");
    // A NaN measure never wins, but an absent best is still replaced.
    EXPECT_EQ(*ListExtensions::MinObj(refs, [](const auto&) { return std::nanf(""); }), "x");
}

TEST(ListExtensionsMeasures, MinIndexAndMedian) {
    // The smallest value, 1, is at positions 1 and 2, and the first is reported.
    EXPECT_EQ(ListExtensions::MinIndex(std::vector<int>{3, 1, 1}), 1);
    EXPECT_EQ(ListExtensions::MinIndex(std::vector<int>{}), 0);
    const auto byValue = [](int a, int b) { return a - b; };
    EXPECT_EQ(ListExtensions::MinIndex(std::vector<int>{3, 1, 1}, byValue), 1);
    // An empty list gives -1 with a comparison but 0 without one, so the plain form's 0 doesn't
    // prove that an element exists.
    EXPECT_EQ(ListExtensions::MinIndex(std::vector<int>{}, byValue), -1);

    std::vector<int> list{5, 1, 4, 2};
    // Sorted, the list is 1, 2, 4, 5. With an even count the upper of the two middle values is
    // returned: position 4 / 2 = 2 holds 4, and no average is taken.
    EXPECT_EQ(ListExtensions::Median(list), 4);
    EXPECT_EQ(list, (std::vector<int>{5, 1, 4, 2}));  // the list keeps its order
    // With true the list is taken as already sorted, so the middle position 1 is read as it stands
    // and gives 1. Sorting first would have given 5.
    EXPECT_EQ(ListExtensions::Median(std::vector<int>{9, 1, 5}, true), 1);
    EXPECT_EQ(ListExtensions::Median(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::Median(std::vector<int>{7}), 7);

    // The scratch array came from the shared pool and went back uncleared: the last
    // sort ([7]) wrote only its first slot over the earlier one (1, 2, 4, 5).
    const auto rented = Engine::ArrayPool<int>::Shared().Rent(4);
    // This holds only if no other code in this process uses the shared int pool after the two
    // sorts, and if the pool hands out the same array for one element and for four.
    EXPECT_EQ(std::vector<int>(rented.begin(), rented.begin() + 4), (std::vector<int>{7, 2, 4, 5}));
}

TEST(ListExtensionsAggregates, AllSameSplitAndRandom) {
    using Answer = std::pair<bool, int>;
    // An empty list counts as not all the same. The value has a meaning only when the flag is
    // true: {2,3} also reports 0, not its first element.
    EXPECT_EQ(ListExtensions::AllSame(std::vector<int>{}), (Answer{false, 0}));
    EXPECT_EQ(ListExtensions::AllSame(std::vector<int>{2, 2}), (Answer{true, 2}));
    EXPECT_EQ(ListExtensions::AllSame(std::vector<int>{2, 3}), (Answer{false, 0}));
    EXPECT_EQ(ListExtensions::AllSame(Sequence<int>{4, 4}), (Answer{true, 4}));
    EXPECT_THROW(ListExtensions::AllSame(Sequence<int>::Null()), Engine::ArgumentNullException);

    // Both halves keep the input order; elements that pass the predicate go into the first.
    const auto [even, odd] =
        ListExtensions::SplitOnPredicate(std::vector<int>{1, 2, 3, 4}, [](int x) { return x % 2 == 0; });
    EXPECT_EQ(even, (std::vector<int>{2, 4}));
    EXPECT_EQ(odd, (std::vector<int>{1, 3}));

    Engine::SeededRandomSource random(7);
    // With a single element the answer doesn't depend on the seed.
    EXPECT_EQ(ListExtensions::Random(std::vector<int>{42}, random), 42);
    EXPECT_THROW(ListExtensions::Random(std::vector<int>{}, random), Engine::ArgumentOutOfRangeException);
}

TEST(ListExtensionsClone, ClonesEachElementAndChecksItsType) {
    const std::vector<std::shared_ptr<Shape>> shapes{std::make_shared<Shape>("s"),
                                                     std::make_shared<Circle>("c")};
    const auto clones = ListExtensions::Clone(shapes);
    ASSERT_EQ(clones.size(), 2u);
    // The apostrophe shows that the element's own Clone ran, through the base pointer.
    EXPECT_EQ(clones[1]->Name, "c'");
    EXPECT_NE(clones[0], shapes[0]);

    const std::vector<std::shared_ptr<Liar>> liars{std::make_shared<Liar>("l")};
    // Liar's clone is a plain Shape, which can't be cast back to the element type, so the call
    // fails instead of storing a null pointer.
    EXPECT_THROW(ListExtensions::Clone(liars), Engine::InvalidCastException);
    const std::vector<std::shared_ptr<Shape>> withAbsent{nullptr};
    // A null element isn't passed through as null: there is no object to clone, so the call
    // throws.
    EXPECT_THROW(ListExtensions::Clone(withAbsent), Engine::NullReferenceException);
}

TEST(ListExtensionsLazy, ProducersReadNothingUntilEnumeratedAndStartAnew) {
    auto log = std::make_shared<Log>();
    const auto letters = Probe<char>("p", {'a', 'b', 'c', 'd', 'e'}, log);
    const auto everySecond = ListExtensions::EveryNthElement(letters, 2);
    const auto padded = ListExtensions::EnsureMinLength(letters, 7);
    EXPECT_TRUE(log->empty());
    // Positions 0, 2 and 4 are taken, so the first element is always included.
    EXPECT_EQ(everySecond.ToVector(), (std::vector<char>{'a', 'c', 'e'}));
    EXPECT_EQ(everySecond.ToVector(), (std::vector<char>{'a', 'c', 'e'}));
    EXPECT_EQ(CountOf(*log, "open p"), 2);
    // Five letters padded to seven gain two default characters at the end.
    EXPECT_EQ(padded.ToVector(), (std::vector<char>{'a', 'b', 'c', 'd', 'e', '\0', '\0'}));

    struct Case {
        int n;
        std::vector<char> expected;
    };
    // -2 behaves like 2, 0 yields just the first element, and 1 yields everything.
    for (const auto& c : std::vector<Case>{{-2, {'a', 'c', 'e'}}, {0, {'a'}}, {1, {'a', 'b', 'c', 'd', 'e'}}})
        EXPECT_EQ(ListExtensions::EveryNthElement(letters, c.n).ToVector(), c.expected) << c.n;

    // A minimum below the actual length changes nothing; the sequence isn't cut.
    EXPECT_EQ(ListExtensions::EnsureMinLength(std::vector<int>{1, 2, 3}, 2).ToVector(),
              (std::vector<int>{1, 2, 3}));

    auto enumerator = ListExtensions::EveryNthElement(letters, 1).GetEnumerator();
    // The input is opened only by the first advance, so without this there would be nothing for
    // Dispose to release.
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_THROW(enumerator.Reset(), Engine::NotSupportedException);
    // Counted just before Dispose, because the earlier enumerations have already logged releases
    // for p.
    const auto releases = CountOf(*log, "release p");
    enumerator.Dispose();
    EXPECT_EQ(CountOf(*log, "release p"), releases + 1);  // early end releases the input
}

TEST(ListExtensionsLazy, NullIndicesAndTypes) {
    const std::vector<std::shared_ptr<Shape>> shapes{std::make_shared<Shape>(), nullptr,
                                                     std::make_shared<Circle>(), nullptr};
    EXPECT_EQ(ListExtensions::NullIndices(shapes).ToVector(), (std::vector<int>{1, 3}));
    // A plain int can't be null, so the 0 in the list isn't reported.
    EXPECT_TRUE(ListExtensions::NullIndices(std::vector<int>{0, 1}).ToVector().empty());
    EXPECT_EQ(ListExtensions::NullIndices(std::vector<std::optional<int>>{1, std::nullopt}).ToVector(),
              (std::vector<int>{1}));

    const std::vector<std::shared_ptr<Shape>> present{std::make_shared<Shape>(), std::make_shared<Circle>()};
    EXPECT_EQ(ListExtensions::Types(present).ToVector(),
              (std::vector<std::type_index>{typeid(Shape), typeid(Circle)}));  // the run-time types
    const auto types = ListExtensions::Types(shapes);  // absent element: fails when reached
    // The absent element is at position 1, so the failure comes during the enumeration, after the
    // first type has been produced.
    EXPECT_THROW(types.ToVector(), Engine::NullReferenceException);
    // A null source, by contrast, is refused at the call, before anything is enumerated.
    EXPECT_THROW(ListExtensions::Types(Sequence<int>::Null()), Engine::ArgumentNullException);
}

}  // namespace
}  // namespace ListExtensionsTest

/*
 * Checks two sets of dictionary helpers: one copies, merges and renders maps as text, the other
 * returns a stored value or creates it on a miss. Many expectations cover entry order as well as
 * content. The asynchronous create path is driven by a small coroutine task whose shared state the
 * test completes by hand. Finishing that state resumes the waiting coroutine inside the same call,
 * so results can be read straight afterwards.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Extension/DictionaryExtension.hpp"
#include "core/Scripts/Utilities/Extension/DictionaryExtensions.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedMap.hpp"

namespace DictionaryExtensionTest {
namespace {

namespace DictionaryExtension = ::Utilities::Extension::DictionaryExtension;
namespace DictionaryExtensions = Tarnwell::Scripts::Utilities::Extension::DictionaryExtensions;
using Tarnwell::Scripts::Utilities::Collections::BoxedValue;
using Map = Engine::OrderedMap<std::string, int>;

// Flattens a map into pairs so that a comparison covers order as well as content.
template <typename M>
std::vector<std::pair<std::string, int>> Entries(const M& map) {
    return {map.begin(), map.end()};
}

TEST(DictionaryExtension, CopyIsANewShallowDictionary) {
    // The cast picks the pointer form; a null source gives an empty map, not an error.
    EXPECT_EQ(DictionaryExtension::Copy(static_cast<const Map*>(nullptr)).Count(), 0u);

    Engine::OrderedMap<std::string, std::shared_ptr<int>> source{{"a", std::make_shared<int>(1)}};
    auto copy = DictionaryExtension::Copy(source);
    copy.Add("b", nullptr);
    EXPECT_EQ(source.Count(), 1u);
    EXPECT_EQ(copy.At("a"), source.At("a"));  // the same value object

    // std::map sorts its keys, so the copy receives 1 and then 2 although 2 is listed first.
    const std::map<int, std::string> standard{{2, "x"}, {1, "y"}};
    EXPECT_EQ(DictionaryExtension::Copy(standard).Keys(), (std::vector<int>{1, 2}));  // the source's order
}

TEST(DictionaryExtension, MergeKeepsTheFirstInputsValueAndItsOrder) {
    const Map source{{"a", 1}, {"b", 2}};
    const Map second{{"b", 20}, {"c", 30}};
    const Map fourth{{"c", 300}, {"d", 400}};
    // b is in source and second, so 2 wins over 20; c is first met in second, so 30 wins over 300;
    // d is new and goes last. The null input is skipped.
    const auto merged = DictionaryExtension::Merge(source, {&second, nullptr, &fourth});
    EXPECT_EQ(Entries(merged),
              (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"c", 30}, {"d", 400}}));
    EXPECT_EQ(Entries(source), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));  // unchanged

    EXPECT_EQ(
        Entries(DictionaryExtension::Merge(&source, static_cast<const std::vector<const Map*>*>(nullptr))),
        Entries(source));
    EXPECT_EQ(Entries(DictionaryExtension::Merge(static_cast<const Map*>(nullptr), {&second})),
              Entries(second));
}

TEST(DictionaryExtension, TextFormsOfKeysAndValues) {
    const Engine::OrderedMap<int, std::shared_ptr<std::string>> withAbsent{{1, nullptr}};
    const auto texts = DictionaryExtension::ToStringVals(withAbsent);
    ASSERT_EQ(texts.Count(), 1u);
    EXPECT_EQ(texts.EntryAt(0).first, "1");
    // An absent value stays absent as an empty optional; it isn't turned into an empty string.
    EXPECT_FALSE(texts.At("1").has_value());

    const auto generic = DictionaryExtension::ToGeneric(Engine::OrderedMap<int, int>{{1, 5}});
    ASSERT_NE(generic.At("1").TryGet<int>(), nullptr);
    EXPECT_EQ(*generic.At("1").TryGet<int>(), 5);  // a number stays a number
    auto shared = std::make_shared<std::string>("obj");
    const auto objects = DictionaryExtension::ToGeneric(
        Engine::OrderedMap<std::string, std::shared_ptr<std::string>>{{"k", shared}});
    EXPECT_EQ(*objects.At("k").TryGet<std::shared_ptr<std::string>>(), shared);  // the same object

    // Two distinct keys with the same text form: the duplicate-key error, no partial result.
    const Engine::OrderedMap<std::shared_ptr<std::string>, int> sameText{
        {std::make_shared<std::string>("a"), 1}, {std::make_shared<std::string>("a"), 2}};
    // The map tells these keys apart by pointer and so holds both, but both become "a" in the
    // text-keyed result, where the second one collides.
    EXPECT_THROW(DictionaryExtension::ToGeneric(sameText), Engine::DuplicateKeyException);
    EXPECT_THROW(DictionaryExtension::ToStringVals(sameText), Engine::DuplicateKeyException);

    const Engine::OrderedMap<std::string, BoxedValue> boxes{
        {"n", 5}, {"t", std::string("text")}, {"none", BoxedValue()}};
    // The boxed 5 comes back as text. A missing key and a box without a value both give nullopt,
    // so a caller can't tell those two apart.
    EXPECT_EQ(DictionaryExtension::TryGetString(boxes, "n"), std::optional<std::string>("5"));
    EXPECT_EQ(DictionaryExtension::TryGetString(boxes, "t"), std::optional<std::string>("text"));
    EXPECT_EQ(DictionaryExtension::TryGetString(boxes, "missing"), std::nullopt);
    EXPECT_EQ(DictionaryExtension::TryGetString(boxes, "none"), std::nullopt);
}

TEST(DictionaryExtension, DebugStringJoinsEntriesWithoutBlanks) {
    EXPECT_EQ(DictionaryExtension::ToDebugString(Map{}), "{}");
    EXPECT_EQ(DictionaryExtension::ToDebugString(Map{{"a", 1}, {"b", 2}}), "{a=1,b=2}");
    const Engine::OrderedMap<std::string, std::shared_ptr<int>> absent{{"a", std::make_shared<int>(1)},
                                                                       {"b", nullptr}};
    EXPECT_EQ(DictionaryExtension::ToDebugString(absent), "{a=1,b=}");
}

TEST(DictionaryExtensions, GetOrAddCreatesOnceAndReturnsTheStoredObject) {
    Engine::OrderedMap<std::string, std::shared_ptr<int>> dictionary;
    int calls = 0;
    const auto make = [&] {
        ++calls;
        return std::make_shared<int>(7);
    };
    const auto first = DictionaryExtensions::GetOrAdd(dictionary, std::string("k"), make);
    const auto second = DictionaryExtensions::GetOrAdd(dictionary, std::string("k"), make);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(dictionary.At("k"), first);
    *first = 8;  // changing the returned entry changes the stored one
    EXPECT_EQ(*dictionary.At("k"), 8);

    EXPECT_THROW(
        DictionaryExtensions::GetOrAdd(dictionary, std::string("e"),
                                       [&]() -> std::shared_ptr<int> { throw Engine::IOException(); }),
        Engine::IOException);
    EXPECT_FALSE(dictionary.ContainsKey("e"));  // a failing factory adds nothing

    Engine::OrderedMap<std::shared_ptr<int>, int> byObject;
    EXPECT_THROW(DictionaryExtensions::GetOrAdd(byObject, std::shared_ptr<int>(), [] { return 1; }),
                 Engine::ArgumentNullException);

    std::map<std::string, int> standard;
    // The key is missing at the lookup, the factory then stores 1 under it, and the add of 2 finds
    // it taken. The add throws instead of overwriting, so 1 remains.
    EXPECT_THROW(DictionaryExtensions::GetOrAdd(standard, std::string("k"),
                                                [&] {
                                                    standard["k"] = 1;  // the factory adds the key itself
                                                    return 2;
                                                }),
                 Engine::DuplicateKeyException);
    EXPECT_EQ(standard.at("k"), 1);
}

// A small eager task, enough to drive the asynchronous GetOrAdd.
template <typename T>
struct TestTask {
    // Held by shared_ptr because the coroutine frame is gone once the body ends, while the result
    // is still to be read. It also lets the test finish a task that has no coroutine behind it.
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::coroutine_handle<> waiter;
        void Finish() {
            // The handle is cleared before the resume, so a second Finish can't resume the same
            // coroutine again. Without a waiter this does nothing.
            if (waiter) std::exchange(waiter, {}).resume();
        }
    };
    struct promise_type {
        std::shared_ptr<State> state = std::make_shared<State>();
        TestTask get_return_object() { return TestTask{state}; }
        // The body runs inside the call up to its first real suspension, which is why a task for a
        // key already present is done on return.
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_value(T value) {
            // The value must be in place before Finish, because the resumed waiter reads it at
            // once in await_resume.
            state->value = std::move(value);
            state->Finish();
        }
        void unhandled_exception() {
            state->error = std::current_exception();
            state->Finish();
        }
    };
    std::shared_ptr<State> state;

    bool IsDone() const { return state->value.has_value() || state->error; }
    bool await_ready() const { return IsDone(); }
    // Holds a single waiter: a second await on the same unfinished state would replace the first
    // handle.
    void await_suspend(std::coroutine_handle<> waiter) { state->waiter = waiter; }
    T await_resume() {
        if (state->error) std::rethrow_exception(state->error);
        return *state->value;
    }
};

TEST(DictionaryExtensions, AsyncGetOrAddAddsOnlyWhenTheFactoryCompletes) {
    Engine::OrderedMap<std::string, int> dictionary{{"here", 1}};
    int calls = 0;
    auto pending = std::make_shared<TestTask<int>::State>();
    // Captures pending by reference, so later calls get the fresh state assigned further down.
    const auto factory = [&] {
        ++calls;
        return TestTask<int>{pending};
    };

    auto present = DictionaryExtensions::GetOrAdd(dictionary, std::string("here"), factory);
    ASSERT_TRUE(present.IsDone());  // completes inside the call
    EXPECT_EQ(present.await_resume(), 1);
    EXPECT_EQ(calls, 0);

    auto missing = DictionaryExtensions::GetOrAdd(dictionary, std::string("new"), factory);
    EXPECT_FALSE(missing.IsDone());
    EXPECT_FALSE(dictionary.ContainsKey("new"));
    // Plays the factory's completion: the value is stored first, then Finish resumes GetOrAdd,
    // which adds the key before the call returns.
    pending->value = 5;
    pending->Finish();
    ASSERT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.await_resume(), 5);
    EXPECT_EQ(dictionary.At("new"), 5);

    // Someone else adds the key while the factory is pending: the task faults.
    pending = std::make_shared<TestTask<int>::State>();
    // The lookup misses and the call suspends; the key is added only afterwards. On resume the add
    // of 6 collides with 9, and the task keeps the exception until await_resume rethrows it.
    auto raced = DictionaryExtensions::GetOrAdd(dictionary, std::string("race"), factory);
    dictionary.Add("race", 9);
    pending->value = 6;
    pending->Finish();
    EXPECT_THROW(raced.await_resume(), Engine::DuplicateKeyException);
    EXPECT_EQ(dictionary.At("race"), 9);
}

}  // namespace
}  // namespace DictionaryExtensionTest

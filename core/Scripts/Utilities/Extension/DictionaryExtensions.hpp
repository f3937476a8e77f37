#pragma once
// Get-or-add on a dictionary, with a plain or an asynchronous factory.
#include <concepts>
#include <type_traits>
#include <utility>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Elements.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::DictionaryExtensions {

namespace detail {

template <typename X>
concept Awaitable = requires(X& x) {
    x.await_ready();
}
|| requires(X& x) {
    x.operator co_await();
}
|| requires(X& x) {
    operator co_await(x);
};

template <typename M, typename K>
using MappedOf =
    std::remove_cvref_t<decltype(*Collections::FindValue(std::declval<M&>(), std::declval<const K&>()))>;

template <typename K>
void RequireKey(const K& key) {
    if (Collections::IsAbsent(key)) throw Collections::NullArgument("key");
}

}  // namespace detail

// The value stored under key; a missing key is first added with valueFunc's value
// (valueFunc is never called for a present key). Shared values come back as the
// stored object itself. An absent key is a null-argument error.
template <typename M, typename K, typename F>
requires std::convertible_to<std::invoke_result_t<F&>, detail::MappedOf<M, K>> detail::MappedOf<M, K>
GetOrAdd(M& dictionary, const K& key, F valueFunc) {
    detail::RequireKey(key);
    if (!Collections::ContainsKey(dictionary, key))
        Collections::AddEntry(dictionary, key, Collections::Call(valueFunc));
    return *Collections::FindValue(dictionary, key);
}

// The asynchronous form: valueFunc returns a task of the value, and the returned
// task (of the same kind) completes with the stored value. A present key completes
// at once, inside the call when the task type starts eagerly; a missing key is added
// only when the factory's task has completed. If other code adds the key meanwhile,
// the add fails and the returned task faults with the duplicate-key error. The
// dictionary must outlive the returned task.
template <typename M, typename K, typename F>
requires(!std::convertible_to<std::invoke_result_t<F&>, detail::MappedOf<M, K>> &&
         detail::Awaitable<std::invoke_result_t<F&>>) std::invoke_result_t<F&> GetOrAdd(M& dictionary, K key,
                                                                                        F valueFunc) {
    detail::RequireKey(key);
    if (!Collections::ContainsKey(dictionary, key)) {
        auto value = co_await Collections::Call(valueFunc);
        Collections::AddEntry(dictionary, key, std::move(value));
    }
    co_return *Collections::FindValue(dictionary, key);
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::DictionaryExtensions

#pragma once
// Walking enum values without those that the enum's EnumEnumerableExcludeAttribute
// names. The attribute is looked up once, at the call; an enum without one (or
// without a declared table) excludes nothing.
#include <type_traits>
#include <utility>

#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "core/Scripts/Utilities/Utils/EnumEnumerableExcludeAttribute.hpp"
#include "engine/Core/EnumInfo.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::EnumEnumerableExtensions {

namespace detail {

template <typename TEnum>
Utils::EnumEnumerableExcludeAttribute ExclusionsOf() {
    if constexpr (Engine::DeclaredEnum<TEnum>) {
        if (const auto* attribute =
                Engine::EnumInfo<TEnum>::template GetAttribute<Utils::EnumEnumerableExcludeAttribute>())
            return *attribute;
    }
    return {};
}

template <typename TEnum>
Collections::Generator<TEnum> Kept(Collections::Sequence<TEnum> input,
                                   Utils::EnumEnumerableExcludeAttribute exclusions) {
    for (const TEnum& value : input)
        if (!exclusions.IsExcluded(value)) co_yield value;
}

}  // namespace detail

// Lazily, the values of enums in their order, without the excluded ones. selector
// is accepted for the call's shape and never called.
template <typename R, typename F>
Collections::Sequence<Collections::ArgumentElement<R>> WithoutExclusions(R&& enums, F selector) {
    using TEnum = Collections::ArgumentElement<R>;
    static_assert(std::is_enum_v<TEnum>, "WithoutExclusions walks enum values");
    (void)selector;
    return Collections::Sequence<TEnum>::Lazy(
        [input = Collections::AsSequence(std::forward<R>(enums)),
         exclusions = detail::ExclusionsOf<TEnum>()] { return detail::Kept<TEnum>(input, exclusions); });
}

// Calls executionPerItem with each value of enums that is not excluded, in input
// order, before returning.
template <typename R, typename F>
void ForEachWithoutExclusions(R&& enums, F executionPerItem) {
    using TEnum = Collections::ArgumentElement<R>;
    static_assert(std::is_enum_v<TEnum>, "ForEachWithoutExclusions walks enum values");
    const auto exclusions = detail::ExclusionsOf<TEnum>();
    Collections::Walk(std::forward<R>(enums), [&](const TEnum& value) {
        if (!exclusions.IsExcluded(value)) Collections::Call(executionPerItem, value);
    });
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::EnumEnumerableExtensions

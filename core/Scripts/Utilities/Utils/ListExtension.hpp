#pragma once
// Shuffling a sequence by random text keys.
#include <string>
#include <utility>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "core/Scripts/Utilities/Extension/ListExtension.hpp"
#include "engine/Core/Guid.hpp"

namespace Tarnwell::Scripts::Utilities::Utils::ListExtension {

// The elements of items in a random order: a new random GUID per element, per
// enumeration, compared by its "D" text.
template <typename R>
Collections::Sequence<Collections::ArgumentElement<R>> Shuffle(R&& items) {
    using T = Collections::ArgumentElement<R>;
    if (Collections::IsAbsentSequence(items)) throw Collections::NullArgument("source");
    return Collections::Sequence<T>::Lazy([input = Collections::AsSequence(std::forward<R>(items))] {
        return Extension::ListExtension::detail::ShuffledBy<T, std::string>(
            input, [] { return Engine::Guid::NewGuid().ToString(); });
    });
}

}  // namespace Tarnwell::Scripts::Utilities::Utils::ListExtension

#pragma once
// Pushing many elements onto a stack.
#include <utility>

#include "core/Scripts/Utilities/Collections/Sequence.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::StackExtensions {

// Pushes every element in input order (a sequence, list or array alike): the
// input's last element ends on top. Elements pushed before an error stay pushed.
template <typename S, typename R>
void PushRange(S& source, R&& enumerable) {
    Collections::Walk(std::forward<R>(enumerable), [&](const auto& element) { source.push(element); });
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::StackExtensions

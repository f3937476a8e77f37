#pragma once
// A source of values that can be followed with a callback.
#include <functional>

#include "engine/Rx/Disposable.hpp"

namespace Engine::Rx {

template <class T>
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual DisposablePtr Subscribe(std::function<void(const T&)> onNext) = 0;
};

}  // namespace Engine::Rx

#pragma once
// An observable value. A subscriber receives the current value at once, inside
// Subscribe, then every change; setting a value equal to the current one
// notifies nobody. Where several owners share one, hold it as a
// std::shared_ptr<ReactiveProperty<T>>.
#include <functional>
#include <memory>
#include <utility>

#include "engine/Rx/Disposable.hpp"
#include "engine/Rx/Observable.hpp"
#include "engine/Rx/Subject.hpp"

namespace Engine::Rx {

template <class T>
class ReactiveProperty : public IObservable<T> {
public:
    ReactiveProperty() : value_() {}
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const noexcept { return value_; }

    void SetValue(T value) {
        if (value_ == value) return;
        value_ = std::move(value);
        Notify();
    }
    // Notifies even when the value did not change.
    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        Notify();
    }

    DisposablePtr Subscribe(std::function<void(const T&)> onNext) override {
        if (!onNext) return Disposable::Empty();
        // The current value first, inside the call.
        const T current = value_;
        onNext(current);
        return changed_.Subscribe(std::move(onNext));
    }

    bool HasSubscribers() const noexcept { return changed_.HasHandlers(); }

private:
    void Notify() {
        // A copy: a subscriber may set the value again while others are told.
        const T current = value_;
        changed_.Dispatch(current);
    }

    T value_;
    Subject<const T&> changed_;
};

template <class T>
std::shared_ptr<ReactiveProperty<T>> MakeReactiveProperty(T initial) {
    return std::make_shared<ReactiveProperty<T>>(std::move(initial));
}

}  // namespace Engine::Rx

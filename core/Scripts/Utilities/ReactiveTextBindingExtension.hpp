#pragma once
// Binds observable values to text components: every value the observable
// produces becomes the component's text. The component is any text component
// with SetText(std::string); it is held by a weak handle, so a destroyed one
// is simply no longer written. Disposing the returned subscription ends the
// binding.
#include <string>

#include "core/Scripts/Utilities/Collections/TextForm.hpp"
#include "engine/Rx/Observable.hpp"
#include "engine/Scene/Ref.hpp"

namespace Tarnwell::Scripts::Utilities::ReactiveTextBindingExtension {

template <class TText>
Engine::Rx::DisposablePtr SubscribeToText(Engine::Rx::IObservable<std::string>& source, TText& text) {
    Engine::Ref<TText> target(&text);
    return source.Subscribe([target](const std::string& value) {
        if (target) target->SetText(value);
    });
}

// The same with the text form of each value.
template <class T, class TText>
Engine::Rx::DisposablePtr SubscribeToText(Engine::Rx::IObservable<T>& source, TText& text) {
    Engine::Ref<TText> target(&text);
    return source.Subscribe([target](const T& value) {
        if (target) target->SetText(Collections::ToText(value));
    });
}

}  // namespace Tarnwell::Scripts::Utilities::ReactiveTextBindingExtension

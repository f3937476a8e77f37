/*
 * Supplies the compiled half of the value tweens: a shared refusal that logs and returns an empty
 * handle, and an alpha tween built on the float one.
 */
#include "engine/Tween/ValueTween.hpp"

#include <string>

namespace Engine::Tween {

namespace Detail {

TweenHandle Refuse(const char* factory, const char* what) {
    Console::LogError(std::string(factory) + ": the " + what + " is missing; no tween was made.", "Tween");
    return {};
}

}  // namespace Detail

TweenHandle ToAlpha(Getter<Color> getter, Setter<Color> setter, float to, float duration) {
    // Checked before wrapping, because the lambdas below are never empty and To could not notice
    // the missing callable.
    if (!getter || !setter) return Detail::Refuse("ToAlpha", "getter or setter");
    Getter<float> getAlpha = [getter] { return getter().A; };
    Setter<float> setAlpha = [getter, setter](float alpha) { setter(getter().WithAlpha(alpha)); };
    return To<float>(std::move(getAlpha), std::move(setAlpha), to, duration);
}

}  // namespace Engine::Tween

#pragma once
// Value tweens: any float, int, Vector2, Vector3 or Color reached through a
// getter and a setter. The getter is read once, when the tween starts (after
// its delay); the setter receives every new value.
//
//     // Free-standing: nothing protects what the lambdas capture.
//     Tween::To<int>([&] { return shown; }, [&](int v) { text.SetNumber(v); }, 500, 1.5f);
//
//     // Bound to an object: getter and setter are called with the object and
//     // never after it has been destroyed (the tween is then killed).
//     Tween::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.3f);
//     Tween::ToAlpha(image, &Image::Color, &Image::SetColor, 1.0f, 0.5f);   // alpha only
//
// The target-bound forms take member function pointers or callables taking
// the object (`[](Slider& s) { return s.Value(); }`). Int values are rounded
// to the nearest integer (halves to even) at every step. With snapping,
// float and vector values are rounded to whole numbers.
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/Math/Color.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/Object.hpp"
#include "engine/Tween/TweenCore.hpp"
#include "engine/Tween/TweenHandle.hpp"

namespace Engine::Tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

namespace Detail {

// Interpolation at progress p (beyond 0 to 1 while an ease overshoots or for
// incremental loops); the ends are exact.
inline float Mix(float a, float b, float p) {
    if (p == 0.0f) return a;
    if (p == 1.0f) return b;
    return a + (b - a) * p;
}
inline int Mix(int a, int b, float p) {
    if (p == 0.0f) return a;
    if (p == 1.0f) return b;
    const double value = a + (static_cast<double>(b) - a) * p;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(
        std::nearbyint(std::isfinite(value) ? std::fmin(std::fmax(value, low), high) : a));
}
inline Vector2 Mix(Vector2 a, Vector2 b, float p) {
    return {Mix(a.X, b.X, p), Mix(a.Y, b.Y, p)};
}
inline Vector3 Mix(Vector3 a, Vector3 b, float p) {
    return {Mix(a.X, b.X, p), Mix(a.Y, b.Y, p), Mix(a.Z, b.Z, p)};
}
inline Color Mix(Color a, Color b, float p) {
    return {Mix(a.R, b.R, p), Mix(a.G, b.G, p), Mix(a.B, b.B, p), Mix(a.A, b.A, p)};
}

inline float Snap(float v) {
    return std::round(v);
}
inline int Snap(int v) {
    return v;
}
inline Vector2 Snap(Vector2 v) {
    return {Snap(v.X), Snap(v.Y)};
}
inline Vector3 Snap(Vector3 v) {
    return {Snap(v.X), Snap(v.Y), Snap(v.Z)};
}
inline Color Snap(Color c) {
    return c;
}

inline float Distance(float a, float b) {
    return std::fabs(b - a);
}
inline float Distance(int a, int b) {
    return static_cast<float>(std::fabs(static_cast<double>(b) - a));
}
inline float Distance(Vector2 a, Vector2 b) {
    return Vector2::Distance(a, b);
}
inline float Distance(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}
inline float Distance(Color a, Color b) {
    const float r = b.R - a.R, g = b.G - a.G, bl = b.B - a.B, al = b.A - a.A;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

template <class T>
concept Tweenable = requires(T a, T b, float p) {
    { Detail::Mix(a, b, p) } -> std::same_as<T>;
    { Detail::Snap(a) } -> std::same_as<T>;
    { Detail::Distance(a, b) } -> std::same_as<float>;
};

template <Tweenable T>
class ValueTweener final : public TweenCore {
public:
    ValueTweener(Getter<T> getter, Setter<T> setter, T to, float duration, bool snapping)
        : TweenCore(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          to_(to),
          snapping_(snapping) {}

    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
        TweenCore::Release();
    }

protected:
    void Startup() override { from_ = getter_(); }
    void Render(std::int64_t loop, double loopTime) override {
        T value = Mix(from_, to_, Progress(loop, loopTime));
        if (snapping_) value = Snap(value);
        setter_(value);
    }
    float SpeedDistance() const override { return Distance(from_, to_); }

private:
    Getter<T> getter_;
    Setter<T> setter_;
    T from_{};
    T to_;
    bool snapping_;
};

// Logs that a factory was given nothing to animate; the handle is absent.
TweenHandle Refuse(const char* factory, const char* what);

}  // namespace Detail

// Tweens the value reached through getter and setter to `to` in duration
// seconds. T is float, int, Vector2, Vector3 or Color; pass it explicitly
// when `to` would deduce another type (`To<float>(..., 1, ...)`).
template <Detail::Tweenable T>
TweenHandle To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T to,
               float duration, bool snapping = false) {
    if (!getter || !setter) return Detail::Refuse("To", "getter or setter");
    return Detail::Launch(std::make_shared<Detail::ValueTweener<T>>(std::move(getter), std::move(setter), to,
                                                                    duration, snapping));
}

// The same, bound to target: getter(target) and setter(target, value).
template <class Obj, class Get, class Set, Detail::Tweenable T>
requires std::is_base_of_v<Object, Obj> && std::is_invocable_v<const Get&, Obj&> &&
    std::is_convertible_v<std::invoke_result_t<const Get&, Obj&>, T> &&
    std::is_invocable_v<const Set&, Obj&, T>
        TweenHandle To(Obj* target, Get getter, Set setter, T to, float duration, bool snapping = false) {
    if (!target) return Detail::Refuse("To", "target");
    Getter<T> get = [target, getter] { return static_cast<T>(std::invoke(getter, *target)); };
    Setter<T> set = [target, setter](T value) { std::invoke(setter, *target, value); };
    return To<T>(std::move(get), std::move(set), to, duration, snapping).SetTarget(target);
}

// Tweens only the alpha of a colour reached through getter and setter; the
// other channels are read back at every step, so they may change meanwhile.
TweenHandle ToAlpha(Getter<Color> getter, Setter<Color> setter, float to, float duration);

// The same, bound to target (fades of images, texts and other graphics).
template <class Obj, class Get, class Set>
requires std::is_base_of_v<Object, Obj> && std::is_invocable_v<const Get&, Obj&> &&
    std::is_convertible_v<std::invoke_result_t<const Get&, Obj&>, Color> &&
    std::is_invocable_v<const Set&, Obj&, Color>
        TweenHandle ToAlpha(Obj* target, Get getter, Set setter, float to, float duration) {
    if (!target) return Detail::Refuse("ToAlpha", "target");
    Getter<Color> get = [target, getter] { return static_cast<Color>(std::invoke(getter, *target)); };
    Setter<Color> set = [target, setter](Color value) { std::invoke(setter, *target, value); };
    return ToAlpha(std::move(get), std::move(set), to, duration).SetTarget(target);
}

}  // namespace Engine::Tween

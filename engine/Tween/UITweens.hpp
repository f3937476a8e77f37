#pragma once
// Tweens of the UI controls: fades of canvas groups and graphics (images,
// texts), an image's fill amount and a slider's value. Each is bound to its
// control, so destroying the control kills the tween without completing it.
#include "engine/Tween/ValueTween.hpp"
#include "engine/UI/CanvasGroup.hpp"
#include "engine/UI/Graphic.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Slider.hpp"

namespace Engine::Tween {

inline TweenHandle DOFade(UI::CanvasGroup* group, float alpha, float duration) {
    return To(group, &UI::CanvasGroup::Alpha, &UI::CanvasGroup::SetAlpha, alpha, duration);
}

// The graphic's colour alpha only; red, green and blue stay as they are.
inline TweenHandle DOFade(UI::Graphic* graphic, float alpha, float duration) {
    return ToAlpha(graphic, &UI::Graphic::GetColor, &UI::Graphic::SetColor, alpha, duration);
}

inline TweenHandle DOColor(UI::Graphic* graphic, Color color, float duration) {
    return To(graphic, &UI::Graphic::GetColor, &UI::Graphic::SetColor, color, duration);
}

inline TweenHandle DOFillAmount(UI::Image* image, float amount, float duration) {
    return To(image, &UI::Image::FillAmount, &UI::Image::SetFillAmount, amount, duration);
}

inline TweenHandle DOValue(UI::Slider* slider, float value, float duration) {
    return To(slider, &UI::Slider::Value, &UI::Slider::SetValue, value, duration);
}

}  // namespace Engine::Tween

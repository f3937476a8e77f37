#pragma once
// Easing curves: how a tween's progress (0 to 1 in time) maps to its value's
// progress. Every curve starts at 0 and ends at 1; the back and elastic curves
// overshoot in between. Tweens use out-quad unless told otherwise; sequences
// run their own time linearly.
#include <cstdint>
#include <functional>

namespace Engine::Tween {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that names none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// A custom curve: normalised time (0 to 1) to progress. It should give 0 at 0
// and 1 at 1 so that the tween starts and ends where it says.
using EaseFunction = std::function<float(float)>;

// The curve at normalised time t; t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

}  // namespace Engine::Tween

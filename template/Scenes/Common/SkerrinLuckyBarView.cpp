/*
 * Runs one endless back-and-forth tween whose setter moves the slider, recomputes the amount
 * through CoinAt and writes it to the text. Coin() therefore changes only when the tween steps,
 * and Pause freezes pointer, text and amount together.
 */
#include "template/Scenes/Common/SkerrinLuckyBarView.hpp"

#include <cmath>
#include <utility>

#include "engine/Text/CompositeFormat.hpp"
#include "engine/Tween/ValueTween.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

SkerrinLuckyBarView::SkerrinLuckyBarView(const SkerrinLuckyBarView& other)
    : Component(other),
      pointer(other.pointer),
      txtCoin(other.txtCoin),
      duration(other.duration),
      sliderRange(other.sliderRange) {}

// With range 0 to 1, coins 100 to 500 and interval 50, v = 0.2 lies 0.6 of the way out: 500 - 400
// * 0.6 = 260, and 260 / 50 = 5.2 rounds to 5, giving 250.
float SkerrinLuckyBarView::CoinAt(float v, Engine::Vector2 range, float minCoin, float maxCoin,
                                  float coinUpdateInterval) {
    const float mid = (range.X + range.Y) / 2.0f;
    const float halfRange = (range.Y - range.X) / 2.0f;
    // A range of no width has only its middle.
    const float offCentre = halfRange == 0.0f ? 0.0f : std::fabs(v - mid) / std::fabs(halfRange);
    const float amount = maxCoin - (maxCoin - minCoin) * offCentre;
    // Halves go to the even neighbour, as the amounts have always rounded.
    if (coinUpdateInterval <= 0.0f) return std::nearbyint(amount);
    return std::nearbyint(amount / coinUpdateInterval) * coinUpdateInterval;
}

void SkerrinLuckyBarView::BindData(float minCoin, float maxCoin, float coinUpdateInterval,
                                   Engine::Tween::Ease ease) {
    // A second binding replaces the sweep instead of running two over one pointer.
    std::exchange(sliderTweener_, {}).Kill(false);
    // The sweep keeps its own copy, so a later change of sliderRange counts only from the next
    // BindData.
    const Engine::Vector2 range = sliderRange;
    // Only supplies the start value; the setter never writes it back.
    float shown = range.X;
    sliderTweener_ =
        Engine::Tween::To<float>([shown] { return shown; },
                                 [this, range, minCoin, maxCoin, coinUpdateInterval](float v) {
                                     if (pointer) pointer->SetValue(v);
                                     coin_ = CoinAt(v, range, minCoin, maxCoin, coinUpdateInterval);
                                     if (txtCoin)
                                         txtCoin->SetText(Engine::CompositeFormat::Format("+{0:N0}", coin_));
                                 },
                                 range.Y, duration)
            .SetEase(ease)
            .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
            .SetTarget(this);
}

void SkerrinLuckyBarView::Pause() { sliderTweener_.Pause(); }
void SkerrinLuckyBarView::Resume() { sliderTweener_.Play(); }
// Leaves coin_ as it was, so the last amount can still be read afterwards.
void SkerrinLuckyBarView::Dispose() { std::exchange(sliderTweener_, {}).Kill(false); }

}  // namespace Velmora::Skerrin::Skerrin::Scenes

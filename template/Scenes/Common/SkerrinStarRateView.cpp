/*
 * Works in two passes over a pair of parallel lists: the first puts all stars in the unlit look,
 * the second waits timeDelay before each index and swaps its lit and unlit objects as the rate
 * demands.
 */
#include "template/Scenes/Common/SkerrinStarRateView.hpp"

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Tween/TransformTweens.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

namespace {

void SetShown(Engine::Ref<Engine::GameObject>& star, bool shown) {
    if (star) star->SetActive(shown);
}

}  // namespace

Engine::Async::Task<> SkerrinStarRateView::SetStarRate(int rate) {
    for (auto& star : StarOnList) {
        if (!star) continue;
        star->SetActive(false);
        star->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    for (auto& star : StarOffList) SetShown(star, true);

    // The view may go while the stars come in: its own reference ends the reveal.
    Engine::Ref<SkerrinStarRateView> self(this);
    for (std::size_t i = 0; i < StarOnList.size(); ++i) {
        co_await Engine::Async::Delay(timeDelay);
        if (!self) co_return;
        // Rate 2 lights indices 0 and 1. The cast keeps the comparison signed, so a negative rate
        // lights none instead of turning into a huge unsigned number.
        const bool lit = static_cast<int>(i) < rate;
        Engine::Ref<Engine::GameObject>& on = StarOnList[i];
        SetShown(on, lit);
        if (on) {
            Engine::Transform* transform = on->GetTransform();
            // Adding the angle gives a full turn that ends in the starting orientation.
            Engine::Tween::DORotate(transform, {0.0f, 0.0f, -360.0f}, timeAnimStar,
                                    Engine::Tween::RotateMode::WorldAxisAdd)
                .SetEase(Engine::Tween::Ease::OutBack);
            Engine::Tween::DOScale(transform, 1.0f, timeAnimStar).SetEase(Engine::Tween::Ease::OutBack);
        }
        if (i < StarOffList.size()) SetShown(StarOffList[i], !lit);
    }
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes

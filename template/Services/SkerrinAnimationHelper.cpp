/*
 * Swaps three objects by tweening their scale between 0 and 1, without activating or deactivating
 * them. SetActiveFreeObject stops what the previous call left running and starts the Run
 * coroutine, which alternates Shrink and Grow with cancellable waits. The tween list and the token
 * source are shared by successive calls and are reset together, so neither an old tween nor an old
 * wait can disturb the new swap.
 */
#include "template/Services/SkerrinAnimationHelper.hpp"

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Tween/TransformTweens.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

namespace {

void SetScale(const Engine::Ref<Engine::GameObject>& target, float scale) {
    if (target) target->GetTransform()->SetLocalScale({scale, scale, scale});
}

}  // namespace

// Run reaches tweens_ again after its waits, so they have to end before the members are destroyed.
SkerrinAnimationHelper::~SkerrinAnimationHelper() {
    tweens_.KillAll(false);
    cancellationTokenSource_.Dispose();
}

void SkerrinAnimationHelper::Shrink(const Engine::Ref<Engine::GameObject>& target) {
    if (target)
        tweens_.Add(Engine::Tween::DOScale(target->GetTransform(), 0.0f, ScaleDuration)
                       .SetEase(Engine::Tween::Ease::InBack));
}

void SkerrinAnimationHelper::Grow(const Engine::Ref<Engine::GameObject>& target) {
    if (target)
        tweens_.Add(Engine::Tween::DOScale(target->GetTransform(), 1.0f, ScaleDuration)
                       .SetEase(Engine::Tween::Ease::OutBack));
}

void SkerrinAnimationHelper::SetActiveFreeObject(Engine::GameObject* watchAdButton, Engine::GameObject* noThankButton,
                                                 Engine::GameObject* freeObject, bool isActive, bool force) {
    tweens_.KillAll(false);
    cancellationTokenSource_.Dispose();
    cancellationTokenSource_ = Engine::Async::CancellationTokenSource();
    // The raw pointers turn into Refs held by the coroutine, so an object destroyed during a wait
    // tests as empty in Grow and is skipped.
    Run(watchAdButton, noThankButton, freeObject, isActive, force, cancellationTokenSource_.Token()).Forget();
}

Engine::Async::Task<> SkerrinAnimationHelper::Run(Engine::Ref<Engine::GameObject> watchAdButton,
                                                  Engine::Ref<Engine::GameObject> noThankButton,
                                                  Engine::Ref<Engine::GameObject> freeObject, bool isActive, bool force,
                                                  Engine::Async::CancellationToken token) {
    // `this` is used only while the token is live: the helper cancels it on
    // every new call and when it ends.
    if (force) {
        SetScale(watchAdButton, isActive ? 0.0f : 1.0f);
        SetScale(freeObject, isActive ? 1.0f : 0.0f);
        // Zero in both directions: with the free object on offer the button stays hidden,
        // otherwise it grows back after the wait below.
        SetScale(noThankButton, 0.0f);
        if (isActive) co_return;
        co_await Engine::Async::Delay(NoThanksDelay, token);
        Grow(noThankButton);
        co_return;
    }
    if (isActive) {
        Shrink(watchAdButton);
        Shrink(noThankButton);
        // As long as the shrink, so the free object starts to grow just as the buttons reach zero.
        co_await Engine::Async::Delay(ScaleDuration, token);
        Grow(freeObject);
        co_return;
    }
    Shrink(freeObject);
    co_await Engine::Async::Delay(ScaleDuration, token);
    Grow(watchAdButton);
    // Counted from the start of the ad button's growth: that begins at 0.5 s and this button
    // follows at 2.5 s. On the forced path it follows at 2 s.
    co_await Engine::Async::Delay(NoThanksDelay, token);
    Grow(noThankButton);
}

}  // namespace Velmora::Skerrin::Skerrin::Services

#pragma once
// The swap on reward screens between a watch-ad button with its no-thanks
// button and a free-reward object:
//
//     helper.SetActiveFreeObject(watchAd, noThanks, freeReward, true);    // the free reward is on offer
//     helper.SetActiveFreeObject(watchAd, noThanks, freeReward, false);   // back to the ad, no-thanks later
//
// Shrinks are 0.5 s back-in scale tweens, grows 0.5 s back-out ones; the
// no-thanks button comes 2 s after the ad button, so that the ad is seen
// first. A new call kills the previous call's tweens (without completing
// them) and ends its waits, so only the new call's steps run to the end.
// Absent objects are skipped. Main thread only, in scaled game time.
#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Tween/TweenControl.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinAnimationHelper {
public:
    static constexpr float ScaleDuration = 0.5f;
    static constexpr double NoThanksDelay = 2.0;

    SkerrinAnimationHelper() = default;
    ~SkerrinAnimationHelper();
    SkerrinAnimationHelper(const SkerrinAnimationHelper&) = delete;
    SkerrinAnimationHelper& operator=(const SkerrinAnimationHelper&) = delete;

    // Fire and forget. isActive: the free object is on offer (shown, the two
    // buttons hidden); false: the opposite. force sets the scales at once.
    void SetActiveFreeObject(Engine::GameObject* watchAdButton, Engine::GameObject* noThankButton,
                             Engine::GameObject* freeObject, bool isActive, bool force = false);

private:
    Engine::Async::Task<> Run(Engine::Ref<Engine::GameObject> watchAdButton,
                              Engine::Ref<Engine::GameObject> noThankButton, Engine::Ref<Engine::GameObject> freeObject,
                              bool isActive, bool force, Engine::Async::CancellationToken token);
    void Shrink(const Engine::Ref<Engine::GameObject>& target);
    void Grow(const Engine::Ref<Engine::GameObject>& target);

    Engine::Tween::TweenList tweens_;
    Engine::Async::CancellationTokenSource cancellationTokenSource_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services

/*
 * Turns ad and level signals into pausing or resuming all audio. The constructor subscribes
 * through On, which ties each signal type to one fixed effect and keeps the token, and the
 * destructor hands the tokens back. No other state is kept, so the latest signal decides whether
 * audio plays.
 */
#include "template/Services/SkerrinHandleSoundWhenOpenAdsServices.hpp"

#include <utility>

#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "template/Signals/LevelSignals.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

SkerrinHandleSoundWhenOpenAdsServices::SkerrinHandleSoundWhenOpenAdsServices(
    std::shared_ptr<Engine::DI::SignalBus> signalBus, Tarnwell::Scripts::Utilities::IAudioService& audioManager)
    : signalBus_(std::move(signalBus)), audioManager_(audioManager) {
    using namespace ::Core::AdsServices::Signals;
    On<AppOpenFullScreenContentClosedSignal>(Effect::Resume);
    On<AppOpenFullScreenContentOpenedSignal>(Effect::Pause);
    On<RewardedAdDisplayedSignal>(Effect::Pause);
    On<RewardedAdCompletedSignal>(Effect::Resume);
    On<RewardedSkippedSignal>(Effect::Resume);
    // A completed rewarded interstitial has left the screen like every other
    // completed ad: audio comes back.
    On<RewardedInterstitialAdCompletedSignal>(Effect::Resume);
    On<RewardInterstitialAdSkippedSignal>(Effect::Resume);
    On<InterstitialAdDisplayedSignal>(Effect::Pause);
    On<InterstitialAdClosedSignal>(Effect::Resume);
    On<Signals::LevelStartedSignal>(Effect::Resume);
    On<RewardedAdCalledSignal>(Effect::Pause);
    On<InterstitialAdCalledSignal>(Effect::Pause);
}

SkerrinHandleSoundWhenOpenAdsServices::~SkerrinHandleSoundWhenOpenAdsServices() {
    // The handlers capture this, so they must go with the service. The shared pointer keeps the
    // bus alive until then.
    for (const auto& token : subscriptions_) signalBus_->TryUnsubscribe(token);
}

// The body is visible only in this source file, so a further signal type is added by another On
// call in the constructor.
template <class TSignal>
void SkerrinHandleSoundWhenOpenAdsServices::On(Effect effect) {
    subscriptions_.push_back(signalBus_->Subscribe<TSignal>([this, effect] {
        if (effect == Effect::Pause)
            audioManager_.PauseEverything();
        else
            audioManager_.ResumeEverything();
    }));
}

}  // namespace Velmora::Skerrin::Skerrin::Services

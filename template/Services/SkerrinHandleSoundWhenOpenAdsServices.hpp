#pragma once
// Keeps audio quiet while a full-screen ad is on screen: an ad about to show
// or opening pauses all audio, its end (closed, completed, skipped) and the
// start of a level resume it. No count is kept: one resume undoes any number
// of pauses, and a resume with nothing paused is harmless.
//
// | signal                                 | effect |
// |----------------------------------------|--------|
// | AppOpenFullScreenContentClosedSignal   | resume |
// | AppOpenFullScreenContentOpenedSignal   | pause  |
// | RewardedAdDisplayedSignal              | pause  |
// | RewardedAdCompletedSignal              | resume |
// | RewardedSkippedSignal                  | resume |
// | RewardedInterstitialAdCompletedSignal  | resume |
// | RewardInterstitialAdSkippedSignal      | resume |
// | InterstitialAdDisplayedSignal          | pause  |
// | InterstitialAdClosedSignal             | resume |
// | LevelStartedSignal                     | resume |
// | RewardedAdCalledSignal                 | pause  |
// | InterstitialAdCalledSignal             | pause  |
//
// Every other ad signal changes nothing. Bound cached and created eagerly, so
// the subscriptions exist from container start; they end with the service.
#include <memory>
#include <vector>

#include "core/Scripts/Utilities/AudioService/IAudioService.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinHandleSoundWhenOpenAdsServices {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<Engine::DI::SignalBus>, Tarnwell::Scripts::Utilities::IAudioService&>;
    SkerrinHandleSoundWhenOpenAdsServices(std::shared_ptr<Engine::DI::SignalBus> signalBus,
                                          Tarnwell::Scripts::Utilities::IAudioService& audioManager);
    ~SkerrinHandleSoundWhenOpenAdsServices();
    SkerrinHandleSoundWhenOpenAdsServices(const SkerrinHandleSoundWhenOpenAdsServices&) = delete;
    SkerrinHandleSoundWhenOpenAdsServices& operator=(const SkerrinHandleSoundWhenOpenAdsServices&) = delete;

private:
    enum class Effect { Pause, Resume };

    template <class TSignal>
    void On(Effect effect);

    std::shared_ptr<Engine::DI::SignalBus> signalBus_;
    Tarnwell::Scripts::Utilities::IAudioService& audioManager_;
    std::vector<Engine::DI::SubscriptionToken> subscriptions_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services

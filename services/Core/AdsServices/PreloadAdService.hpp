#pragma once
// Keeps interstitial and rewarded ads loaded on every ad back-end: every
// IntervalLoadAds seconds of game time it asks each back-end (but those with
// ads removed) to load each of its placements that is not ready, and right
// after an interstitial closes or a rewarded ad ends it reloads that placement
// on every back-end.
//
// The loop begins at the start-up call; a failure inside a pass ends it (the
// console reports it). Tear-down unsubscribes and stops the loop, so that no
// pass runs on a preloader that is gone.
#include <vector>

#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/IAdLoadService.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"

namespace Core::AdsServices {

class PreloadAdService : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using Inject = Engine::DI::Deps<std::vector<IAdLoadService*>, AdServicesConfig&, Engine::DI::SignalBus&>;
    PreloadAdService(std::vector<IAdLoadService*> adLoadServices, AdServicesConfig& adServicesConfig,
                     Engine::DI::SignalBus& signalBus);
    ~PreloadAdService() override;
    PreloadAdService(const PreloadAdService&) = delete;
    PreloadAdService& operator=(const PreloadAdService&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    Engine::Async::Task<> LoadAdsLoop(Engine::Async::CancellationToken token);
    void LoadAds(IAdLoadService& service);
    void OnRewardedAdCompleted(const Signals::RewardedAdCompletedSignal& signal);
    void OnRewardedSkipped(const Signals::RewardedSkippedSignal& signal);
    void OnInterstitialAdClosed(const Signals::InterstitialAdClosedSignal& signal);
    void ReloadRewarded(const std::string& place);

    std::vector<IAdLoadService*> adLoadServices_;
    AdServicesConfig& adServicesConfig_;
    Engine::DI::SignalBus& signalBus_;
    Engine::Async::CancellationTokenSource loopCancellation_;
};

}  // namespace Core::AdsServices

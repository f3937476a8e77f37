/*
 * Loads ads along two paths that share the same back-end list. The timed loop walks the placements
 * set up for each back-end, while the signal handlers work on the single placement that the signal
 * names. Both ask whether an ad is ready before they ask for a load, so a pass and a handler may
 * follow each other closely without loading a ready ad again. Initialize starts both paths and
 * Dispose ends both.
 */
#include "services/Core/AdsServices/PreloadAdService.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Console/Console.hpp"

namespace Core::AdsServices {
namespace {

using ServiceImplementation::Configs::Ads::AdIdsByPlacement;

// Loads each placement of the custom ids that is not ready, or the default
// placement when the back-end keeps no custom ids.
template <class IsReady, class Load>
void LoadPlacements(const AdIdsByPlacement* customIds, IsReady isReady, Load load) {
    // A null map and an empty map are treated alike. With two custom placements of which one is
    // ready, load runs once, for the other; with no custom ids, the default placement alone is
    // checked.
    if (customIds != nullptr && customIds->Count() > 0) {
        for (const auto& [placement, id] : *customIds) {
            const std::string& name = placement.Name();
            if (!isReady(name)) load(name);
        }
        // Custom ids replace the default placement rather than add to it, so the default one is
        // not checked here.
        return;
    }
    if (!isReady(std::string_view{})) load(std::string_view{});
}

}  // namespace

// The back-ends are raw pointers that are not owned or deleted here; they, the config and the bus
// must outlive this object.
PreloadAdService::PreloadAdService(std::vector<IAdLoadService*> adLoadServices,
                                   AdServicesConfig& adServicesConfig, Engine::DI::SignalBus& signalBus)
    : adLoadServices_(std::move(adLoadServices)),
      adServicesConfig_(adServicesConfig),
      signalBus_(signalBus) {}

// Stops the loop even if Dispose never ran. Unsubscribing is left to Dispose.
PreloadAdService::~PreloadAdService() {
    loopCancellation_.Cancel();
}

void PreloadAdService::Initialize() {
    // Nothing awaits the forgotten task, so the token is the only handle on the running loop.
    LoadAdsLoop(loopCancellation_.Token()).Forget();
    signalBus_.Subscribe<Signals::RewardedAdCompletedSignal>(this, &PreloadAdService::OnRewardedAdCompleted);
    signalBus_.Subscribe<Signals::RewardedSkippedSignal>(this, &PreloadAdService::OnRewardedSkipped);
    signalBus_.Subscribe<Signals::InterstitialAdClosedSignal>(this,
                                                              &PreloadAdService::OnInterstitialAdClosed);
}

// Mirrors the three subscriptions of Initialize; a signal added there needs its counterpart here.
void PreloadAdService::Dispose() {
    signalBus_.TryUnsubscribe<Signals::RewardedAdCompletedSignal>(this,
                                                                  &PreloadAdService::OnRewardedAdCompleted);
    signalBus_.TryUnsubscribe<Signals::RewardedSkippedSignal>(this, &PreloadAdService::OnRewardedSkipped);
    signalBus_.TryUnsubscribe<Signals::InterstitialAdClosedSignal>(this,
                                                                   &PreloadAdService::OnInterstitialAdClosed);
    loopCancellation_.Cancel();
}

// The token is taken by value so that the coroutine frame keeps its own copy across the waits.
Engine::Async::Task<> PreloadAdService::LoadAdsLoop(Engine::Async::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        Engine::Console::Log("load ads interval");
        for (IAdLoadService* service : adLoadServices_) LoadAds(*service);
        // The interval is read again on every pass, and the token goes along so that the wait
        // itself can be cancelled.
        co_await Engine::Async::Delay(adServicesConfig_.IntervalLoadAds(), token);
    }
}

void PreloadAdService::LoadAds(IAdLoadService& service) {
    if (service.IsRemoveAds()) return;
    // Without settings both calls below receive a null map and fall back to the default placement,
    // first for interstitials and then for rewarded ads.
    const auto* settings = service.AdNetworkSettings();
    LoadPlacements(
        settings != nullptr ? settings->CustomInterstitialAdIds() : nullptr,
        [&service](std::string_view place) { return service.IsInterstitialAdReady(place); },
        [&service](std::string_view place) { service.LoadInterstitialAd(place); });
    LoadPlacements(
        settings != nullptr ? settings->CustomRewardedAdIds() : nullptr,
        [&service](std::string_view place) { return service.IsRewardedAdReady(place); },
        [&service](std::string_view place) { service.LoadRewardAds(place); });
}

void PreloadAdService::OnRewardedAdCompleted(const Signals::RewardedAdCompletedSignal& signal) {
    ReloadRewarded(signal.Placement);
}

void PreloadAdService::OnRewardedSkipped(const Signals::RewardedSkippedSignal& signal) {
    ReloadRewarded(signal.Placement);
}

// The signal names a placement but not the back-end that showed the ad, so each one is asked and
// those still ready are passed over.
void PreloadAdService::ReloadRewarded(const std::string& place) {
    for (IAdLoadService* service : adLoadServices_)
        if (!service->IsRewardedAdReady(place)) service->LoadRewardAds(place);
}

void PreloadAdService::OnInterstitialAdClosed(const Signals::InterstitialAdClosedSignal& signal) {
    for (IAdLoadService* service : adLoadServices_)
        if (!service->IsInterstitialAdReady(signal.Placement)) service->LoadInterstitialAd(signal.Placement);
}

}  // namespace Core::AdsServices

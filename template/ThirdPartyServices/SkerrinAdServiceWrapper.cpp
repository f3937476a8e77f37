/*
 * Puts the template's checks, signals and counters in front of the ad services. A full-screen ad
 * passes through a fixed sequence: checks, eligible signal, readiness, called signal, counter,
 * resume flag, show. The banner works through a stored wish, which is read when the wait for
 * initialisation ends and again when a banner is presented. Initialize has to run before the
 * signal handlers can do their part, among them the one that stamps the closing time used for the
 * interstitial interval.
 */
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

#include <utility>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Core/ScopedFlag.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices {

namespace AdSignals = ::Core::AdsServices::Signals;
using ::Core::AdsServices::AdViewPosition;
using ::Core::AdsServices::BannerAdsPosition;
using ::Core::AdsServices::IBackFillAdsService;
using ::Core::AdsServices::IMRECAdService;

// Only stores its dependencies; nothing is subscribed yet. The referenced services must outlive
// the wrapper, and the rectangle list must hold no null pointer, since its entries are called
// unchecked.
SkerrinAdServiceWrapper::SkerrinAdServiceWrapper(Tarnwell::Scripts::Utilities::ILogService& logService,
                                                 ::Core::AdsServices::AdServicesConfig& adServicesConfig,
                                                 std::shared_ptr<Engine::DI::SignalBus> signalBus,
                                                 ::Core::AdsServices::IAdServices& adServices,
                                                 std::vector<IMRECAdService*> mrecAdServices,
                                                 Models::Controllers::SkerrinAdsController& adsController,
                                                 ::Core::AdsServices::IAOAAdService& aoaAdService,
                                                 IBackFillAdsService& backFillAdsService)
    : logService_(logService),
      adServicesConfig_(adServicesConfig),
      signalBus_(std::move(signalBus)),
      adServices_(adServices),
      mrecAdServices_(std::move(mrecAdServices)),
      adsController_(adsController),
      aoaAdService_(aoaAdService),
      backFillAdsService_(backFillAdsService) {}

// The banner wait and the signal handlers all hold this object's address, so both are ended before
// its members go.
SkerrinAdServiceWrapper::~SkerrinAdServiceWrapper() {
    lifetime_.Cancel();
    for (const auto& token : subscriptions_) signalBus_->TryUnsubscribe(token);
}

// Meant to be called once: each call adds another set of handlers. The tokens are kept for the
// destructor.
void SkerrinAdServiceWrapper::Initialize() {
    subscriptions_.push_back(signalBus_->Subscribe<AdSignals::InterstitialAdClosedSignal>(
        [this](const AdSignals::InterstitialAdClosedSignal& signal) { OnInterstitialAdClosedHandler(signal); }));
    subscriptions_.push_back(signalBus_->Subscribe<AdSignals::BannerAdPresentedSignal>(
        [this](const AdSignals::BannerAdPresentedSignal& signal) { OnBannerAdPresented(signal); }));
    subscriptions_.push_back(signalBus_->Subscribe<Signals::SkerrinAddRewardsSignal>(
        [this](const Signals::SkerrinAddRewardsSignal& signal) { OnRemoveAdsComplete(signal); }));
}

void SkerrinAdServiceWrapper::ShowBannerAd() {
    // Leaves before touching the wish, which therefore keeps its earlier value once ads are
    // removed.
    if (adServices_.IsRemoveAds()) return;
    // Set before the pending check, so that show, hide, show during a single wait still ends with
    // a banner.
    isShowBannerAd_ = true;
    // The pending wait reads the wish when it ends; another wait would only
    // show the same banner again.
    if (bannerWaitPending_) return;
    ShowBannerWhenInitialized(lifetime_.Token()).Forget();
}

Engine::Async::Task<> SkerrinAdServiceWrapper::ShowBannerWhenInitialized(Engine::Async::CancellationToken token) {
    // Lowered however the wait ends: shown, cancelled or failed.
    Engine::ScopedFlag pending(bannerWaitPending_);
    co_await Engine::Async::WaitUntil([this] { return adServices_.IsAdsInitialized(); }, token);
    // The wish counts as it stands now, not as it stood at the call. Removed ads are not checked
    // again here; OnBannerAdPresented destroys a banner that arrives after the removal.
    if (isShowBannerAd_) ShowBottomBanner();
}

void SkerrinAdServiceWrapper::HideBannerAd() {
    // Stops a running wait from showing the banner and makes OnBannerAdPresented hide one that
    // arrives late; the call below deals with a banner already on screen.
    isShowBannerAd_ = false;
    adServices_.HideBannedAd();
}

void SkerrinAdServiceWrapper::ShowBottomBanner() {
    adServices_.ShowBannerAd(BannerAdsPosition::Bottom, BannerWidth, BannerHeight);
}

// Corrects the banner after the fact, because the answer may have changed between request and
// presentation. Removed ads are tested first and destroy it; a withdrawn wish only hides it.
void SkerrinAdServiceWrapper::OnBannerAdPresented(const AdSignals::BannerAdPresentedSignal&) {
    if (adServices_.IsRemoveAds()) {
        adServices_.DestroyBannerAd();
    } else if (!isShowBannerAd_) {
        adServices_.HideBannedAd();
    }
}

void SkerrinAdServiceWrapper::OnInterstitialAdClosedHandler(const AdSignals::InterstitialAdClosedSignal&) {
    // The interval runs from the close, not from the show, and the close of a forced ad restarts
    // it too.
    LastEndInterstitial = Engine::DateTime::Now();
}

bool SkerrinAdServiceWrapper::IsInterstitialAdReady(const std::string& place) {
    return adServices_.IsInterstitialAdReady(place);
}

bool SkerrinAdServiceWrapper::ShowInterstitialAd(const std::string& place, bool force) {
    // Comes before the interval test, so force cannot override removed ads.
    if (adServices_.IsRemoveAds()) return false;
    // A clock set back before the last close gives a negative span: refused
    // until the clock has passed the close by the interval.
    const double secondsSinceLast = (Engine::DateTime::Now() - LastEndInterstitial).TotalSeconds();
    // With an interval of 30, a close 20 seconds ago refuses the ad and one exactly 30 seconds ago
    // lets it through. Before the first close the date is the minimum, so the span is huge and
    // holds nothing back.
    if (secondsSinceLast < adServicesConfig_.InterstitialAdInterval() && !force) {
        logService_.Warning("InterstitialAd was not passed interval");
        return false;
    }
    // Fired before readiness is known, so the moment is announced even when no ad turns out to be
    // loaded.
    signalBus_->Fire(AdSignals::InterstitialAdEligibleSignal(place));

    // Asked once and kept, so the readiness test and the choice of service below rest on the same
    // answer. The back-fill service is asked only when this is false.
    bool fromMain = adServices_.IsInterstitialAdReady(place);
    if (!fromMain && !backFillAdsService_.IsInterstitialAdReady(place)) {
        logService_.Warning("InterstitialAd was not loaded");
        return false;
    }
    signalBus_->Fire(AdSignals::InterstitialAdCalledSignal(place));
    adsController_.UpdateWatchedInterstitialAds();
    // Set before the ad opens, so that the flag already stands when the app resumes from it.
    aoaAdService_.SetIsResumedFromAdsOrIAP(true);
    if (fromMain)
        adServices_.ShowInterstitialAd(place);
    else
        backFillAdsService_.ShowInterstitialAd(place);
    return true;
}

void SkerrinAdServiceWrapper::LoadInterstitialAd(const std::string& place) {
    signalBus_->Fire(AdSignals::InterstitialAdDownloadedSignal(place));
}

// Neither the interstitial interval nor the back-fill service plays a part here. onFail is not
// handed to the ad service, so an ad that opens but earns no reward does not reach it from here.
void SkerrinAdServiceWrapper::ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                                             std::function<void()> onFail) {
    signalBus_->Fire(AdSignals::RewardedAdEligibleSignal(place));
    if (adServices_.IsRewardedAdReady(place)) {
        signalBus_->Fire(AdSignals::RewardedAdCalledSignal(place));
        adsController_.UpdateWatchedRewardedAds();
        aoaAdService_.SetIsResumedFromAdsOrIAP(true);
        adServices_.ShowRewardedAd(place, std::move(onComplete));
        return;
    }
    logService_.Warning("Rewarded was not loaded");
    // Calling an empty std::function would throw, hence the test.
    if (onFail) onFail();
}

bool SkerrinAdServiceWrapper::IsRewardedAdReady(const std::string& place) {
    return adServices_.IsRewardedAdReady(place);
}

void SkerrinAdServiceWrapper::RewardedAdOffer(const std::string& place) {
    signalBus_->Fire(AdSignals::RewardedAdOfferSignal(place));
}

void SkerrinAdServiceWrapper::ShowMREC(AdViewPosition adViewPosition) {
    if (adServices_.IsRemoveAds()) return;
    // List order is priority: the first service that is ready wins and the rest are not asked. If
    // none is ready, the banner stays untouched.
    for (IMRECAdService* service : mrecAdServices_) {
        if (!service->IsMRECReady(adViewPosition)) continue;
        service->ShowMREC(adViewPosition);
        // The wish is left alone; were it withdrawn, the banner that HideMREC brings back would be
        // hidden again on presentation.
        if (adViewPosition == AdViewPosition::BottomCenter) adServices_.HideBannedAd();
        return;
    }
}

void SkerrinAdServiceWrapper::HideMREC(AdViewPosition adViewPosition) {
    std::vector<IMRECAdService*> ready;
    for (IMRECAdService* service : mrecAdServices_)
        if (service->IsMRECReady(adViewPosition)) ready.push_back(service);
    // With no rectangle ready there is nothing to hide, and the banner is not requested again.
    if (ready.empty()) return;
    for (IMRECAdService* service : ready) service->HideMREC(adViewPosition);
    // Put straight back: a banner shown against removed ads or a withdrawn
    // wish is hidden or destroyed again when it is presented.
    if (adViewPosition == AdViewPosition::BottomCenter) ShowBottomBanner();
}

void SkerrinAdServiceWrapper::OnRemoveAdsComplete(const Signals::SkerrinAddRewardsSignal& signal) {
    // Only the presence of the key counts; its value is not read.
    if (!signal.RewardItemDatas().ContainsKey(RemoveAdsRewardId)) return;
    for (IMRECAdService* service : mrecAdServices_) service->HideAllMREC();
    adServices_.DestroyBannerAd();
}

// Runs onComplete before returning, so the caller's state must be ready for the reward at the time
// of the call. onFail is never used.
void SkerrinAdServiceWrapperCreative::ShowRewardedAd(const std::string&, std::function<void()> onComplete,
                                                     std::function<void()>) {
    if (onComplete) onComplete();
}

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices

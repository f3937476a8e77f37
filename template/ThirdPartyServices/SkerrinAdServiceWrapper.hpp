#pragma once
// The one ad entry point of the template's screens, the game and the shop. It
// stands between them and the ad services and adds the template's rules:
//
// - once ads are removed only rewarded ads still play;
// - interstitials keep at least InterstitialAdInterval seconds (local clock)
//   after the last one closed, unless forced; the back-fill service stands in
//   when the main one has none ready;
// - the bottom banner is a remembered wish, shown once the ad back-end is
//   initialised, and it gives way to a medium rectangle at BottomCenter;
// - a reward that removes ads clears every medium rectangle and the banner.
//
// Every ad moment is announced on the signal bus (eligible, called, offer,
// requested for loading), and every interstitial and rewarded ad shown is
// counted in the ads record.
//
//     wrapper.ShowRewardedAd("SkipLevel", [&] { bus.Fire(SkipLevelSignal{}); });
//     if (!wrapper.ShowInterstitialAd("level_end")) { ... }
//
// Bound once in the project container by its interfaces and itself; lives as
// long as the application. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Text/DateTime.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/AdsEnums.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "template/Models/Controllers/SkerrinAdsController.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices {

class SkerrinAdServiceWrapper : public Engine::DI::IInitializable {
public:
    static constexpr int BannerWidth = 320;
    static constexpr int BannerHeight = 50;
    // The reward id whose grant removes ads.
    static constexpr const char* RemoveAdsRewardId = "remove_ads";

    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&, ::Core::AdsServices::AdServicesConfig&,
                                    std::shared_ptr<Engine::DI::SignalBus>, ::Core::AdsServices::IAdServices&,
                                    std::vector<::Core::AdsServices::IMRECAdService*>,
                                    Models::Controllers::SkerrinAdsController&, ::Core::AdsServices::IAOAAdService&,
                                    ::Core::AdsServices::IBackFillAdsService&>;
    SkerrinAdServiceWrapper(Tarnwell::Scripts::Utilities::ILogService& logService,
                            ::Core::AdsServices::AdServicesConfig& adServicesConfig,
                            std::shared_ptr<Engine::DI::SignalBus> signalBus,
                            ::Core::AdsServices::IAdServices& adServices,
                            std::vector<::Core::AdsServices::IMRECAdService*> mrecAdServices,
                            Models::Controllers::SkerrinAdsController& adsController,
                            ::Core::AdsServices::IAOAAdService& aoaAdService,
                            ::Core::AdsServices::IBackFillAdsService& backFillAdsService);
    // Ends a banner wait still running.
    ~SkerrinAdServiceWrapper() override;
    SkerrinAdServiceWrapper(const SkerrinAdServiceWrapper&) = delete;
    SkerrinAdServiceWrapper& operator=(const SkerrinAdServiceWrapper&) = delete;

    // Subscribes the interstitial-closed, banner-presented and reward signals;
    // the subscriptions last as long as the wrapper.
    void Initialize() override;

    // Wants the bottom banner and shows it once the ad back-end is
    // initialised; returns at once. While one wait is pending, further calls
    // only renew the wish, so waits never pile up when ads never initialise.
    virtual void ShowBannerAd();
    // No longer wants the banner and hides it; a pending show then shows nothing.
    virtual void HideBannerAd();
    // The main ad service's answer; the back-fill service is not asked.
    virtual bool IsInterstitialAdReady(const std::string& place);
    // True when an interstitial was shown. Refused when ads are removed, within
    // the interval of the last close (unless force), or when neither the main
    // nor the back-fill service has one ready.
    virtual bool ShowInterstitialAd(const std::string& place, bool force = false);
    // Announces that an interstitial was requested for loading; nothing is loaded.
    virtual void LoadInterstitialAd(const std::string& place);
    // Plays a rewarded ad, also when ads are removed. The ad service calls
    // onComplete when the reward is earned; onFail (may be empty) is called
    // when no ad is ready.
    virtual void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                                std::function<void()> onFail = {});
    virtual bool IsRewardedAdReady(const std::string& place);
    // Announces that a screen offers a rewarded ad to the player.
    virtual void RewardedAdOffer(const std::string& place);
    // Shows the first ready medium rectangle at the position; BottomCenter
    // takes the banner's place.
    virtual void ShowMREC(::Core::AdsServices::AdViewPosition adViewPosition);
    // Hides every ready medium rectangle at the position; BottomCenter gives
    // the banner back.
    virtual void HideMREC(::Core::AdsServices::AdViewPosition adViewPosition);

    bool IsRemovedAds() const { return adServices_.IsRemoveAds(); }

    // When the last interstitial closed (local clock); the smallest date until then.
    Engine::DateTime LastEndInterstitial = Engine::DateTime::MinValue();

private:
    void OnInterstitialAdClosedHandler(const ::Core::AdsServices::Signals::InterstitialAdClosedSignal& signal);
    void OnBannerAdPresented(const ::Core::AdsServices::Signals::BannerAdPresentedSignal& signal);
    void OnRemoveAdsComplete(const Signals::SkerrinAddRewardsSignal& signal);
    Engine::Async::Task<> ShowBannerWhenInitialized(Engine::Async::CancellationToken token);
    void ShowBottomBanner();

    Tarnwell::Scripts::Utilities::ILogService& logService_;
    ::Core::AdsServices::AdServicesConfig& adServicesConfig_;
    std::shared_ptr<Engine::DI::SignalBus> signalBus_;
    ::Core::AdsServices::IAdServices& adServices_;
    std::vector<::Core::AdsServices::IMRECAdService*> mrecAdServices_;
    Models::Controllers::SkerrinAdsController& adsController_;
    ::Core::AdsServices::IAOAAdService& aoaAdService_;
    ::Core::AdsServices::IBackFillAdsService& backFillAdsService_;

    bool isShowBannerAd_ = true;
    bool bannerWaitPending_ = false;
    std::vector<Engine::DI::SubscriptionToken> subscriptions_;
    Engine::Async::CancellationTokenSource lifetime_;
};

// The variant for capturing promotional footage: no ad is ever shown, no
// banner or medium rectangle appears, interstitials and rewarded ads count as
// ready, and a rewarded ad grants its reward at once, without signals or
// counters. Registered by no installer; a build that records footage binds
// it in the facade's place.
class SkerrinAdServiceWrapperCreative : public SkerrinAdServiceWrapper {
public:
    using SkerrinAdServiceWrapper::SkerrinAdServiceWrapper;

    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    bool IsInterstitialAdReady(const std::string&) override { return true; }
    bool ShowInterstitialAd(const std::string&, bool = false) override { return true; }
    void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                        std::function<void()> onFail = {}) override;
    bool IsRewardedAdReady(const std::string&) override { return true; }
    void RewardedAdOffer(const std::string&) override {}
    void ShowMREC(::Core::AdsServices::AdViewPosition) override {}
    void HideMREC(::Core::AdsServices::AdViewPosition) override {}
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices

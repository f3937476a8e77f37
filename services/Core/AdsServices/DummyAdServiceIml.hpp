#pragma once
// The ad back-end of builds without an ad network: every ad is ready at once,
// a rewarded ad completes before its call returns, and each request is logged
// as a plain line. A shown ad ends as a real one does: an interstitial fires
// InterstitialAdClosedSignal and a rewarded ad, after its reward,
// RewardedAdCompletedSignal, so audio paused for the ad plays again and the
// interstitial interval counts from the close. The removed-ads state is the
// key "EM_REMOVE_ADS" of the persistent settings store: present (whatever its
// value) means removed.
#include <functional>
#include <string_view>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AdsServices/AdsEnums.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"

namespace Core::AdsServices {

class DummyAdServiceIml : public IAdServices {
public:
    static constexpr std::string_view RemoveAdsKey = "EM_REMOVE_ADS";
    // How a callback shows in a log line.
    static constexpr std::string_view CallbackText = "System.Action";

    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&, Engine::DI::SignalBus*>;
    // Without a bus (or with the ad signals undeclared) no end is announced.
    explicit DummyAdServiceIml(Tarnwell::Scripts::Utilities::ILogService& logService,
                               Engine::DI::SignalBus* signalBus = nullptr);

    void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override;
    bool IsInterstitialAdReady(std::string_view place) override;
    bool IsRewardedAdReady(std::string_view place) override;
    // Logs, then the ad closes.
    void ShowInterstitialAd(std::string_view place) override;
    // Calls onCompleted first (when given), then logs, then the ad completes.
    void ShowRewardedAd(std::string_view place, std::function<void()> onCompleted) override;
    // Stores the removed-ads key and commits the store at once, so that the
    // removal survives a run that ends without a clean quit.
    void RemoveAds(bool revokeConsent) override;
    bool IsAdsInitialized() override;
    bool IsRemoveAds() override;

    // Consent and rewarded-interstitial requests of a full back-end; they only log.
    void GrantDataPrivacyConsent();
    void RevokeDataPrivacyConsent();
    void GrantDataPrivacyConsent(AdNetwork network);
    void RevokeDataPrivacyConsent(AdNetwork network);
    ConsentStatus GetDataPrivacyConsent(AdNetwork network);
    void ShowRewardedAd(std::string_view place);
    bool IsRewardedInterstitialAdReady();
    void ShowRewardedInterstitialAd(std::string_view place);
    // Logs only: the callback is not called.
    void ShowRewardedInterstitialAd(std::string_view place, std::function<void()> onCompleted);

private:
    template <class TSignal>
    void Announce(std::string_view place);

    Tarnwell::Scripts::Utilities::ILogService& logService_;
    Engine::DI::SignalBus* signalBus_;
};

// The app-open ad of builds without an ad network: never showing, the first
// app-open ad counts as shown (a loading screen waiting on it goes on at once).
class DummyAOAAdServiceIml : public IAOAAdService {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&>;
    explicit DummyAOAAdServiceIml(Tarnwell::Scripts::Utilities::ILogService& logService);

    bool IsShowingAd() const override { return false; }
    bool IsShowedFirstOpen() const override { return true; }
    bool IsResumedFromAdsOrIAP() const override { return isResumedFromAdsOrIAP_; }
    void SetIsResumedFromAdsOrIAP(bool value) override { isResumedFromAdsOrIAP_ = value; }
    float LoadingTimeToShowAOA() const override { return 1.0f; }
    void ShowAdIfAvailable() override;
    void LoadAOAAd();

private:
    Tarnwell::Scripts::Utilities::ILogService& logService_;
    bool isResumedFromAdsOrIAP_ = false;
};

// No interstitial fallback: never ready, and requests do nothing.
class DummyIBackFillService : public IBackFillAdsService {
public:
    bool IsInterstitialAdReady(std::string_view) override { return false; }
    void ShowInterstitialAd(std::string_view) override {}
    void LoadInterstitialAd(std::string_view) override {}
};

}  // namespace Core::AdsServices

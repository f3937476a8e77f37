#pragma once
// The ad back-end contract of the screens: banner, interstitial, rewarded ads
// and the removed-ads state. Main thread only; every call returns at once.
#include <functional>
#include <string>
#include <string_view>

#include "services/Core/AdsServices/AdsEnums.hpp"

namespace Core::AdsServices {

class IAdServices {
public:
    virtual ~IAdServices() = default;

    // Shows the banner at the position, with the size in pixels.
    virtual void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) = 0;
    // Hides the banner (the name is spelled so by every caller).
    virtual void HideBannedAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual bool IsInterstitialAdReady(std::string_view place) = 0;
    virtual void ShowInterstitialAd(std::string_view place) = 0;
    virtual bool IsRewardedAdReady(std::string_view place) = 0;
    // onCompleted (may be empty) is called when the reward is earned.
    virtual void ShowRewardedAd(std::string_view place, std::function<void()> onCompleted) = 0;
    // Removes ads for good.
    virtual void RemoveAds(bool revokeConsent) = 0;
    virtual bool IsAdsInitialized() = 0;
    virtual bool IsRemoveAds() = 0;
};

// The app-open ad.
class IAOAAdService {
public:
    virtual ~IAOAAdService() = default;

    virtual bool IsShowingAd() const = 0;
    // The first app-open ad of this run has been shown.
    virtual bool IsShowedFirstOpen() const = 0;
    // Set before every interstitial and rewarded ad the ads facade shows.
    virtual bool IsResumedFromAdsOrIAP() const = 0;
    virtual void SetIsResumedFromAdsOrIAP(bool value) = 0;
    // The longest the loading screen waits for the first app-open ad, in seconds.
    virtual float LoadingTimeToShowAOA() const = 0;
    virtual void ShowAdIfAvailable() = 0;
};

// Medium rectangles, one per view position.
class IMRECAdService {
public:
    virtual ~IMRECAdService() = default;

    virtual void ShowMREC(AdViewPosition position) = 0;
    virtual void HideMREC(AdViewPosition position) = 0;
    virtual void StopMRECAutoRefresh(AdViewPosition position) = 0;
    virtual void StartMRECAutoRefresh(AdViewPosition position) = 0;
    virtual void LoadMREC(AdViewPosition position) = 0;
    virtual bool IsMRECReady(AdViewPosition position) = 0;
    virtual void HideAllMREC() = 0;
};

// An interstitial fallback for when the main back-end has none ready.
class IBackFillAdsService {
public:
    virtual ~IBackFillAdsService() = default;

    virtual bool IsInterstitialAdReady(std::string_view place) = 0;
    virtual void ShowInterstitialAd(std::string_view place) = 0;
    virtual void LoadInterstitialAd(std::string_view place) = 0;
};

class NativeAdsView;

class INativeAdsService {
public:
    virtual ~INativeAdsService() = default;

    // Fills the view with a native ad.
    virtual void DrawNativeAds(NativeAdsView& nativeAdsView) = 0;
};

}  // namespace Core::AdsServices

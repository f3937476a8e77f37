/*
 * Keeps ad switches and timings as private fields, each behind a getter and a setter, and exposes
 * them to reflection as properties. The setters store what they are given without checks and
 * notify nobody, so a change takes effect only when a reader calls the getter again. In
 * TappelProjectContext, the remote-configuration handler writes the interstitial interval this
 * way.
 */
#pragma once
// The ads settings: one object in the project container, shared by reference
// and never saved; every run starts with these defaults, which the
// remote-configuration hooks may change.
#include "engine/Reflection/FieldList.hpp"

namespace Core::AdsServices {

class AdServicesConfig {
public:
    bool EnableBannerAd() const { return enableBannerAd_; }
    void SetEnableBannerAd(bool value) { enableBannerAd_ = value; }
    bool EnableInterstitialAd() const { return enableInterstitialAd_; }
    void SetEnableInterstitialAd(bool value) { enableInterstitialAd_ = value; }
    bool EnableMRECAd() const { return enableMRECAd_; }
    void SetEnableMRECAd(bool value) { enableMRECAd_ = value; }
    bool EnableAOAAd() const { return enableAOAAd_; }
    void SetEnableAOAAd(bool value) { enableAOAAd_ = value; }
    bool EnableRewardedAd() const { return enableRewardedAd_; }
    void SetEnableRewardedAd(bool value) { enableRewardedAd_ = value; }
    bool EnableRewardedInterstitialAd() const { return enableRewardedInterstitialAd_; }
    void SetEnableRewardedInterstitialAd(bool value) { enableRewardedInterstitialAd_ = value; }
    bool EnableNativeAd() const { return enableNativeAd_; }
    void SetEnableNativeAd(bool value) { enableNativeAd_ = value; }

    // Seconds between two load passes of the ad preloader.
    int IntervalLoadAds() const { return intervalLoadAds_; }
    // Zero and negative numbers are stored as they come, so a caller that needs a positive
    // interval has to check it first.
    void SetIntervalLoadAds(int seconds) { intervalLoadAds_ = seconds; }
    // Least seconds between two interstitials.
    int InterstitialAdInterval() const { return interstitialAdInterval_; }
    // This may be called again in the middle of a run, on each successful remote fetch; code that
    // copies the interval once would miss the later value.
    void SetInterstitialAdInterval(int seconds) { interstitialAdInterval_ = seconds; }
    int MinPauseSecondToShowAoaAd() const { return minPauseSecondToShowAoaAd_; }
    void SetMinPauseSecondToShowAoaAd(int seconds) { minPauseSecondToShowAoaAd_ = seconds; }

    // The entries name the accessors, not the private fields, so a new setting needs its getter,
    // its setter and a line here.
    TAPPEL_FIELDS(AdServicesConfig, TAPPEL_PROPERTY(EnableBannerAd), TAPPEL_PROPERTY(EnableInterstitialAd),
                  TAPPEL_PROPERTY(EnableMRECAd), TAPPEL_PROPERTY(EnableAOAAd),
                  TAPPEL_PROPERTY(EnableRewardedAd), TAPPEL_PROPERTY(EnableRewardedInterstitialAd),
                  TAPPEL_PROPERTY(EnableNativeAd), TAPPEL_PROPERTY(IntervalLoadAds),
                  TAPPEL_PROPERTY(InterstitialAdInterval), TAPPEL_PROPERTY(MinPauseSecondToShowAoaAd))

private:
    // The seven switches start on, so an ad kind stays enabled until something turns it off
    // explicitly.
    bool enableBannerAd_ = true;
    bool enableInterstitialAd_ = true;
    bool enableMRECAd_ = true;
    bool enableAOAAd_ = true;
    bool enableRewardedAd_ = true;
    bool enableRewardedInterstitialAd_ = true;
    bool enableNativeAd_ = true;
    int intervalLoadAds_ = 5;
    // The same number as TappelProjectContext::DefaultInterstitialInterval; change the two
    // together, or a fetch without the key will alter the spacing.
    int interstitialAdInterval_ = 10;
    int minPauseSecondToShowAoaAd_ = 0;
};

}  // namespace Core::AdsServices

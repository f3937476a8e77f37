#pragma once
// An ad back-end that loads interstitial and rewarded ads ahead of their
// showing. The empty placement name is the default placement.
#include <string_view>

#include "services/ServiceImplementation/Configs/Ads/AdSettings.hpp"

namespace Core::AdsServices {

class IAdLoadService {
public:
    virtual ~IAdLoadService() = default;

    // The back-end's network settings (its custom ad ids by placement); null
    // when it has none.
    virtual const ServiceImplementation::Configs::Ads::AdNetworkSettings* AdNetworkSettings() const = 0;
    virtual bool IsRewardedAdReady(std::string_view place) = 0;
    virtual bool IsInterstitialAdReady(std::string_view place) = 0;
    virtual bool IsRemoveAds() = 0;
    virtual void LoadRewardAds(std::string_view place) = 0;
    virtual void LoadInterstitialAd(std::string_view place) = 0;
};

}  // namespace Core::AdsServices

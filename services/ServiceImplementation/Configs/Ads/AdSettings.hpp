/*
 * Holds one settings object per ad network and lets a preloader read the custom interstitial and
 * rewarded ids of each through one interface. Two networks answer with the address of a dictionary
 * filled from the asset, the third with maps that code may set at run time. The returned pointers
 * are borrowed from the settings object and must not outlive it. What the asset stores is decided
 * by the field list of each type, not by its members alone.
 */
#pragma once
// The advertising settings of the three ad networks, as the outside-services
// configuration asset holds them: ad unit ids per platform, default ids per ad
// kind and custom ids per named placement.
#include <memory>
#include <optional>
#include <string>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "services/ServiceImplementation/Configs/Ads/AdPlacement.hpp"
#include "services/ServiceImplementation/Configs/Common/CrossPlatformId.hpp"
#include "services/ServiceImplementation/Configs/Common/Dictionary_AdPlacement_AdId.hpp"

namespace ServiceImplementation::Configs::Ads {

using AdIdsByPlacement = Engine::OrderedMap<AdPlacement, AdId>;

// What an ad loading back-end reports to the ad preloader.
class AdNetworkSettings {
public:
    virtual ~AdNetworkSettings() = default;

    // Custom ids by placement; null when the network keeps none.
    virtual const AdIdsByPlacement* CustomInterstitialAdIds() const = 0;
    // Callers must test for null before looking up a placement, and must also expect a map without
    // entries.
    virtual const AdIdsByPlacement* CustomRewardedAdIds() const = 0;
};

// Its dictionaries are plain members, so the two overrides never return null: a network without
// custom ids answers with an empty map. The dictionary type derives from the ordered map, so the
// address converts without a copy.
class AdMobSettings : public AdNetworkSettings {
public:
    const AdIdsByPlacement* CustomInterstitialAdIds() const override { return &mCustomInterstitialAdIds; }
    const AdIdsByPlacement* CustomRewardedAdIds() const override { return &mCustomRewardedAdIds; }

    bool mEnableTestMode = false;
    AdId mAppId;
    AdId mDefaultBannerAdId;
    AdId mDefaultInterstitialAdId;
    AdId mDefaultRewardedAdId;
    AdId mDefaultRewardedInterstitialAdId;
    // Custom banner ids, like the custom rewarded interstitial ids below, are not part of the
    // common interface; code that needs them must hold this type.
    Common::Dictionary_AdPlacement_AdId mCustomBannerAdIds;
    Common::Dictionary_AdPlacement_AdId mCustomInterstitialAdIds;
    Common::Dictionary_AdPlacement_AdId mCustomRewardedAdIds;
    Common::Dictionary_AdPlacement_AdId mCustomRewardedInterstitialAdIds;

    // A member added to the class must be listed here too, or the asset mapping does not see it.
    TAPPEL_FIELDS(AdMobSettings, TAPPEL_FIELD(mEnableTestMode), TAPPEL_FIELD(mAppId),
                  TAPPEL_FIELD(mDefaultBannerAdId), TAPPEL_FIELD(mDefaultInterstitialAdId),
                  TAPPEL_FIELD(mDefaultRewardedAdId), TAPPEL_FIELD(mDefaultRewardedInterstitialAdId),
                  TAPPEL_FIELD(mCustomBannerAdIds), TAPPEL_FIELD(mCustomInterstitialAdIds),
                  TAPPEL_FIELD(mCustomRewardedAdIds), TAPPEL_FIELD(mCustomRewardedInterstitialAdIds))
};

// Answers the interface in the same way as the AdMob settings, from dictionaries that are never
// null, but has no rewarded interstitial ids.
class AppLovinSettings : public AdNetworkSettings {
public:
    const AdIdsByPlacement* CustomInterstitialAdIds() const override { return &mCustomInterstitialAdIds; }
    const AdIdsByPlacement* CustomRewardedAdIds() const override { return &mCustomRewardedAdIds; }

    bool mAgeRestrictMode = false;
    // The network's SDK key: a setting of the asset, never a constant in code.
    std::string mSDKKey;
    AdId mDefaultBannerAdId;
    AdId mDefaultInterstitialAdId;
    AdId mDefaultRewardedAdId;
    Common::Dictionary_AdPlacement_AdId mCustomBannerAdIds;
    Common::Dictionary_AdPlacement_AdId mCustomInterstitialAdIds;
    Common::Dictionary_AdPlacement_AdId mCustomRewardedAdIds;

    TAPPEL_FIELDS(AppLovinSettings, TAPPEL_FIELD(mAgeRestrictMode), TAPPEL_FIELD(mSDKKey),
                  TAPPEL_FIELD(mDefaultBannerAdId), TAPPEL_FIELD(mDefaultInterstitialAdId),
                  TAPPEL_FIELD(mDefaultRewardedAdId), TAPPEL_FIELD(mCustomBannerAdIds),
                  TAPPEL_FIELD(mCustomInterstitialAdIds), TAPPEL_FIELD(mCustomRewardedAdIds))
};

class IronSourceSettings : public AdNetworkSettings {
public:
    // Not stored in the asset; absent unless code sets them.
    const AdIdsByPlacement* CustomInterstitialAdIds() const override { return Of(customInterstitialAdIds_); }
    const AdIdsByPlacement* CustomRewardedAdIds() const override { return Of(customRewardedAdIds_); }
    // Not an override: the base class has no banner query, so this needs an IronSourceSettings
    // rather than the interface.
    const AdIdsByPlacement* CustomBannerAdIds() const { return Of(customBannerAdIds_); }
    // Passing nullopt makes the getter return null again, while an empty map makes it return a
    // pointer to that empty map. Fetch the pointer anew after a set, since clearing the optional
    // destroys the map it pointed to.
    void SetCustomBannerAdIds(std::optional<AdIdsByPlacement> ids) { customBannerAdIds_ = std::move(ids); }
    void SetCustomInterstitialAdIds(std::optional<AdIdsByPlacement> ids) {
        customInterstitialAdIds_ = std::move(ids);
    }
    void SetCustomRewardedAdIds(std::optional<AdIdsByPlacement> ids) {
        customRewardedAdIds_ = std::move(ids);
    }

    AdId mAppId;

    TAPPEL_FIELDS(IronSourceSettings, TAPPEL_FIELD(mAppId))

private:
    // Takes the optional by reference because the result points into it; a by-value parameter
    // would leave the pointer dangling.
    static const AdIdsByPlacement* Of(const std::optional<AdIdsByPlacement>& ids) {
        return ids.has_value() ? &*ids : nullptr;
    }

    std::optional<AdIdsByPlacement> customBannerAdIds_;
    std::optional<AdIdsByPlacement> customInterstitialAdIds_;
    std::optional<AdIdsByPlacement> customRewardedAdIds_;
};

// Each network has its own switch, off by default and independent of the others. The switch does
// not affect the stored data: mAdMob keeps its ids while enableAdMob is false, so readers must
// check the flag themselves.
struct AdSettings {
    bool enableAdMob = false;
    AdMobSettings mAdMob;
    bool enableAppLovin = false;
    AppLovinSettings mAppLovin;
    bool enableIronSource = false;
    IronSourceSettings mIronSource;

    TAPPEL_FIELDS(AdSettings, TAPPEL_FIELD(enableAdMob), TAPPEL_FIELD(mAdMob), TAPPEL_FIELD(enableAppLovin),
                  TAPPEL_FIELD(mAppLovin), TAPPEL_FIELD(enableIronSource), TAPPEL_FIELD(mIronSource))
};

}  // namespace ServiceImplementation::Configs::Ads

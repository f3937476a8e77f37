/*
 * Fixes the numbers of the ad positions, ad networks and consent states, and pairs each
 * enumeration with a TAPPEL_ENUM list that supplies the names used for text, such as in the log
 * lines of DummyAdServiceIml. The numbers are written out so that reordering lines does not change
 * them.
 */
#pragma once
// The ad enumerations, with the values they are stored and exchanged as.
#include "engine/Core/EnumInfo.hpp"

namespace Core::AdsServices {

enum class BannerAdsPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5
};
// The list repeats the enumerators by hand; a new one has to be added in both places.
TAPPEL_ENUM(BannerAdsPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)

enum class AdViewPosition {
    // The numbers run row by row through a grid of three columns: row times 3 plus column, so
    // BottomLeft is 2 * 3 + 0 = 6. They do not match BannerAdsPosition, where TopRight is 3 and
    // not 2, so one must not be cast to the other.
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    CenterLeft = 3,
    Centered = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};
TAPPEL_ENUM(AdViewPosition, TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft,
            BottomCenter, BottomRight)

enum class AdNetwork {
    None = 0,
    AdColony = 1,
    AdMob = 2,
    AppLovin = 3,
    AudienceNetwork = 4,
    Chartboost = 5,
    FairBid = 6,
    IronSource = 7,
    TapJoy = 8,
    VendorAds = 9,
    Vungle = 10
};
TAPPEL_ENUM(AdNetwork, None, AdColony, AdMob, AppLovin, AudienceNetwork, Chartboost, FairBid, IronSource,
            TapJoy, VendorAds, Vungle)

// The banner networks keep the numbers of AdNetwork (Chartboost and TapJoy have no banner).
enum class BannerAdNetwork {
    None = 0,
    AdColony = 1,
    AdMob = 2,
    AppLovin = 3,
    AudienceNetwork = 4,
    // The value jumps from 4 to 6 because 5 is Chartboost in AdNetwork; without the explicit
    // number FairBid would become 5.
    FairBid = 6,
    IronSource = 7,
    VendorAds = 9,
    Vungle = 10
};
TAPPEL_ENUM(BannerAdNetwork, None, AdColony, AdMob, AppLovin, AudienceNetwork, FairBid, IronSource, VendorAds,
            Vungle)

enum class InterstitialAdNetwork {
    // These are the same names and numbers as AdNetwork, from 0 to 10, so a change in one list has
    // to be made in the other.
    None = 0,
    AdColony = 1,
    AdMob = 2,
    AppLovin = 3,
    AudienceNetwork = 4,
    Chartboost = 5,
    FairBid = 6,
    IronSource = 7,
    TapJoy = 8,
    VendorAds = 9,
    Vungle = 10
};
TAPPEL_ENUM(InterstitialAdNetwork, None, AdColony, AdMob, AppLovin, AudienceNetwork, Chartboost, FairBid,
            IronSource, TapJoy, VendorAds, Vungle)

enum class RewardedAdNetwork {
    None = 0,
    AdColony = 1,
    AdMob = 2,
    AppLovin = 3,
    AudienceNetwork = 4,
    Chartboost = 5,
    FairBid = 6,
    IronSource = 7,
    TapJoy = 8,
    VendorAds = 9,
    Vungle = 10
};
TAPPEL_ENUM(RewardedAdNetwork, None, AdColony, AdMob, AppLovin, AudienceNetwork, Chartboost, FairBid,
            IronSource, TapJoy, VendorAds, Vungle)

enum class RewardedInterstitialAdNetwork { None = 0, AdMob = 2 };
// AdMob is 2 to agree with AdNetwork; numbered by position it would be 1, which is AdColony there.
TAPPEL_ENUM(RewardedInterstitialAdNetwork, None, AdMob)

enum class ConsentStatus { Unknown = 0, Granted = 1, Revoked = 2 };
// Unknown is 0, so a zero-initialised status does not read as consent given.
TAPPEL_ENUM(ConsentStatus, Unknown, Granted, Revoked)

}  // namespace Core::AdsServices

/*
 * Gives each ad event its own type, so that a subscriber picks an event by type and reads the
 * details from its fields. Two macros stamp the types out from a shared base, and ForEachAdSignal
 * then walks the same types at compile time for code that must treat them all alike. The two lists
 * are kept in step by hand: a signal missing from the second still compiles but is skipped by
 * every walk, whereas an unknown name there fails to compile.
 */
#pragma once
// The ad lifecycle signals. Each carries the placement its caller named (for
// example "SkipLevel"); the three load failures of banner, interstitial and
// rewarded ads also carry the back-end's message. The list below is the order
// they are declared in.
#include <string>
#include <utility>

namespace Core::AdsServices::Signals {

// There is no default constructor, so a signal cannot be made without a placement, and a plain
// string does not turn into one silently. The destructor is not virtual: handle signals as values
// and do not delete one through a pointer to this base.
struct BaseAdsSignal {
    explicit BaseAdsSignal(std::string placement) : Placement(std::move(placement)) {}

    // An owned string, so the signal does not depend on the caller's text staying alive.
    // PreloadAdService hands it unchanged to the back-ends' ready and load calls.
    std::string Placement;
};

// Makes a distinct struct rather than an alias, since the bus tells signals apart by type. For
// example, InterstitialAdClosedSignal("SkipLevel") has "SkipLevel" as its Placement. Both macros
// are undefined after the list so that they do not leak into including files.
#define TAPPEL_AD_SIGNAL(Name)                                                        \
    struct Name : BaseAdsSignal {                                                     \
        explicit Name(std::string placement) : BaseAdsSignal(std::move(placement)) {} \
    };

// Takes the placement first and the message second; both are strings, so swapping them compiles
// without complaint.
#define TAPPEL_AD_FAILURE_SIGNAL(Name)                                            \
    struct Name : BaseAdsSignal {                                                 \
        Name(std::string placement, std::string message)                          \
            : BaseAdsSignal(std::move(placement)), Message(std::move(message)) {} \
        std::string Message;                                                      \
    };

// A name that speaks of failure does not imply a Message: the medium rectangle and app-open
// failures, and the interstitial display failure, use the plain macro and carry the placement
// alone.
TAPPEL_AD_SIGNAL(BannerAdPresentedSignal)
TAPPEL_AD_SIGNAL(BannerAdDismissedSignal)
TAPPEL_AD_SIGNAL(BannerAdLoadedSignal)
TAPPEL_AD_FAILURE_SIGNAL(BannerAdLoadFailedSignal)
TAPPEL_AD_SIGNAL(BannerAdClickedSignal)
TAPPEL_AD_SIGNAL(MRecAdLoadedSignal)
TAPPEL_AD_SIGNAL(MRecAdLoadFailedSignal)
TAPPEL_AD_SIGNAL(MRecAdClickedSignal)
TAPPEL_AD_SIGNAL(MRecAdDisplayedSignal)
TAPPEL_AD_SIGNAL(MRecAdDismissedSignal)
TAPPEL_AD_SIGNAL(InterstitialAdDownloadedSignal)
TAPPEL_AD_FAILURE_SIGNAL(InterstitialAdLoadFailedSignal)
TAPPEL_AD_SIGNAL(InterstitialAdClickedSignal)
TAPPEL_AD_SIGNAL(InterstitialAdDisplayedFailedSignal)
TAPPEL_AD_SIGNAL(InterstitialAdDisplayedSignal)
TAPPEL_AD_SIGNAL(InterstitialAdClosedSignal)
TAPPEL_AD_SIGNAL(InterstitialAdCalledSignal)
TAPPEL_AD_SIGNAL(InterstitialAdEligibleSignal)
TAPPEL_AD_SIGNAL(RewardedInterstitialAdCompletedSignal)
TAPPEL_AD_SIGNAL(RewardInterstitialAdSkippedSignal)
TAPPEL_AD_SIGNAL(RewardedAdLoadedSignal)
TAPPEL_AD_FAILURE_SIGNAL(RewardedAdLoadFailedSignal)
TAPPEL_AD_SIGNAL(RewardedAdLoadClickedSignal)
TAPPEL_AD_SIGNAL(RewardedAdDisplayedSignal)
TAPPEL_AD_SIGNAL(RewardedAdCompletedSignal)
TAPPEL_AD_SIGNAL(RewardedSkippedSignal)
TAPPEL_AD_SIGNAL(RewardedAdEligibleSignal)
TAPPEL_AD_SIGNAL(RewardedAdCalledSignal)
TAPPEL_AD_SIGNAL(RewardedAdOfferSignal)
TAPPEL_AD_SIGNAL(AppOpenFullScreenContentOpenedSignal)
TAPPEL_AD_SIGNAL(AppOpenFullScreenContentFailedSignal)
TAPPEL_AD_SIGNAL(AppOpenFullScreenContentClosedSignal)
TAPPEL_AD_SIGNAL(AppOpenLoadedSignal)
TAPPEL_AD_SIGNAL(AppOpenLoadFailedSignal)
TAPPEL_AD_SIGNAL(AppOpenEligibleSignal)
TAPPEL_AD_SIGNAL(AppOpenCalledSignal)

#undef TAPPEL_AD_SIGNAL
#undef TAPPEL_AD_FAILURE_SIGNAL

// Applies F<Signal>() to every ad signal, in declaration order.
template <class F>
void ForEachAdSignal(F&& f) {
    // The visitor needs a call operator templated on the signal type and taking no arguments, such
    // as a lambda of the form []<class TSignal>() { ... }. No signal is constructed; only the type
    // is passed. The word "template" is required because f has a dependent type, and without it
    // the "<" would be read as a comparison. All calls go to the same visitor object, so it can
    // gather state along the way.
    f.template operator()<BannerAdPresentedSignal>();
    f.template operator()<BannerAdDismissedSignal>();
    f.template operator()<BannerAdLoadedSignal>();
    f.template operator()<BannerAdLoadFailedSignal>();
    f.template operator()<BannerAdClickedSignal>();
    f.template operator()<MRecAdLoadedSignal>();
    f.template operator()<MRecAdLoadFailedSignal>();
    f.template operator()<MRecAdClickedSignal>();
    f.template operator()<MRecAdDisplayedSignal>();
    f.template operator()<MRecAdDismissedSignal>();
    f.template operator()<InterstitialAdDownloadedSignal>();
    f.template operator()<InterstitialAdLoadFailedSignal>();
    f.template operator()<InterstitialAdClickedSignal>();
    f.template operator()<InterstitialAdDisplayedFailedSignal>();
    f.template operator()<InterstitialAdDisplayedSignal>();
    // The signal on which PreloadAdService reloads an interstitial placement.
    f.template operator()<InterstitialAdClosedSignal>();
    f.template operator()<InterstitialAdCalledSignal>();
    f.template operator()<InterstitialAdEligibleSignal>();
    f.template operator()<RewardedInterstitialAdCompletedSignal>();
    f.template operator()<RewardInterstitialAdSkippedSignal>();
    f.template operator()<RewardedAdLoadedSignal>();
    f.template operator()<RewardedAdLoadFailedSignal>();
    f.template operator()<RewardedAdLoadClickedSignal>();
    f.template operator()<RewardedAdDisplayedSignal>();
    // This signal and the next are the two endings of a rewarded ad after which PreloadAdService
    // reloads its placement.
    f.template operator()<RewardedAdCompletedSignal>();
    f.template operator()<RewardedSkippedSignal>();
    f.template operator()<RewardedAdEligibleSignal>();
    f.template operator()<RewardedAdCalledSignal>();
    f.template operator()<RewardedAdOfferSignal>();
    f.template operator()<AppOpenFullScreenContentOpenedSignal>();
    f.template operator()<AppOpenFullScreenContentFailedSignal>();
    f.template operator()<AppOpenFullScreenContentClosedSignal>();
    f.template operator()<AppOpenLoadedSignal>();
    f.template operator()<AppOpenLoadFailedSignal>();
    f.template operator()<AppOpenEligibleSignal>();
    f.template operator()<AppOpenCalledSignal>();
}

}  // namespace Core::AdsServices::Signals

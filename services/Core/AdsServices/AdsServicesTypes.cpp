/*
 * Describes the ad, purchase and settings types to the class registry in one straight run of calls
 * on the module builder. Each entry ties a C++ type to a name and a dotted namespace given as
 * text, and may chain the base class or interfaces the type is listed under. A base or interface
 * belonging to this module is entered before the first type that names it. The entries only
 * describe types: nothing here binds a service in a container, declares a signal on a bus or
 * creates an object.
 */
#include "services/Core/AdsServices/AdsServicesTypes.hpp"

#include "engine/DI/Lifecycle.hpp"
#include "services/Core/AdsServices/AdInfo.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "services/Core/AdsServices/IAdLoadService.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"
#include "services/Core/AdsServices/Native/NativeAdsView.hpp"
#include "services/Core/AdsServices/PreloadAdService.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "services/ServiceImplementation/AdsServices/AdRevenueTracker/IAdRevenueTracker.hpp"
#include "services/ServiceImplementation/AdsServices/AdServiceInstaller.hpp"
#include "services/ServiceImplementation/AdsServices/Signal/AppStateChangeSignal.hpp"
#include "services/ServiceImplementation/Configs/ThirdPartiesConfig.hpp"
#include "services/ServiceImplementation/IAPServices/DummyIapServices.hpp"
#include "services/ServiceImplementation/IAPServices/IIapServices.hpp"
#include "services/ServiceImplementation/IAPServices/IapInstaller.hpp"

namespace Core::AdsServices {

void RegisterAdsServicesTypes(Engine::Reflection::ModuleBuilder& module) {
    // The text is written out and not derived from the C++ scope, so renaming or moving a class
    // means changing its entry by hand as well.
    constexpr const char* AdsNs = "Core.AdsServices";
    module.Class<AdServicesConfig>("AdServicesConfig", AdsNs);
    // AdInfo and AdServicesConfig carry their own field lists, so their fields are not repeated
    // here.
    module.Class<AdInfo>("AdInfo", AdsNs);
    // ErrorInfo has neither a field list nor a default constructor, so this entry supplies little
    // more than its name.
    module.Class<ErrorInfo>("ErrorInfo", AdsNs);
    // Inside this namespace the unqualified name means the class AdsServices, not the enclosing
    // namespace of the same name.
    module.Class<AdsServices>("AdsServices", AdsNs);
    module.Interface<IAdServices>("IAdServices", AdsNs);
    module.Interface<IAOAAdService>("IAOAAdService", AdsNs);
    module.Interface<IMRECAdService>("IMRECAdService", AdsNs);
    module.Interface<IBackFillAdsService>("IBackFillAdsService", AdsNs);
    module.Interface<INativeAdsService>("INativeAdsService", AdsNs);
    // The type is named without a Native qualifier here, yet is entered under a nested namespace;
    // the string alone decides where the registry lists it.
    module.Class<NativeAdsView>("NativeAdsView", "Core.AdsServices.Native");
    // The interface has to be listed explicitly, as the call receives only the class and two
    // strings. Three contracts have a dummy listed for them: IAdServices, IAOAAdService and
    // IBackFillAdsService.
    module.Class<DummyAdServiceIml>("DummyAdServiceIml", AdsNs).Interfaces<IAdServices>();
    module.Class<DummyAOAAdServiceIml>("DummyAOAAdServiceIml", AdsNs).Interfaces<IAOAAdService>();
    module.Class<DummyIBackFillService>("DummyIBackFillService", AdsNs).Interfaces<IBackFillAdsService>();
    module.Interface<IAdLoadService>("IAdLoadService", AdsNs);
    // Only the two container lifecycle interfaces are listed, which makes the preloader known as
    // something to be started and disposed, not as an ad service.
    module.Class<PreloadAdService>("PreloadAdService", AdsNs)
        .Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>();

    constexpr const char* SignalsNs = "Core.AdsServices.Signals";
    // The common base goes in ahead of the signals that name it through Base. It has no base entry
    // of its own.
    module.Class<Signals::BaseAdsSignal>("BaseAdsSignal", SignalsNs);
    // The banner group of five. A signal added to any of these groups needs the Base call too, or
    // the registry will not connect it with BaseAdsSignal.
    module.Class<Signals::BannerAdPresentedSignal>("BannerAdPresentedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::BannerAdDismissedSignal>("BannerAdDismissedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::BannerAdLoadedSignal>("BannerAdLoadedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::BannerAdLoadFailedSignal>("BannerAdLoadFailedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::BannerAdClickedSignal>("BannerAdClickedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // The MRec group mirrors the banner one but says Displayed where the banner signals say
    // Presented, which matters when looking a signal up by name.
    module.Class<Signals::MRecAdLoadedSignal>("MRecAdLoadedSignal", SignalsNs).Base<Signals::BaseAdsSignal>();
    module.Class<Signals::MRecAdLoadFailedSignal>("MRecAdLoadFailedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::MRecAdClickedSignal>("MRecAdClickedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::MRecAdDisplayedSignal>("MRecAdDisplayedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::MRecAdDismissedSignal>("MRecAdDismissedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // For interstitials a finished load is called Downloaded, while the other groups that report
    // one say Loaded.
    module.Class<Signals::InterstitialAdDownloadedSignal>("InterstitialAdDownloadedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::InterstitialAdLoadFailedSignal>("InterstitialAdLoadFailedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::InterstitialAdClickedSignal>("InterstitialAdClickedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // A failed display is a separate type from a failed load, so a handler for one does not
    // receive the other.
    module
        .Class<Signals::InterstitialAdDisplayedFailedSignal>("InterstitialAdDisplayedFailedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::InterstitialAdDisplayedSignal>("InterstitialAdDisplayedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // DummyAdServiceIml fires this one right after logging an interstitial, so code waiting for
    // the ad to close can go on without a real ad.
    module.Class<Signals::InterstitialAdClosedSignal>("InterstitialAdClosedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::InterstitialAdCalledSignal>("InterstitialAdCalledSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::InterstitialAdEligibleSignal>("InterstitialAdEligibleSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // Rewarded interstitials have just two outcomes here, completed and skipped, and no load or
    // display signals.
    module
        .Class<Signals::RewardedInterstitialAdCompletedSignal>("RewardedInterstitialAdCompletedSignal",
                                                               SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // The name starts with Reward and not Rewarded; the text follows the C++ type exactly, and a
    // lookup has to do the same.
    module.Class<Signals::RewardInterstitialAdSkippedSignal>("RewardInterstitialAdSkippedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::RewardedAdLoadedSignal>("RewardedAdLoadedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::RewardedAdLoadFailedSignal>("RewardedAdLoadFailedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::RewardedAdLoadClickedSignal>("RewardedAdLoadClickedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::RewardedAdDisplayedSignal>("RewardedAdDisplayedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // The other signal DummyAdServiceIml fires, from the rewarded call that takes a callback.
    module.Class<Signals::RewardedAdCompletedSignal>("RewardedAdCompletedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // The name leaves out Ad, unlike the other signals in the rewarded group.
    module.Class<Signals::RewardedSkippedSignal>("RewardedSkippedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::RewardedAdEligibleSignal>("RewardedAdEligibleSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::RewardedAdCalledSignal>("RewardedAdCalledSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::RewardedAdOfferSignal>("RewardedAdOfferSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // The app-open group splits in two: the FullScreenContent names follow the ad on screen, and
    // the shorter names after them cover loading, eligibility and the call to show.
    module
        .Class<Signals::AppOpenFullScreenContentOpenedSignal>("AppOpenFullScreenContentOpenedSignal",
                                                              SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module
        .Class<Signals::AppOpenFullScreenContentFailedSignal>("AppOpenFullScreenContentFailedSignal",
                                                              SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module
        .Class<Signals::AppOpenFullScreenContentClosedSignal>("AppOpenFullScreenContentClosedSignal",
                                                              SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::AppOpenLoadedSignal>("AppOpenLoadedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    // A failure to load, as distinct from AppOpenFullScreenContentFailedSignal above.
    module.Class<Signals::AppOpenLoadFailedSignal>("AppOpenLoadFailedSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::AppOpenEligibleSignal>("AppOpenEligibleSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();
    module.Class<Signals::AppOpenCalledSignal>("AppOpenCalledSignal", SignalsNs)
        .Base<Signals::BaseAdsSignal>();

    namespace AdsImpl = ::ServiceImplementation::AdsServices;
    namespace IAPServices = ::ServiceImplementation::IAPServices;
    namespace Configs = ::ServiceImplementation::Configs;
    // From here on the types live outside Core, so they are reached through the local aliases
    // above. This signal is entered without a Base call and is not listed as an ads signal; its
    // namespace ends in Signal, not Signals.
    module.Class<AdsImpl::Signal::AppStateChangeSignal>("AppStateChangeSignal",
                                                        "ServiceImplementation.AdsServices.Signal");
    module.Interface<AdsImpl::AdRevenueTracker::IAdRevenueTracker>(
        "IAdRevenueTracker", "ServiceImplementation.AdsServices.AdRevenueTracker");
    // The installer is entered like an ordinary class, with no interface or base listed.
    module.Class<AdsImpl::AdServiceInstaller>("AdServiceInstaller", "ServiceImplementation.AdsServices");

    constexpr const char* IapNs = "ServiceImplementation.IAPServices";
    module.Class<IAPServices::IAPModel>("IAPModel", IapNs);
    // Entered without a base, so a lookup for BaseAdsSignal types does not find this purchase
    // signal.
    module.Class<IAPServices::OnRestorePurchaseCompleteSignal>("OnRestorePurchaseCompleteSignal", IapNs);
    module.Interface<IAPServices::IIapServices>("IIapServices", IapNs);
    // The purchase side follows the ad side: the contract first, then the dummy that is listed as
    // implementing it.
    module.Class<IAPServices::DummyIapServices>("DummyIapServices", IapNs)
        .Interfaces<IAPServices::IIapServices>();
    module.Class<IAPServices::IapInstaller>("IapInstaller", IapNs);

    module.Class<Configs::ThirdPartiesConfig>("ThirdPartiesConfig", "ServiceImplementation.Configs");
}

}  // namespace Core::AdsServices

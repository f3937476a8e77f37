/*
 * Stands in for a real ad back-end: requests to show, hide or load an ad become log lines, and
 * queries answer at once with fixed values. Two calls go further and fire the signal that a
 * finished ad would produce, so code waiting for it can continue. The one lasting state is the
 * removed-ads key in the default key-value store, written by RemoveAds and read by IsRemoveAds.
 * The log service is required, while the signal bus may be null.
 */
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"

#include <string>

#include <fmt/format.h>

#include "engine/Storage/KeyValueStore.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"

namespace Core::AdsServices {
namespace {

// Gives the log a fixed text for a callback that is set and an empty one otherwise, since a
// std::function has no printable name.
std::string_view TextOf(const std::function<void()>& callback) {
    return callback ? DummyAdServiceIml::CallbackText : std::string_view{};
}

}  // namespace

// The log service is kept by reference and the bus as a plain pointer; both must outlive this
// object.
DummyAdServiceIml::DummyAdServiceIml(Tarnwell::Scripts::Utilities::ILogService& logService,
                                     Engine::DI::SignalBus* signalBus)
    : logService_(logService), signalBus_(signalBus) {}

// The body is in this source file, so only code here can instantiate it for a new signal type.
template <class TSignal>
void DummyAdServiceIml::Announce(std::string_view place) {
    // A missing bus or an undeclared signal type ends the call quietly, so the dummy also works in
    // a container without the ads signals.
    if (signalBus_ == nullptr || !signalBus_->IsDeclared<TSignal>()) return;
    signalBus_->Fire(TSignal(std::string(place)));
}

// The two unnamed integers are accepted for the interface and ignored.
void DummyAdServiceIml::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int, int) {
    logService_.Log(fmt::format("Dummy show banner ad ay {0}",
                                Engine::EnumInfo<BannerAdsPosition>::ToString(bannerAdsPosition)));
}

void DummyAdServiceIml::HideBannedAd() {
    logService_.Log("Dummy hide banner ad");
}

void DummyAdServiceIml::DestroyBannerAd() {
    logService_.Log("Dummy destroy banner ad");
}

// The answer does not depend on the place, so a caller that asks first always goes on to the show
// call.
bool DummyAdServiceIml::IsInterstitialAdReady(std::string_view) {
    return true;
}

void DummyAdServiceIml::ShowInterstitialAd(std::string_view place) {
    logService_.Log("Dummy show Interstitial ad at " + std::string(place));
    Announce<Signals::InterstitialAdClosedSignal>(place);
}

bool DummyAdServiceIml::IsRewardedAdReady(std::string_view) {
    return true;
}

void DummyAdServiceIml::ShowRewardedAd(std::string_view place, std::function<void()> onCompleted) {
    // The reward is granted before the log line and the signal, so handlers of
    // RewardedAdCompletedSignal see its effects. The test is needed because calling an empty
    // std::function throws; without a callback the signal is still fired.
    if (onCompleted) onCompleted();
    logService_.Log(fmt::format("Dummy show Reward ad at {0} then do {1}", place, TextOf(onCompleted)));
    Announce<Signals::RewardedAdCompletedSignal>(place);
}

void DummyAdServiceIml::RemoveAds(bool) {
    auto& store = Engine::Storage::KeyValueStore::Default();
    // Only the presence of the key counts: IsRemoveAds asks HasKey and never reads the -1, so
    // storing 0 would mark the ads as removed just the same.
    store.SetInt(RemoveAdsKey, -1);
    store.Save();
    logService_.Log("Dummy remove Ads");
}

bool DummyAdServiceIml::IsAdsInitialized() {
    return true;
}

bool DummyAdServiceIml::IsRemoveAds() {
    // Reads the store on each call, so a removal is seen at once with no cached flag to refresh.
    return Engine::Storage::KeyValueStore::Default().HasKey(RemoveAdsKey);
}

void DummyAdServiceIml::GrantDataPrivacyConsent() {
    logService_.Log("Dummy Grant consent");
}

void DummyAdServiceIml::RevokeDataPrivacyConsent() {
    logService_.Log("Dummy Revoke consent");
}

void DummyAdServiceIml::GrantDataPrivacyConsent(AdNetwork network) {
    logService_.Log(fmt::format("Dummy Grant consent {0}", Engine::EnumInfo<AdNetwork>::ToString(network)));
}

void DummyAdServiceIml::RevokeDataPrivacyConsent(AdNetwork network) {
    logService_.Log(fmt::format("Dummy revoke consent {0}", Engine::EnumInfo<AdNetwork>::ToString(network)));
}

// A fixed answer: revoking consent above only writes a log line and does not change what is
// returned here.
ConsentStatus DummyAdServiceIml::GetDataPrivacyConsent(AdNetwork) {
    return ConsentStatus::Granted;
}

void DummyAdServiceIml::ShowRewardedAd(std::string_view place) {
    logService_.Log("Dummy show Reward ad at " + std::string(place));
}

bool DummyAdServiceIml::IsRewardedInterstitialAdReady() {
    return true;
}

void DummyAdServiceIml::ShowRewardedInterstitialAd(std::string_view place) {
    logService_.Log("Dummy show Rewarded Interstitial ad at " + std::string(place));
}

void DummyAdServiceIml::ShowRewardedInterstitialAd(std::string_view place,
                                                   std::function<void()> onCompleted) {
    logService_.Log(
        fmt::format("Dummy show Rewarded Interstitial ad at {0} then do {1}", place, TextOf(onCompleted)));
}

// Keeps a reference to the log service, which must outlive this object; there is no signal bus
// here, so app-open calls leave only log lines.
DummyAOAAdServiceIml::DummyAOAAdServiceIml(Tarnwell::Scripts::Utilities::ILogService& logService)
    : logService_(logService) {}

void DummyAOAAdServiceIml::ShowAdIfAvailable() {
    logService_.Log("Dummy show app open ad");
}

void DummyAOAAdServiceIml::LoadAOAAd() {
    logService_.Log("Dummy load app open ad");
}

}  // namespace Core::AdsServices

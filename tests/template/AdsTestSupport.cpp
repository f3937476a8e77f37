// The ad tests' shared pieces, compiled once.
#include "tests/template/AdsTestSupport.hpp"

namespace TemplateTests {

// Builds a bus on which the ad signals and the reward request can be fired, and records what a
// test's ad calls do as plain text lines. ScriptedAds and AdSignalJournal can share one vector,
// which puts calls and signals in a single order.
std::shared_ptr<Engine::DI::SignalBus> MakeAdsBus() {
    auto bus = std::make_shared<Engine::DI::SignalBus>();
    Core::AdsServices::Signals::ForEachAdSignal([&bus]<class TSignal>() { bus->DeclareSignal<TSignal>(); });
    bus->DeclareSignal<Velmora::Skerrin::Skerrin::Signals::SkerrinAddRewardsSignal>();
    return bus;
}

// The handlers capture this, and the shared bus may outlive the journal, so they are removed here.
AdSignalJournal::~AdSignalJournal() {
    for (const auto& token : tokens_) bus_->TryUnsubscribe(token);
}

void ScriptedAds::ShowBannerAd(Core::AdsServices::BannerAdsPosition position, int width, int height) {
    journal_.push_back(
        "ShowBannerAd " +
        std::string(Engine::EnumInfo<Core::AdsServices::BannerAdsPosition>::ToString(position)) + " " +
        std::to_string(width) + "x" + std::to_string(height));
}

void ScriptedAds::ShowInterstitialAd(std::string_view place) {
    journal_.push_back("ShowInterstitialAd:" + std::string(place));
}

void ScriptedAds::ShowRewardedAd(std::string_view place, std::function<void()> onCompleted) {
    // OnShowRewarded runs before the push, so lines it journals itself land ahead of this one.
    journal_.push_back("ShowRewardedAd:" + std::string(place) + (OnShowRewarded ? OnShowRewarded() : ""));
    if (onCompleted) onCompleted();
}

bool ScriptedAds::IsAdsInitialized() {
    if (InitializedThrows) throw std::runtime_error("ad back-end broke");
    return Initialized;
}

void ScriptedAds::HideBannedAd() {
    journal_.push_back("HideBannedAd");
}

void ScriptedAds::DestroyBannerAd() {
    journal_.push_back("DestroyBannerAd");
}

}  // namespace TemplateTests

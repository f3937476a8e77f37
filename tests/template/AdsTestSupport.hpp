#pragma once
// What the template's ad tests share: a signal bus with every ad signal and
// the reward request declared, a journal of the ad signals fired on it, and
// an ad back-end whose answers a test sets and whose calls it reads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/EnumInfo.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"

namespace TemplateTests {

inline std::shared_ptr<Engine::DI::SignalBus> MakeAdsBus() {
    auto bus = std::make_shared<Engine::DI::SignalBus>();
    Core::AdsServices::Signals::ForEachAdSignal([&bus]<class TSignal>() { bus->DeclareSignal<TSignal>(); });
    bus->DeclareSignal<Velmora::Skerrin::Skerrin::Signals::SkerrinAddRewardsSignal>();
    return bus;
}

// Lines "Name:placement" for the signals it was told to watch, in firing order.
class AdSignalJournal {
public:
    explicit AdSignalJournal(std::shared_ptr<Engine::DI::SignalBus> bus) : bus_(std::move(bus)) {}
    ~AdSignalJournal() {
        for (const auto& token : tokens_) bus_->TryUnsubscribe(token);
    }

    template <class TSignal>
    void Watch(std::string name) {
        tokens_.push_back(bus_->Subscribe<TSignal>(
            [this, name](const TSignal& signal) { Lines.push_back(name + ":" + signal.Placement); }));
    }

    std::vector<std::string> Lines;

private:
    std::shared_ptr<Engine::DI::SignalBus> bus_;
    std::vector<Engine::DI::SubscriptionToken> tokens_;
};

// An ad back-end that answers as told and writes each call into a journal
// (its own, or one shared with the signals).
class ScriptedAds : public Core::AdsServices::IAdServices {
public:
    explicit ScriptedAds(std::vector<std::string>& journal) : journal_(journal) {}

    void ShowBannerAd(Core::AdsServices::BannerAdsPosition position, int width, int height) override {
        journal_.push_back("ShowBannerAd " +
                           std::string(Engine::EnumInfo<Core::AdsServices::BannerAdsPosition>::ToString(position)) +
                           " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void HideBannedAd() override { journal_.push_back("HideBannedAd"); }
    void DestroyBannerAd() override { journal_.push_back("DestroyBannerAd"); }
    bool IsInterstitialAdReady(std::string_view) override { return InterstitialReady; }
    void ShowInterstitialAd(std::string_view place) override {
        journal_.push_back("ShowInterstitialAd:" + std::string(place));
    }
    bool IsRewardedAdReady(std::string_view) override { return RewardedReady; }
    void ShowRewardedAd(std::string_view place, std::function<void()> onCompleted) override {
        journal_.push_back("ShowRewardedAd:" + std::string(place) + (OnShowRewarded ? OnShowRewarded() : ""));
        if (onCompleted) onCompleted();
    }
    void RemoveAds(bool) override { Removed = true; }
    bool IsAdsInitialized() override {
        if (InitializedThrows) throw std::runtime_error("ad back-end broke");
        return Initialized;
    }
    bool IsRemoveAds() override { return Removed; }

    bool Initialized = true;
    bool InitializedThrows = false;
    bool Removed = false;
    bool InterstitialReady = true;
    bool RewardedReady = true;
    // Appended to the show line: what the test wants to see at that moment.
    std::function<std::string()> OnShowRewarded;

private:
    std::vector<std::string>& journal_;
};

}  // namespace TemplateTests

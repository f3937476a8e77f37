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

std::shared_ptr<Engine::DI::SignalBus> MakeAdsBus();

// Lines "Name:placement" for the signals it was told to watch, in firing order.
class AdSignalJournal {
public:
    explicit AdSignalJournal(std::shared_ptr<Engine::DI::SignalBus> bus) : bus_(std::move(bus)) {}
    ~AdSignalJournal();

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

    void ShowBannerAd(Core::AdsServices::BannerAdsPosition position, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override;
    bool IsInterstitialAdReady(std::string_view) override { return InterstitialReady; }
    void ShowInterstitialAd(std::string_view place) override;
    bool IsRewardedAdReady(std::string_view) override { return RewardedReady; }
    void ShowRewardedAd(std::string_view place, std::function<void()> onCompleted) override;
    void RemoveAds(bool) override { Removed = true; }
    bool IsAdsInitialized() override;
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

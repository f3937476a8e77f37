#pragma once
// The ad counters: the ads facade counts every interstitial and rewarded ad it
// shows.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/DI/Deps.hpp"
#include "engine/Text/Arithmetic.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/SkerrinAdsData.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

class SkerrinAdsController : public ISkerrinControllerData {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<SkerrinAdsData>>;
    explicit SkerrinAdsController(std::shared_ptr<SkerrinAdsData> adsData) : adsData_(std::move(adsData)) {}

    // Each adds 1 (32-bit counts wrap as stored numbers do).
    void UpdateWatchedInterstitialAds() {
        adsData_->WatchedInterstitialAds =
            Engine::Numbers::WrapAdd<std::int32_t>(adsData_->WatchedInterstitialAds, 1);
    }
    void UpdateWatchedRewardedAds() {
        adsData_->WatchedRewardedAds =
            Engine::Numbers::WrapAdd<std::int32_t>(adsData_->WatchedRewardedAds, 1);
    }

    // How many interstitial and rewarded ads the facade has shown.
    std::int32_t WatchedInterstitialAds() const { return adsData_->WatchedInterstitialAds; }
    std::int32_t WatchedRewardedAds() const { return adsData_->WatchedRewardedAds; }

private:
    std::shared_ptr<SkerrinAdsData> adsData_;
};

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers

/*
 * Answers an ad preloader's questions from public fields that the test fills in, and writes down
 * the load requests instead of loading anything. Both kinds of request go into one list, so their
 * order relative to each other can be checked. Recording a load does not make its place ready: the
 * test does that by adding to the sets.
 */
#pragma once
// A recording ad loader for the preloader's tests.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/Core/AdsServices/IAdLoadService.hpp"

namespace TestSupport {

class RecordingAdLoader : public Core::AdsServices::IAdLoadService {
public:
    const ServiceImplementation::Configs::Ads::AdNetworkSettings* AdNetworkSettings() const override {
        return settings;
    }
    bool IsRewardedAdReady(std::string_view place) override {
        return readyRewarded.count(std::string(place)) > 0;
    }
    bool IsInterstitialAdReady(std::string_view place) override {
        return readyInterstitial.count(std::string(place)) > 0;
    }
    bool IsRemoveAds() override { return removeAds; }
    void LoadRewardAds(std::string_view place) override { calls.push_back("rewarded:" + std::string(place)); }
    void LoadInterstitialAd(std::string_view place) override {
        calls.push_back("interstitial:" + std::string(place));
    }

    // Null until a test sets it, and not owned: the settings must outlive their use here.
    const ServiceImplementation::Configs::Ads::AdNetworkSettings* settings = nullptr;
    std::set<std::string> readyRewarded;
    std::set<std::string> readyInterstitial;
    bool removeAds = false;
    std::vector<std::string> calls;
};

}  // namespace TestSupport

// The feature flags follow remote configuration: true until a fetch
// succeeds, then the remote values (absent keys keep true).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Testing/HeadlessEngine.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/IRemoteConfig.hpp"
#include "template/Installers/SkerrinFeatureConfig.hpp"

namespace SkerrinFeatureConfigTest {
namespace {

using Velmora::Skerrin::Skerrin::SkerrinFeatureConfig;

// Remote values by key, readable once Fetched is set.
class RemoteValues final : public ServiceImplementation::FireBaseRemoteConfig::IRemoteConfig {
public:
    bool Fetched = false;
    // The transparent std::less<> lets find() take the string_view key directly, without building
    // a std::string for each lookup.
    std::map<std::string, std::string, std::less<>> Values;

    // The getters below answer from Values whatever Fetched says. The flags therefore have to ask
    // this first; reading the values too early would show up as a false flag in the tests.
    bool IsConfigFetchedSucceed() const override { return Fetched; }
    std::string GetRemoteConfigStringValue(std::string_view key, std::string_view fallback) override {
        auto found = Values.find(key);
        return found == Values.end() ? std::string(fallback) : found->second;
    }
    bool GetRemoteConfigBoolValue(std::string_view key, bool fallback) override {
        auto found = Values.find(key);
        // Only the exact text "true" gives true, so a present key holding "false", "True" or "1"
        // gives false. The fallback is used for an absent key alone.
        return found == Values.end() ? fallback : found->second == "true";
    }
    // The numeric getters ignore both the key and Values, since the tests here use only boolean
    // flags.
    std::int64_t GetRemoteConfigLongValue(std::string_view, std::int64_t fallback) override { return fallback; }
    double GetRemoteConfigDoubleValue(std::string_view, double fallback) override { return fallback; }
    std::int32_t GetRemoteConfigIntValue(std::string_view, std::int32_t fallback) override { return fallback; }
    float GetRemoteConfigFloatValue(std::string_view, float fallback) override { return fallback; }
};

// One false flag among the ten is enough to fail this. The list is kept by hand, so a flag added
// to the class goes unchecked until it is added here too.
bool AllTrue(const SkerrinFeatureConfig& flags) {
    return flags.IsDailyRewardEnable && flags.IsLeaderboardEnable && flags.IsLuckySpinEnable &&
           flags.IsChestRoomEnable && flags.IsIAPEnable && flags.IsRemoveAdsEnable && flags.IsSuggestionEnable &&
           flags.IsBuildingEnable && flags.IsVFXEnable && flags.IsSFXEnable;
}

TEST(SkerrinFeatureConfig, EveryFlagStaysTrueWhileNoFetchSucceeds) {
    Engine::Testing::HeadlessEngine engine;
    RemoteValues remote;
    // Two keys hold "false" on purpose: with an empty map the fallbacks could keep the flags true
    // even if they were read without a fetch.
    remote.Values = {{"IsDailyRewardEnable", "false"}, {"IsSFXEnable", "false"}};
    SkerrinFeatureConfig flags(remote);
    flags.Initialize();
    engine.Step(600);
    EXPECT_TRUE(AllTrue(flags));
}

TEST(SkerrinFeatureConfig, RemoteValuesArriveOnTheFirstFrameAfterTheFetch) {
    Engine::Testing::HeadlessEngine engine;
    RemoteValues remote;
    remote.Values = {{"IsDailyRewardEnable", "false"}, {"IsVFXEnable", "false"}};
    SkerrinFeatureConfig flags(remote);
    flags.Initialize();
    // These frames pass before the fetch, so the flags are already waiting when Fetched turns
    // true.
    engine.Step(3);
    remote.Fetched = true;
    EXPECT_TRUE(flags.IsDailyRewardEnable) << "read on a frame, not at once";
    engine.Step();
    EXPECT_FALSE(flags.IsDailyRewardEnable);
    EXPECT_FALSE(flags.IsVFXEnable);
    // Keys the remote does not hold keep their default.
    EXPECT_TRUE(flags.IsLeaderboardEnable);
    EXPECT_TRUE(flags.IsSFXEnable);
    // Set directly, a flag keeps the value.
    flags.IsIAPEnable = false;
    // The remote holds no key for this flag, so reading again with a fallback of true would switch
    // it back on during these frames.
    engine.Step(10);
    EXPECT_FALSE(flags.IsIAPEnable);
}

TEST(SkerrinFeatureConfig, AnAnswerAfterTheFlagsEndedTouchesNothing) {
    Engine::Testing::HeadlessEngine engine;
    RemoteValues remote;
    {
        // The inner scope ends the flags while the engine and the remote live on, leaving a
        // pending wait, if one were still registered, to run in the steps below.
        SkerrinFeatureConfig flags(remote);
        flags.Initialize();
    }
    remote.Fetched = true;
    engine.Step(2);  // under the address sanitizer a write to the ended flags would fail here
    SUCCEED();
}

}  // namespace
}  // namespace SkerrinFeatureConfigTest

// The ad placeholders of builds without an ad network: what each request logs
// and answers, and the removed-ads state in the settings store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace AdPlaceholdersTest {
namespace {

using namespace Core::AdsServices;
using Engine::Storage::KeyValueStore;

class AdPlaceholdersTest : public ::testing::Test {
protected:
    // The folder is set before the default store is dropped, so the next use of the default store
    // opens its file in this test's folder. TearDown drops the store first, while the folder
    // setting still stands.
    void SetUp() override {
        Engine::Storage::Paths::SetDataFolder(folder.Path());
        KeyValueStore::ResetDefaultForTests();
    }
    void TearDown() override {
        KeyValueStore::ResetDefaultForTests();
        Engine::Storage::Paths::ResetForTests();
    }

    // Only messages at log level, in the order they were written; warnings and errors do not show
    // up here.
    std::vector<std::string> Lines() const { return engine.Console().Messages(Engine::ConsoleLevel::Log); }

    TestSupport::TempFolder folder;
    Engine::Testing::HeadlessEngine engine;
    Tarnwell::Scripts::Utilities::LogService log;
    // Built from the log service, which must therefore stay declared above it: members are
    // initialised in the order of their declaration.
    DummyAdServiceIml ads{log};
};

TEST_F(AdPlaceholdersTest, EveryRequestLogsOnePlainLine) {
    struct Case {
        std::function<void(DummyAdServiceIml&)> request;
        std::string line;
    };
    // The texts are compared whole, spelling and spaces included. The callback decides the ending:
    // a null one leaves "then do " with nothing after it, a real one adds System.Action, and
    // leaving the argument out drops the ending altogether.
    const std::vector<Case> cases = {
        {[](auto& a) { a.ShowBannerAd(BannerAdsPosition::Bottom, 320, 50); },
         "Dummy show banner ad ay Bottom"},
        {[](auto& a) { a.HideBannedAd(); }, "Dummy hide banner ad"},
        {[](auto& a) { a.DestroyBannerAd(); }, "Dummy destroy banner ad"},
        {[](auto& a) { a.ShowInterstitialAd("replay"); }, "Dummy show Interstitial ad at replay"},
        {[](auto& a) { a.ShowRewardedAd("SkipLevel", nullptr); },
         "Dummy show Reward ad at SkipLevel then do "},
        {[](auto& a) { a.ShowRewardedAd("x2_reward"); }, "Dummy show Reward ad at x2_reward"},
        {[](auto& a) { a.ShowRewardedInterstitialAd("unlock"); },
         "Dummy show Rewarded Interstitial ad at unlock"},
        {[](auto& a) { a.ShowRewardedInterstitialAd("unlock", [] {}); },
         "Dummy show Rewarded Interstitial ad at unlock then do System.Action"},
        {[](auto& a) { a.GrantDataPrivacyConsent(); }, "Dummy Grant consent"},
        {[](auto& a) { a.RevokeDataPrivacyConsent(); }, "Dummy Revoke consent"},
        {[](auto& a) { a.GrantDataPrivacyConsent(AdNetwork::AdMob); }, "Dummy Grant consent AdMob"},
        {[](auto& a) { a.RevokeDataPrivacyConsent(AdNetwork::IronSource); },
         "Dummy revoke consent IronSource"},
        // Text with format braces is shown as it is.
        {[](auto& a) { a.ShowInterstitialAd("{0}"); }, "Dummy show Interstitial ad at {0}"},
    };
    for (const Case& c : cases) {
        // Without this the lines of earlier requests would pile up. Comparing with a list of one
        // also catches a request that logs twice.
        engine.Console().Clear();
        c.request(ads);
        EXPECT_EQ(Lines(), std::vector<std::string>{c.line}) << c.line;
    }
}

TEST_F(AdPlaceholdersTest, EveryAdIsReadyAndARewardedAdCompletesBeforeItsLineAndBeforeReturning) {
    EXPECT_TRUE(ads.IsAdsInitialized());
    EXPECT_TRUE(ads.IsInterstitialAdReady(""));
    EXPECT_TRUE(ads.IsRewardedAdReady("SkipLevel"));
    EXPECT_TRUE(ads.IsRewardedInterstitialAdReady());
    EXPECT_EQ(ads.GetDataPrivacyConsent(AdNetwork::Vungle), ConsentStatus::Granted);

    std::vector<std::string> linesAtCompletion;
    int completions = 0;
    // The callback copies the log at the moment it runs. An empty copy proves that the reward
    // comes before the line, and a count of one with no engine step in between proves that it
    // comes before the call returns.
    ads.ShowRewardedAd("SkipLevel", [&] {
        ++completions;
        linesAtCompletion = Lines();
    });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(linesAtCompletion.empty());
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dummy show Reward ad at SkipLevel then do System.Action"});

    // The rewarded interstitial only logs.
    ads.ShowRewardedInterstitialAd("unlock", [&] { ++completions; });
    // Still 1: this callback was accepted and named in the log, but not run. Code that waits for
    // it to give a reward would wait in vain with this placeholder.
    EXPECT_EQ(completions, 1);
}

TEST_F(AdPlaceholdersTest, AShownAdEndsAsARealOneDoes) {
    using namespace Core::AdsServices::Signals;
    // Declared before the service, which gets only the raw pointer, so that the bus is destroyed
    // after it.
    auto bus = std::make_shared<Engine::DI::SignalBus>();
    std::vector<std::string> moments;
    DummyAdServiceIml announced{log, bus.get()};
    // Undeclared signals: nothing to announce to, and nothing fails.
    announced.ShowRewardedAd("SkipLevel", [&] { moments.push_back("reward"); });
    announced.ShowInterstitialAd("replay");
    EXPECT_EQ(moments, std::vector<std::string>{"reward"});

    // The templated lambda is called once for each ad signal type, which declares them all. From
    // here on the same requests reach subscribers.
    ForEachAdSignal([&bus]<class TSignal>() { bus->DeclareSignal<TSignal>(); });
    bus->Subscribe<RewardedAdCompletedSignal>(
        [&](const RewardedAdCompletedSignal& s) { moments.push_back("completed " + s.Placement); });
    bus->Subscribe<InterstitialAdClosedSignal>(
        [&](const InterstitialAdClosedSignal& s) { moments.push_back("closed " + s.Placement); });
    // Drops the reward recorded while the signals were undeclared, so the list below holds only
    // the announced requests.
    moments.clear();
    announced.ShowRewardedAd("SkipLevel", [&] { moments.push_back("reward"); });
    announced.ShowRewardedAd("x2_reward", nullptr);
    announced.ShowInterstitialAd("replay");
    // The reward callback runs before the completed signal of the same ad. A null callback does
    // not hold the signal back, so x2_reward is announced as well.
    EXPECT_EQ(moments, (std::vector<std::string>{"reward", "completed SkipLevel", "completed x2_reward",
                                                 "closed replay"}));
}

TEST_F(AdPlaceholdersTest, RemovedAdsAreStoredAndCommittedAtOnce) {
    EXPECT_FALSE(ads.IsRemoveAds());
    ads.RemoveAds(true);
    EXPECT_TRUE(ads.IsRemoveAds());
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dummy remove Ads"});
    // The stored number is -1, but it is the key's presence that counts, as the test on other
    // values shows.
    EXPECT_EQ(KeyValueStore::Default().GetInt(DummyAdServiceIml::RemoveAdsKey), -1);

    // Another reader of the file sees it while this run goes on (no quit needed).
    KeyValueStore reader(Engine::Storage::Paths::DataFolder() / std::string(KeyValueStore::DefaultFileName));
    // A second store on the same file can see only what has been committed, so finding the key
    // shows that the removal was written at once.
    EXPECT_TRUE(reader.HasKey(DummyAdServiceIml::RemoveAdsKey));

    // A later run still has ads removed.
    KeyValueStore::ResetDefaultForTests();
    // The default store was dropped just before, so this answer has to come from the file and not
    // from values held in memory.
    EXPECT_TRUE(ads.IsRemoveAds());
}

// Neither the text "no" nor the number 0 brings ads back. Only the key's existence is looked at,
// so undoing a removal means deleting the key, not writing another value.
TEST_F(AdPlaceholdersTest, AnyValueUnderTheKeyCountsAsRemoved) {
    KeyValueStore::Default().SetString(DummyAdServiceIml::RemoveAdsKey, "no");
    EXPECT_TRUE(ads.IsRemoveAds());
    KeyValueStore::Default().SetInt(DummyAdServiceIml::RemoveAdsKey, 0);
    EXPECT_TRUE(ads.IsRemoveAds());
}

TEST_F(AdPlaceholdersTest, AppOpenCountsAsShownAndBackFillIsNeverReady) {
    DummyAOAAdServiceIml aoa{log};
    EXPECT_FALSE(aoa.IsShowingAd());
    EXPECT_TRUE(aoa.IsShowedFirstOpen());
    EXPECT_FLOAT_EQ(aoa.LoadingTimeToShowAOA(), 1.0f);
    EXPECT_FALSE(aoa.IsResumedFromAdsOrIAP());
    // The flag starts false and simply keeps what it is given; showing or loading an ad is not
    // needed to change it.
    aoa.SetIsResumedFromAdsOrIAP(true);
    EXPECT_TRUE(aoa.IsResumedFromAdsOrIAP());
    aoa.ShowAdIfAvailable();
    aoa.LoadAOAAd();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Dummy show app open ad", "Dummy load app open ad"}));

    DummyIBackFillService backFill;
    engine.Console().Clear();
    // The empty place name is included, so the answer does not depend on a place being given.
    for (const char* place : {"", "replay", "SkipLevel"}) {
        EXPECT_FALSE(backFill.IsInterstitialAdReady(place));
        backFill.LoadInterstitialAd(place);
        backFill.ShowInterstitialAd(place);
    }
    // Records is checked here and not Lines, so a message at another level would fail as well:
    // unlike the other placeholders, this one is silent.
    EXPECT_TRUE(engine.Console().Records().empty());
}

// A plain test without the fixture: the defaults come from the constructor alone and need neither
// engine nor storage.
TEST(AdServicesConfig, StartsWithItsDefaults) {
    const AdServicesConfig config;
    EXPECT_TRUE(config.EnableBannerAd() && config.EnableInterstitialAd() && config.EnableMRECAd() &&
                config.EnableAOAAd() && config.EnableRewardedAd() && config.EnableRewardedInterstitialAd() &&
                config.EnableNativeAd());
    EXPECT_EQ(config.IntervalLoadAds(), 5);
    EXPECT_EQ(config.InterstitialAdInterval(), 10);
    EXPECT_EQ(config.MinPauseSecondToShowAoaAd(), 0);
}

}  // namespace
}  // namespace AdPlaceholdersTest

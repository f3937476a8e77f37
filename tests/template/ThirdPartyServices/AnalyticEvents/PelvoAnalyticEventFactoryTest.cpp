// The Pelvo factory as the analytics log receives its events: the level,
// interstitial and rewarded moments it sends its own way (restart from the
// level's status, the internet flag at the moment, success or skip), the
// moments it leaves to the defaults, its attribution customisation, and its
// being the one factory this build names.
#include "template/ThirdPartyServices/AnalyticEvents/PelvoAnalyticEventFactory.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/OSTRA/OSTRAEvents.hpp"
#include "tests/template/AnalyticsLogSupport.hpp"
#include "tests/template/Models/Controllers/ProgressWorld.hpp"

namespace PelvoAnalyticEventFactoryTest {
namespace {

using Velmora::Skerrin::Skerrin::Services::IInternetService;
using Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::BaseAnalyticEventFactory;
using Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::EventPtr;
using Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::PelvoAnalyticEventFactory;
namespace OSTRA = Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::OSTRA;
using Strings = std::vector<std::string>;

// Reachability as a test sets it.
class SwitchableInternet : public IInternetService {
public:
    // The time and day answers are fixed and already completed, so nothing here waits for a
    // network or a frame. Only the reachability answer can be changed by a test.
    Engine::Async::Task<Engine::DateTime> GetCurrentTimeAsync() override { return Engine::Async::FromResult(Engine::DateTime()); }
    Engine::Async::Task<Engine::DateTime> GetCurrentUTCTimeAsync() override {
        return Engine::Async::FromResult(Engine::DateTime());
    }
    // Reads the field on each call, so a test can switch it after the container has been built.
    bool IsInternetAvailable() const override { return Available; }
    Engine::Async::Task<bool> IsDifferentDay(Engine::DateTime) override { return Engine::Async::FromResult(false); }
    bool IsDifferentDay(Engine::DateTime, Engine::DateTime) override { return false; }
    // Starts as true, which is why the first table of cases expects internet_available to be true.
    bool Available = true;
};

// Adds the analytics log, a switchable internet service and the factory under test to the progress
// world, whose levels decide the restart flag. Each test calls Start before it resolves anything
// from the container.
class PelvoAnalyticEventFactoryTest : public ProgressTests::ProgressWorld {
protected:
    void BindMore(Engine::DI::DiContainer& c) override {
        TemplateTests::InstallAnalyticsRoad(c, false);
        // The deleter does nothing because internet is a member of the fixture. With the default
        // deleter the container's last reference would call delete on memory that was never
        // allocated on its own.
        c.Bind<IInternetService>().FromInstance(std::shared_ptr<IInternetService>(&internet, [](auto*) {}));
        // Bound under its own type as well as its interfaces, which is what lets Factory() resolve
        // the concrete class.
        c.BindInterfacesAndSelfTo<PelvoAnalyticEventFactory>().AsCached();
    }

    PelvoAnalyticEventFactory& Factory() { return *container->Resolve<PelvoAnalyticEventFactory>(); }
    // The log line of one event built and tracked now.
    std::string Sent(const EventPtr& event) {
        // Remembers where the log ends, so lines written earlier, at start-up or by previous
        // cases, are not counted.
        const std::size_t from = analyticsLog.Size();
        container->Resolve<Core::AnalyticServices::IAnalyticServices>()->Track(event);
        const Strings events = analyticsLog.Events(from);
        // Any count other than one gives a text such as "(0 events)" or "(2 events)". That matches
        // no expected line, so the test fails and shows how many events came out.
        return events.size() == 1 ? events[0] : "(" + std::to_string(events.size()) + " events)";
    }

    SwitchableInternet internet;
    TemplateTests::AnalyticsLog analyticsLog;
};

TEST_F(PelvoAnalyticEventFactoryTest, ThePublishersMomentsGoOutUnderItsOwnRecords) {
    Start();
    // Tracking needs the service running, and each test that reads the log starts it explicitly
    // after Start has set up the container.
    container->Resolve<Core::AnalyticServices::IAnalyticServices>()->Start();
    auto& f = Factory();
    // Each expected line is the event name followed by key:type=value pairs. LevelWin(4, 0, 3),
    // for example, gives level_passed with level 4 and time_spent 0, and its third argument does
    // not appear. Flags are logged as text, true or false.
    const std::vector<std::pair<std::function<EventPtr()>, std::string>> cases{
        {[&] { return f.InterstitialShow(4, "replay"); },
         "show_interstitial_ads internet_available:text=true placement:text=replay"},
        {[&] { return f.InterstitialShowCompleted(4, "replay"); }, "interstitial_ads_success placement:text=replay"},
        {[&] { return f.RewardedVideoEligible("SkipLevel"); }, "ads_reward_eligible placement:text=SkipLevel"},
        {[&] { return f.RewardedVideoOffer("Collection"); }, "ads_reward_offer placement:text=Collection"},
        // No placement, not even as a parameter.
        {[&] { return f.RewardedVideoDownloaded("SkipLevel"); }, "ads_rewarded_downloaded"},
        {[&] { return f.RewardedVideoCalled("SkipLevel"); }, "ads_rewarded_called"},
        {[&] { return f.RewardedVideoShow(4, "x2_reward"); },
         "show_rewarded_ads internet_available:text=true placement:text=x2_reward"},
        {[&] { return f.RewardedVideoShowCompleted(0, "x2_reward", true); },
         "rewarded_ads_success placement:text=x2_reward result:text=success"},
        {[&] { return f.RewardedVideoShowCompleted(0, "x2_reward", false); },
         "rewarded_ads_success placement:text=x2_reward result:text=skip"},
        {[&] { return f.LevelWin(4, 0, 3); }, "level_passed level:int64=4 time_spent:int64=0"},
        {[&] { return f.LevelLose(4, 15, 2); }, "level_failed level:int64=4 time_spent:int64=15"},
        // time, not time_spent
        {[&] { return f.LevelSkipped(4, 0); }, "level_skipped level:int64=4 time:int64=0"},
        // The defaults where Pelvo sends nothing of its own.
        {[&] { return f.InterstitialEligible("replay"); }, "interstitial_ad_eligible placememt:text=replay"},
        {[&] { return f.FirstWin(4, 0); }, "first_win level:int64=4 time_spent:int64=0"},
        {[&] { return f.TutorialCompletion(true, "tap_gun"); },
         "tutorial_completion success:text=true tutorial_id:text=tap_gun"},
    };
    // The event is built and tracked in one step for each case, so every case uses the state of
    // the world at that moment.
    for (const auto& [make, line] : cases) EXPECT_EQ(Sent(make()), line);

    // The internet flag is read when the event is built.
    internet.Available = false;
    // The same call on the same factory gave true in the table above, so a flag remembered from
    // construction or from an earlier event would fail here.
    EXPECT_EQ(Sent(f.RewardedVideoShow(4, "x2_reward")),
              "show_rewarded_ads internet_available:text=false placement:text=x2_reward");
    // These two names are the same as those the default factory returns.
    EXPECT_EQ(Factory().LevelMaxProperty(), "level_max");
    EXPECT_EQ(Factory().DaysPlayedProperty(), "days_played");
}

TEST_F(PelvoAnalyticEventFactoryTest, ALevelStartIsARestartOnlyWhenTheLevelWasPassed) {
    Start();
    container->Resolve<Core::AnalyticServices::IAnalyticServices>()->Start();
    // Passing level 1 makes level 2 the current one, so the skip on the next line applies to level
    // 2 and leaves level 3 untouched.
    Levels().PassCurrentLevel();  // 1 passed
    Levels().SkipCurrentLevel();  // 2 skipped
    auto& f = Factory();
    // The 300 passed as the second argument is not logged, whereas the default level start sends
    // that argument as gold.
    EXPECT_EQ(Sent(f.LevelStart(1, 300)), "level_start level:int64=1 restart:text=true");
    // A skipped level has been left behind but not passed, so starting it again does not count as
    // a restart.
    EXPECT_EQ(Sent(f.LevelStart(2, 300)), "level_start level:int64=2 restart:text=false");
    // Level 3 was neither passed nor skipped, which covers a level met for the first time.
    EXPECT_EQ(Sent(f.LevelStart(3, 300)), "level_start level:int64=3 restart:text=false");
}

TEST_F(PelvoAnalyticEventFactoryTest, ItsCustomisationsAndItsPlaceAsTheOneFactoryOfTheBuild) {
    Start();
    const auto partner = Factory().AppsFlyerAnalyticsEventCustomizationConfig();
    ASSERT_NE(partner, nullptr);
    // The count fixes the size of the set, while only two of its members are checked by type
    // below. Adding or removing an ignored event means changing this number.
    EXPECT_EQ(partner->IgnoreEvents.Count(), 5u);
    EXPECT_TRUE(partner->IgnoreEvents.Contains(
        Engine::Reflection::TypeIdOf<Core::AnalyticServices::CommonEvents::GameStarted>()));
    EXPECT_TRUE(partner->IgnoreEvents.Contains(Engine::Reflection::TypeIdOf<OSTRA::AdsRewardOffer>()));
    Strings names;
    // Joins each pair into one text such as LevelComplete=af_level_achieved, so a single
    // comparison covers names and tokens together. The left side is in class-name form, not the
    // snake case seen in the log.
    for (const auto& [raw, token] : partner->CustomEventKeys) names.push_back(raw + "=" + token);
    // Compares by position, so besides a missing or extra pair a change in the iteration order of
    // the map fails too.
    EXPECT_EQ(names, (Strings{"BannerShown=af_banner_shown", "LevelComplete=af_level_achieved",
                              "AdInterLoad=af_inters_api_called", "AdInterShow=af_inters_displayed",
                              "AdInterDownloaded=af_inters_ad_eligible", "AdsRewardClick=af_rewarded_ad_eligible",
                              "AdsRewardedDownloaded=af_rewarded_api_called", "AdsRewardShow=af_rewarded_displayed",
                              "AdsRewardComplete=af_rewarded_ad_completed"}));
    const auto tracker = Factory().FireBaseAnalyticsEventCustomizationConfig();
    ASSERT_NE(tracker, nullptr);
    // Nothing is ignored or renamed for this tracker, but it still gets a config object and not
    // null.
    EXPECT_TRUE(tracker->IgnoreEvents.Empty());
    EXPECT_TRUE(tracker->CustomEventKeys.Empty());

    Strings concrete;
    // Looks only at what RegisterLayers put into the shared registry. A subclass written for a
    // test does not appear unless it is registered, while a second concrete factory added to a
    // layer would fail the comparison.
    for (const auto* type : TemplateTests::Registry().DerivedTypes<BaseAnalyticEventFactory>())
        if (!type->IsAbstract) concrete.push_back(type->FullName);
    EXPECT_EQ(concrete,
              Strings{"Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.PelvoAnalyticEventFactory"});
}

}  // namespace
}  // namespace PelvoAnalyticEventFactoryTest

// The analytics handler on the real road: the level, currency and ad moments
// of a run become the Pelvo events and the template's user properties, read
// back from the analytics service's log as a run leaves it; the construction
// errors; days played after the stored records load; and tear-down.
#include "template/Services/SkerrinAnalyticHandler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "engine/Text/Clock.hpp"
#include "template/Models/Controllers/SkerrinAdsController.hpp"
#include "template/Models/Controllers/SkerrinDailyRewardController.hpp"
#include "template/Services/InternetService.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/PelvoAnalyticEventFactory.hpp"
#include "template/Signals/LevelSignals.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"
#include "tests/template/AnalyticsLogSupport.hpp"
#include "tests/template/Models/Controllers/ProgressWorld.hpp"

namespace SkerrinAnalyticHandlerTest {
namespace {

using namespace ProgressTests;
using namespace Core::AdsServices::Signals;
using Velmora::Skerrin::Skerrin::Services::IInternetService;
using Velmora::Skerrin::Skerrin::Services::InternetService;
using Velmora::Skerrin::Skerrin::Services::SkerrinAnalyticHandler;
using Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::PelvoAnalyticEventFactory;
using Strings = std::vector<std::string>;

// Each test calls Start(), drops the start-up lines with Sent(), acts through the controllers or
// the bus, and compares the next Sent() with the exact lines expected. The records bound below
// stay reachable through the fixture, so a test can change stored state without going through a
// controller.
class SkerrinAnalyticHandlerTest : public ProgressTests::ProgressWorld {
protected:
    void BindMore(Engine::DI::DiContainer& c) override {
        // The lambda is a template without parameters: ForEachAdSignal calls it once for each
        // signal type in its list, so an ad signal added to that list needs no change here.
        Core::AdsServices::Signals::ForEachAdSignal([&c]<class TSignal>() { c.DeclareSignal<TSignal>(); });
        c.DeclareSignal<Tarnwell::Scripts::Utilities::UserDataLoadedSignal>();
        TemplateTests::InstallAnalyticsRoad(c, false);
        c.Bind<IInternetService>().To<InternetService>().AsCached();
        // WhenInjectedInto limits the record to this one controller. The fixture keeps the same
        // shared pointer, so a date written to dailyRecord is the date the controller reads.
        c.Bind<SkerrinDailyRewardData>().FromInstance(dailyRecord).WhenInjectedInto<SkerrinDailyRewardController>();
        c.Bind<SkerrinDailyRewardController>().AsCached();
        c.Bind<SkerrinAdsData>().FromInstance(adsRecord).WhenInjectedInto<SkerrinAdsController>();
        c.Bind<SkerrinAdsController>().AsCached();
        c.BindInterfacesAndSelfTo<PelvoAnalyticEventFactory>().AsCached();
        c.BindInterfacesAndSelfTo<SkerrinAnalyticHandler>().AsCached();
    }

    // The clock is set through a static call and would outlast the fixture; without the reset a
    // later test would still read noon of 10 May 2024.
    ~SkerrinAnalyticHandlerTest() override { Engine::Clock::Reset(); }

    // What the moments since the last call sent, in the order they went out.
    Strings Sent() {
        // Read first, then move the mark. The other way round, the slice would start at the end of
        // the log and always be empty.
        const auto road = analyticsLog.Road(mark);
        mark = analyticsLog.Size();
        return road;
    }
    // Properties wait for an event to carry them. This offer is a cheap event with no property of
    // its own, which is why lists expected after a Flush end with the ads_reward_offer line for
    // Collection.
    void Flush() { bus->Fire(RewardedAdOfferSignal("Collection")); }

    // Members are initialised in declaration order, so this must stay above the two records. The
    // lambda is called on the spot, which puts the fake clock in place as a side effect of
    // initialising the member. The base class is already built by then.
    std::shared_ptr<Engine::FakeClock> clock = [] {
        auto fake = std::make_shared<Engine::FakeClock>();
        fake->SetLocal(Engine::DateTime(2024, 5, 10, 12, 0, 0, Engine::DateTimeKind::Local));
        Engine::Clock::Set(fake);  // before the records below are made
        return fake;
    }();
    TemplateTests::AnalyticsLog analyticsLog;
    // Index of the first log line that no Sent() has returned yet. Only Sent() moves it;
    // Events(mark) looks at the same stretch and leaves it alone.
    std::size_t mark = 0;
    std::shared_ptr<SkerrinDailyRewardData> dailyRecord = std::make_shared<SkerrinDailyRewardData>();
    std::shared_ptr<SkerrinAdsData> adsRecord = std::make_shared<SkerrinAdsData>();
};

// The position of the lines matters here, not only their presence, so the test searches the whole
// launch list rather than comparing it with a fixed one.
TEST_F(SkerrinAnalyticHandlerTest, StartUpOpensTrackingWithTheLaunchEventAndDaysPlayed) {
    // Set before Start() so that the first computation already sees a first opening today, which
    // makes the count 0.
    dailyRecord->FirstTimeOpenedDate = Engine::DateTime::Now();
    Start();
    const Strings launch = Sent();
    // rfind with start position 0 can only match at the beginning, so this is a starts-with test.
    // It returns end() when no line matches, hence the two ASSERT_NE checks before the iterators
    // are compared or advanced.
    auto at = [&launch](const std::string& prefix) {
        return std::find_if(launch.begin(), launch.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    ASSERT_NE(at("game_launched "), launch.end());
    // Written after the launch, it goes out with the next event.
    ASSERT_NE(at("property days_played=0"), launch.end());
    // Vector iterators compare by position, so greater means later in the log.
    EXPECT_GT(at("property days_played=0"), at("game_launched "));
    // The property must not be the last line: some event has to follow it, because a property
    // reaches the log only together with one.
    EXPECT_NE(at("property days_played=0") + 1, launch.end());
}

// With the clock at 10 May 12:00, minus 3 days plus 2 hours is 7 May 14:00. Only 2 days and 22
// hours have passed, yet 3 is expected, so the count goes by calendar date and not by full spans
// of 24 hours.
TEST_F(SkerrinAnalyticHandlerTest, DaysPlayedFollowsTheStoredFirstOpenDateOnceTheRecordsLoad) {
    Start();
    Sent();
    // The loader copies the stored values into the record the controller holds.
    dailyRecord->FirstTimeOpenedDate = Engine::DateTime::Now().AddDays(-3).AddHours(2);
    // The date was changed after Start(), so the value sent at launch is out of date. This signal
    // is what makes the handler work out the days again; Flush() then brings the property into the
    // log.
    bus->Fire(Tarnwell::Scripts::Utilities::UserDataLoadedSignal{});
    Flush();
    EXPECT_EQ(Sent(), (Strings{"property days_played=3", "ads_reward_offer placement:text=Collection"}));
}

TEST_F(SkerrinAnalyticHandlerTest, WinsLossesAndSkipsSendThePublishersLevelEvents) {
    Start();
    Sent();
    // The clock does not move by itself in this test, so a win reports time_spent 0. level_max
    // comes first in the list because the property is written before the event that carries it.
    Levels().PassCurrentLevel();  // level 1, first win
    EXPECT_EQ(Sent(), (Strings{"property level_max=1", "level_passed level:int64=1 time_spent:int64=0",
                               "first_win level:int64=1 time_spent:int64=0"}));
    // Playing again a level already passed is a restart.
    Levels().SelectLevel(1);
    Levels().PlayCurrentLevel();
    EXPECT_EQ(Sent(), (Strings{"property last_level=1", "level_start level:int64=1 restart:text=true"}));
    Levels().PassCurrentLevel();  // a repeat win: no first_win, level_max unchanged
    EXPECT_EQ(Sent(), (Strings{"level_passed level:int64=1 time_spent:int64=0"}));
    // The repeat win moved the current level on to 2. That level has not been passed, so restart
    // is false although level 1 was played twice.
    Levels().PlayCurrentLevel();  // level 2, never finished
    EXPECT_EQ(Sent(), (Strings{"property last_level=2", "level_start level:int64=2 restart:text=false"}));
    // The 12 is passed straight in as the time spent and comes back unchanged in the event.
    Levels().LoseCurrentLevel(12);  // level 2
    EXPECT_EQ(Sent(), (Strings{"level_failed level:int64=2 time_spent:int64=12"}));
    Levels().SkipCurrentLevel();
    // No property line stands before the skip: level_max is still 1 here, and goes from 1 to 3
    // when level 3 is won below.
    EXPECT_EQ(Sent(), (Strings{"level_skipped level:int64=2 time:int64=0"}));
    // Skipped levels do not count for level_max.
    Levels().PassCurrentLevel();  // level 3
    EXPECT_EQ(Sent(), (Strings{"property level_max=3", "level_passed level:int64=3 time_spent:int64=0",
                               "first_win level:int64=3 time_spent:int64=0"}));
}

TEST_F(SkerrinAnalyticHandlerTest, CurrencyTotalsTravelWithTheNextEvent) {
    Start();
    Sent();
    // Read rather than assumed, so that the later sums hold for whatever balance the blueprint
    // gives at the start.
    const std::int32_t start = Inventory().GetCurrencyValue("Coin");
    // AddCurrency returns a task. Forget() drops it, and the balance is expected to have changed
    // by the time the next line runs.
    Inventory().AddCurrency(50).Forget();
    EXPECT_TRUE(Sent().empty()) << "a currency change sends no event";
    Flush();
    EXPECT_EQ(Sent(), (Strings{"property total_earned=50", "ads_reward_offer placement:text=Collection"}));

    // UpdateCurrency takes the new balance, not a difference. The balance is already start + 50,
    // so the change is 0.
    Inventory().UpdateCurrency(start + 50);  // a change of 0 counts as spending: nothing spent yet
    Flush();
    EXPECT_EQ(Sent(), (Strings{"property total_spent=0", "ads_reward_offer placement:text=Collection"}));

    Inventory().AddCurrency(-20).Forget();
    Flush();
    EXPECT_EQ(Sent(), (Strings{"property total_spent=20", "ads_reward_offer placement:text=Collection"}));
    // Spending 20 lowered the balance to start + 30 but left the earned total at start + 50; the
    // two must not be derived from each other.
    EXPECT_EQ(Inventory().GetCurrencyData("Coin")->TotalEarned, start + 50);
}

TEST_F(SkerrinAnalyticHandlerTest, ABalanceSavedBeforeEarningsWereCountedCountsAsEarned) {
    const std::int32_t max = 1000000;
    // A saved balance of 500 with an earned total of 0. It goes into the record before Start(), so
    // the controller begins with it as loaded data.
    inventoryRecord->IDToCurrencyData.Set("Coin", std::make_shared<SkerrinCurrencyData>("Coin", 500, max, 0));
    Start();
    Sent();
    // The saved 500 joins the first gain: 500 + 10 gives total_earned 510. Taking 110 off then
    // leaves 400 and total_spent 110. Both properties wait and leave with one event, in the order
    // they were written.
    Inventory().AddCurrency(10).Forget();
    Inventory().AddCurrency(-110).Forget();
    Flush();
    EXPECT_EQ(Sent(), (Strings{"property total_earned=510", "property total_spent=110",
                               "ads_reward_offer placement:text=Collection"}));
}

TEST_F(SkerrinAnalyticHandlerTest, TheGamesSkipThroughThePlaceholderAdsSendsTheAdMomentsThenTheSkip) {
    Start();
    Core::AdsServices::AdServicesConfig config;
    Core::AdsServices::DummyAdServiceIml ads{log, bus};
    Core::AdsServices::DummyIBackFillService backFill;
    Core::AdsServices::DummyAOAAdServiceIml aoa{log};
    // The wrapper gets the same bus and the same ads controller as the handler, so its signals and
    // its counts meet in one log. Declared last, it is destroyed before the services passed to it.
    Velmora::Skerrin::Skerrin::ThirdPartyServices::SkerrinAdServiceWrapper wrapper(
        log, config, container->Resolve<Engine::DI::SignalBus>(), ads, {},
        *container->Resolve<SkerrinAdsController>(), aoa, backFill);
    wrapper.Initialize();
    Sent();
    // The callback runs inside this call, after the ad was called and before its completion is
    // reported. That is why level_skipped stands between ads_rewarded_called and
    // rewarded_ads_success.
    wrapper.ShowRewardedAd("SkipLevel", [this] { Levels().SkipCurrentLevel(); });
    EXPECT_EQ(Sent(), (Strings{"ads_reward_eligible placement:text=SkipLevel", "ads_rewarded_called",
                               "level_skipped level:int64=1 time:int64=0",
                               "rewarded_ads_success placement:text=SkipLevel result:text=success"}));

    // An ad on screen writes the placement and the count before its event.
    bus->Fire(RewardedAdDisplayedSignal("x2_reward"));
    // The placeholder's run above gave no show_rewarded_ads line, so the displayed moment is fired
    // by hand, and the count is 1 and not 2.
    EXPECT_EQ(Sent(), (Strings{"property last_placement=\"x2_reward\"", "property total_rewarded_ads=1",
                               "show_rewarded_ads internet_available:text=true placement:text=x2_reward"}));
    // A skipped ad uses the same event name as a completed one; only the result value tells them
    // apart.
    bus->Fire(RewardedSkippedSignal("x2_reward"));
    EXPECT_EQ(Sent(), (Strings{"rewarded_ads_success placement:text=x2_reward result:text=skip"}));
}

TEST_F(SkerrinAnalyticHandlerTest, SilentMomentsSendNothingAndTearDownLeavesNoSubscription) {
    Start();
    Sent();
    bus->Fire(RewardedAdLoadClickedSignal("Suggest"));
    bus->Fire(RewardedAdLoadFailedSignal("Suggest", "no fill"));
    bus->Fire(RewardedInterstitialAdCompletedSignal("unlock"));
    bus->Fire(Tarnwell::Scripts::UIModule::PopupShowedSignal{});
    // The rewarded interstitial still writes its placement; it goes out with the next event.
    EXPECT_TRUE(analyticsLog.Events(mark).empty());

    // Other parts may listen to the level signal as well, so the test takes the count before and
    // expects it to drop by exactly one. The handler is the only listener to
    // RewardedAdCalledSignal here, so that count can be compared with 0.
    const std::size_t skipped = bus->SubscriberCount<Signals::LevelSkippedSignal>();
    container->Resolve<SkerrinAnalyticHandler>()->Dispose();
    EXPECT_EQ(bus->SubscriberCount<Signals::LevelSkippedSignal>(), skipped - 1);
    EXPECT_EQ(bus->SubscriberCount<RewardedAdCalledSignal>(), 0u);
    // Moves the mark past the lines above, so the last check covers only what follows the
    // tear-down. Events(mark) did not move it.
    Sent();
    Levels().SkipCurrentLevel();
    bus->Fire(RewardedAdCalledSignal("SkipLevel"));
    EXPECT_TRUE(analyticsLog.Events(mark).empty());
}

TEST_F(SkerrinAnalyticHandlerTest, ExactlyOneEventFactoryMustBeBuiltIn) {
    Start();
    auto factory = container->Resolve<PelvoAnalyticEventFactory>();
    // Builds a second handler beside the bound one, with a factory list of the test's choice. If
    // the constructor accepts the list, the handler is gone again when the lambda returns.
    auto make = [&](std::vector<SkerrinAnalyticHandler::Factory*> factories) {
        SkerrinAnalyticHandler handler(container->Resolve<Engine::DI::SignalBus>(),
                                       *container->Resolve<Core::AnalyticServices::IAnalyticServices>(), factories,
                                       Levels(), Inventory(), *container->Resolve<SkerrinDailyRewardController>(),
                                       *container->Resolve<SkerrinAdsController>());
    };
    try {
        make({});
        // Reached only if nothing was thrown. The failure is not fatal, so the case of two
        // factories is still tried.
        ADD_FAILURE() << "no factory";
    } catch (const Engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), SkerrinAnalyticHandler::NoFactoryError);
    }
    try {
        // The same pointer twice is enough: the rule is about the number of entries, not about
        // different factories.
        make({factory.get(), factory.get()});
        ADD_FAILURE() << "two factories";
    } catch (const Engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), SkerrinAnalyticHandler::SeveralFactoriesError);
    }
}

}  // namespace
}  // namespace SkerrinAnalyticHandlerTest

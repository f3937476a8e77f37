// The default analytics events as the trackers receive them: every common
// record's wire name and parameters, the moments that send nothing, the
// ad-revenue event, the user-property names and the customisation configs.
#include "template/ThirdPartyServices/AnalyticEvents/BaseAnalyticEventFactory.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/DI/SignalBus.hpp"
#include "services/Core/AnalyticServices/AnalyticServices.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/Data/BaseTracker.hpp"
#include "template/TemplateTypes.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/CommonEvents/CommonEvents.hpp"
#include "tests/services/ServicesTestSupport.hpp"

namespace BaseAnalyticEventFactoryTest {
namespace {

using namespace Core::AnalyticServices;
using namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents;
using Data::AnalyticDictionary;
namespace Records = Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::CommonEvents;
namespace CoreEvents = Core::AnalyticServices::CommonEvents;

// One event as the back-end received it. Data is empty when the tracker was handed no dictionary
// at all, which is a different result from a dictionary without entries, and the cases below
// depend on that difference.
struct Sent {
    std::string Name;
    std::optional<AnalyticDictionary> Data;
    // Compares the name and the whole dictionary, so a missing, extra or changed parameter makes
    // two values unequal. The EXPECT_EQ calls on vectors of Sent need this operator.
    bool operator==(const Sent&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Sent.
// Without it a failed comparison would print the raw bytes of the struct instead of the name and
// parameters.
void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.Name << " " << (sent.Data ? Data::ToJsonText(*sent.Data) : std::string("(none)"));
}

// A ready back-end that records what it is asked to send.
class RecordingTracker : public Data::BaseTracker {
public:
    // The registry is taken by reference and handed on to the base, so the fixture keeps it in
    // world_, which outlives the tracker.
    RecordingTracker(std::shared_ptr<Engine::DI::SignalBus> bus, const Engine::Reflection::TypeRegistry& registry)
        : BaseTracker(std::move(bus), nullptr, registry) {
        // Called from this constructor's body because by then sent and ready_ are constructed and
        // virtual calls reach the overrides of this class. During the base constructor neither
        // would hold.
        BeginSetup();
    }

    // Hands out the same source that TrackerSetup completes, by reference, so the tracker must
    // outlive whoever waits on it.
    Engine::Async::CompletionSource<bool>& TrackerReady() override { return ready_; }
    // Offers no handlers for single event types, so the tests look for events only in what OnEvent
    // records.
    std::optional<Data::EventDelegateMap> CustomEventDelegates() override { return std::nullopt; }
    // Property changes are dropped, which keeps sent a list of events alone.
    void OnChangedProps(const AnalyticDictionary&) override {}
    void OnEvent(const std::string& name, const AnalyticDictionary* data) override {
        // Copies the dictionary, because the pointer is only known to be good during the call. A
        // null pointer is kept as an empty optional and not turned into an empty dictionary.
        sent.push_back({name, data ? std::optional<AnalyticDictionary>(*data) : std::nullopt});
    }
    // Nothing is awaited in the body, so once it runs ready_ is completed without a frame in
    // between. The tests step no frames and read sent straight after tracking.
    Engine::Async::Task<> TrackerSetup() override {
        ready_.TrySetResult(true);
        co_return;
    }
    void SetUserId(const std::string&) override {}

    // In order of arrival. It is public so that tests can read it and clear it between events.
    std::vector<Sent> sent;

private:
    Engine::Async::CompletionSource<bool> ready_;
};

// A publisher that changes nothing: the defaults, as discovery would bind them.
class DefaultsFactory : public BaseAnalyticEventFactory {
public:
    using BaseAnalyticEventFactory::BaseAnalyticEventFactory;
};

// Differs from the defaults in the ad-revenue event name alone, so a changed name in the output
// can only come from the override.
class RenamedRevenueFactory : public BaseAnalyticEventFactory {
public:
    using BaseAnalyticEventFactory::BaseAnalyticEventFactory;
    std::string EvenName() const override { return "paid_ad"; }
};

// GoogleTest builds a new fixture for each test, so sent starts out empty. The members are
// initialised first, in declaration order; the constructor body then registers types, declares
// signals, starts the service and builds the tracker and the factory. Destruction runs the other
// way, so the factory goes before the service and the bus it was built from.
class BaseAnalyticEventFactoryTest : public ::testing::Test {
protected:
    BaseAnalyticEventFactoryTest() {
        // Has to come before the tracker, which is given this registry, and before the discovery
        // test asks it for the factory types.
        Skerrin::RegisterTypes(world_.Registry());
        // The signals are declared before the service starts and before the tracker and factory
        // are built, so they exist by the time any holder of the bus uses them.
        bus_->DeclareSignal<Signal::EventTrackedSignal>();
        bus_->DeclareSignal<Signal::SetUserIdSignal>();
        bus_->DeclareSignal<Signal::AdRevenueSignal>();
        analytics_->Start();
        // The tracker is in place before a test can track anything; an event sent earlier would be
        // missing from its list.
        tracker_ = std::make_unique<RecordingTracker>(bus_, world_.Registry());
        factory_ = std::make_unique<DefaultsFactory>(bus_, *analytics_);
    }

    // Declared first and so destroyed last, since the tracker is built on its registry.
    TestSupport::ServicesWorld world_;
    std::shared_ptr<Engine::DI::SignalBus> bus_ = std::make_shared<Engine::DI::SignalBus>();
    Tools::DeviceInfo device_;
    // Initialised from device_ and bus_, so it must stay declared below both. Placed above bus_,
    // it would copy a shared pointer that is not yet constructed.
    std::unique_ptr<AnalyticServices> analytics_ = std::make_unique<AnalyticServices>(device_, bus_);
    std::unique_ptr<RecordingTracker> tracker_;
    // Held through the base type so that a test can swap in another subclass or destroy the
    // factory while the bus lives on.
    std::unique_ptr<BaseAnalyticEventFactory> factory_;
};

// Runs each case from factory call to tracker. InterstitialShow(7, "SkipLevel"), for example, must
// leave one entry named interstitial_ad_displayed that holds the place and level 7.
TEST_F(BaseAnalyticEventFactoryTest, EveryCommonRecordGoesOutUnderItsWireNameAndParameters) {
    using Make = std::function<EventPtr(IAnalyticEventFactory&)>;
    // The factory is an argument of make, so an event is built inside the loop and not while the
    // table is filled. Three cases ignore the argument and construct their record directly.
    struct Case {
        Make make;
        Sent expected;
    };
    const std::string place = "SkipLevel";
    const AnalyticDictionary placeOnly{{"placememt", place}};
    const AnalyticDictionary placeAndLevel{{"placememt", place}, {"level", std::int32_t{7}}};
    // Shared by the win, lose, first-win and skip cases, which all pass level 7 and 42 as the
    // time.
    const AnalyticDictionary levelAndTime{{"level", std::int32_t{7}}, {"time_spent", std::int32_t{42}}};
    // Becomes a present but empty dictionary in the expected value, so the app-open events must
    // arrive with a dictionary; a null one would not compare equal.
    const AnalyticDictionary none{};
    // The earned amount of 5000000000 is above the int32 maximum of 2147483647, so a narrowing
    // anywhere on the way to the tracker would change the value and fail that case.
    const std::vector<Case> cases{
        {[&](auto& f) { return f.InterstitialEligible(place); }, {"interstitial_ad_eligible", placeOnly}},
        {[&](auto& f) { return f.InterstitialShow(7, place); }, {"interstitial_ad_displayed", placeAndLevel}},
        // No level on a closed interstitial, no message on a failed one.
        {[&](auto& f) { return f.InterstitialShowCompleted(7, place); }, {"interstitial_ad_closed", placeOnly}},
        {[&](auto& f) { return f.InterstitialShowFail(place, "no fill"); },
         {"interstitial_ad_displayed_failed", placeOnly}},
        {[&](auto& f) { return f.InterstitialClick(place); }, {"interstitial_ad_clicked", placeOnly}},
        {[&](auto& f) { return f.InterstitialDownloaded(place); }, {"interstitial_ad_downloaded", placeOnly}},
        {[&](auto& f) { return f.InterstitialCalled(place); }, {"interstitial_ad_called", placeOnly}},
        {[&](auto&) { return std::make_shared<Records::InterstitialAdLoadFailed>(place); },
         {"interstitial_ad_load_failed", placeOnly}},
        {[&](auto& f) { return f.RewardedVideoEligible(place); }, {"rewarded_ad_eligible", placeOnly}},
        {[&](auto& f) { return f.RewardedVideoOffer(place); }, {"rewarded_ad_offer", placeOnly}},
        {[&](auto& f) { return f.RewardedVideoDownloaded(place); }, {"rewarded_ad_loaded", placeOnly}},
        {[&](auto& f) { return f.RewardedVideoCalled(place); }, {"rewarded_ad_called", placeOnly}},
        {[&](auto& f) { return f.RewardedVideoShow(7, place); }, {"rewarded_ad_displayed", placeAndLevel}},
        {[&](auto& f) { return f.RewardedVideoShowCompleted(7, place, true); }, {"rewarded_ad_completed", placeOnly}},
        {[&](auto& f) { return f.RewardedVideoShowCompleted(7, place, false); }, {"rewarded_skipped", placeOnly}},
        {[&](auto&) { return std::make_shared<Records::RewardedAdLoadFailed>(place); },
         {"rewarded_ad_load_failed", placeOnly}},
        {[&](auto&) { return std::make_shared<Records::RewardedAdLoadClicked>(place); },
         {"rewarded_ad_load_clicked", placeOnly}},
        {[](auto& f) { return f.AppOpenCalled(); }, {"app_open_called", none}},
        {[](auto& f) { return f.AppOpenEligible(); }, {"app_open_eligible", none}},
        {[](auto& f) { return f.AppOpenLoadFailed(); }, {"app_open_load_failed", none}},
        {[](auto& f) { return f.AppOpenLoaded(); }, {"app_open_loaded", none}},
        {[](auto& f) { return f.AppOpenFullScreenContentClosed(); }, {"app_open_full_screen_content_closed", none}},
        {[](auto& f) { return f.AppOpenFullScreenContentFailed(); }, {"app_open_full_screen_content_failed", none}},
        {[](auto& f) { return f.AppOpenFullScreenContentOpened(); }, {"app_open_full_screen_content_opened", none}},
        {[](auto& f) { return f.LevelStart(7, 350); },
         {"level_start", AnalyticDictionary{{"level", std::int32_t{7}}, {"gold", std::int32_t{350}}}}},
        // No win or lose count.
        {[](auto& f) { return f.LevelWin(7, 42, 3); }, {"level_win", levelAndTime}},
        {[](auto& f) { return f.LevelLose(7, 42, 2); }, {"level_lose", levelAndTime}},
        {[](auto& f) { return f.FirstWin(7, 42); }, {"first_win", levelAndTime}},
        {[](auto& f) { return f.LevelSkipped(7, 42); }, {"level_skipped", levelAndTime}},
        {[](auto& f) { return f.EarnVirtualCurrency("Coin", 5000000000, "daily_reward"); },
         {"earn_virtual_currency",
          AnalyticDictionary{{"virtual_currency_name", std::string("Coin")},
                             {"value", std::int64_t{5000000000}},
                             {"source", std::string("daily_reward")}}}},
        {[](auto& f) { return f.SpendVirtualCurrency("Coin", 120, "Hat"); },
         {"spend_virtual_currency",
          AnalyticDictionary{{"virtual_currency_name", std::string("Coin")},
                             {"value", std::int64_t{120}},
                             {"item_name", std::string("Hat")}}}},
        {[](auto& f) { return f.TutorialCompletion(true, "first_shot"); },
         {"tutorial_completion",
          AnalyticDictionary{{"success", true}, {"tutorial_id", std::string("first_shot")}}}},
        {[](auto& f) { return f.BuildingUnlock(false); }, {"building_unlock", AnalyticDictionary{{"success", false}}}},
    };

    for (const Case& c : cases) {
        // Each comparison is against a list of exactly one event, so what the previous case sent
        // has to go first.
        tracker_->sent.clear();
        analytics_->Track(c.make(*factory_));
        // Comparing the whole list catches an event that was lost or sent twice as well as a wrong
        // one. The name is added to the message because all cases fail on this same line.
        EXPECT_EQ(tracker_->sent, std::vector<Sent>{c.expected}) << c.expected.Name;
    }
}

TEST_F(BaseAnalyticEventFactoryTest, ThreeRewardedMomentsSendNothingByDefault) {
    const std::vector<EventPtr> unnamed{factory_->RewardedInterstitialAdDisplayed(3, "x2_reward"),
                                        factory_->RewardedVideoClick("x2_reward"),
                                        factory_->RewardedVideoShowFail("x2_reward", "timeout")};
    for (const EventPtr& e : unnamed) {
        // The cast yields null for any other event class, and the ASSERT below stops the test
        // before the pointer is used.
        const auto* custom = dynamic_cast<const CoreEvents::CustomEvent*>(e.get());
        ASSERT_NE(custom, nullptr);
        EXPECT_EQ(custom->EventName, "");
        EXPECT_FALSE(custom->EventProperties.has_value());
        // Tracked like any other event. The list is never cleared in this test, so the one check
        // after the loop covers all three.
        analytics_->Track(e);
    }
    EXPECT_TRUE(tracker_->sent.empty());
}

TEST_F(BaseAnalyticEventFactoryTest, AdRevenueIsTrackedAsAdImpressionWithAllSevenProperties) {
    auto revenue = std::make_shared<CoreEvents::AdsRevenueEvent>();
    revenue->AdsRevenueSourceId = "applovin_max_sdk";
    revenue->AdNetwork = "";
    revenue->AdUnit = "unit-7";
    revenue->AdFormat = "INTER";
    revenue->Placement = "";
    revenue->Currency = "USD";
    revenue->Revenue = 0.0125;

    // The test never calls Track itself: the factory hears the signal and does the tracking.
    // Delivery has to happen within Fire, since the result is read directly afterwards.
    bus_->Fire(Signal::AdRevenueSignal(revenue));

    // Several keys differ from the field names: AdsRevenueSourceId arrives as ad_platform, AdUnit
    // as ad_unit_name and Revenue as value.
    const AnalyticDictionary expected{{"ad_platform", std::string("applovin_max_sdk")},
                                      {"ad_source", std::string("")},
                                      {"ad_unit_name", std::string("unit-7")},
                                      {"ad_format", std::string("INTER")},
                                      {"placement", std::string("")},
                                      {"currency", std::string("USD")},
                                      {"value", 0.0125}};
    // The outer parentheses keep the commas inside the braces from being read as extra macro
    // arguments.
    EXPECT_EQ(tracker_->sent, (std::vector<Sent>{Sent{"ad_impression", expected}}));

    // The name is read through the overridable property.
    factory_ = std::make_unique<RenamedRevenueFactory>(bus_, *analytics_);
    // The new factory was constructed before the assignment destroyed the old one. Clearing here
    // removes the ad_impression entry, so only the next signal is counted.
    tracker_->sent.clear();
    bus_->Fire(Signal::AdRevenueSignal(revenue));
    // Two entries would mean that the replaced factory still listens, none that the new one does
    // not. It is an ASSERT because the next line reads element 0.
    ASSERT_EQ(tracker_->sent.size(), 1u) << "the replaced factory no longer answers the signal";
    EXPECT_EQ(tracker_->sent[0].Name, "paid_ad");
}

TEST_F(BaseAnalyticEventFactoryTest, AdRevenueWithoutARecordIsLoggedAndSendsNothing) {
    bus_->Fire(Signal::AdRevenueSignal(nullptr));

    EXPECT_TRUE(tracker_->sent.empty());
    // An empty list alone would also result if the signal reached nobody; the console message
    // shows that the handler ran and turned the null record down.
    EXPECT_TRUE(world_.Console().Contains("AdRevenueSignal carries no ad-revenue record"));
}

TEST_F(BaseAnalyticEventFactoryTest, ADestroyedFactoryNoLongerAnswersAdRevenue) {
    factory_.reset();
    // Carries a real record, so the empty list cannot be explained by the handling of a null one.
    // The bus is still alive here, and a subscription left behind would call into a destroyed
    // object.
    bus_->Fire(Signal::AdRevenueSignal(std::make_shared<CoreEvents::AdsRevenueEvent>()));
    EXPECT_TRUE(tracker_->sent.empty());
}

TEST_F(BaseAnalyticEventFactoryTest, UserPropertyNamesAndCustomizationConfigs) {
    const IAnalyticEventFactory& f = *factory_;
    // The order of the calls matters, as the names are compared by position with the list below.
    const std::vector<std::string> names{f.LevelMaxProperty(), f.LastLevelProperty(), f.LastAdsPlacementProperty(),
                                        f.TotalInterstitialAdsProperty(), f.TotalRewardedAdsProperty(),
                                        f.TotalVirtualCurrencySpentProperty(), f.TotalVirtualCurrencyEarnedProperty(),
                                         f.DaysPlayedProperty()};
    EXPECT_EQ(names, (std::vector<std::string>{"level_max", "last_level", "last_placement", "total_interstitial_ads",
                                               "total_rewarded_ads", "total_spent", "total_earned", "days_played"}));
    EXPECT_EQ(factory_->EvenName(), "ad_impression");

    // Two fresh, empty, separate configs.
    const CustomizationConfigPtr appsFlyer = factory_->AppsFlyerAnalyticsEventCustomizationConfig();
    const CustomizationConfigPtr fireBase = factory_->FireBaseAnalyticsEventCustomizationConfig();
    ASSERT_NE(appsFlyer, nullptr);
    ASSERT_NE(fireBase, nullptr);
    // Compares pointers, not contents: with one shared object, a change made for one tracker would
    // also reach the other.
    EXPECT_NE(appsFlyer, fireBase);
    EXPECT_EQ(fireBase->IgnoreEvents.Count(), 0u);
    EXPECT_EQ(fireBase->CustomEventKeys.Count(), 0u);

    auto mine = std::make_shared<Data::AnalyticsEventCustomizationConfig>();
    factory_->SetFireBaseAnalyticsEventCustomizationConfig(mine);
    // The getter must return the very object that was set, not a copy of it.
    EXPECT_EQ(factory_->FireBaseAnalyticsEventCustomizationConfig(), mine);
    // None leaves an empty config for the tracker it is handed to, not a null one.
    factory_->SetAppsFlyerAnalyticsEventCustomizationConfig(nullptr);
    ASSERT_NE(factory_->AppsFlyerAnalyticsEventCustomizationConfig(), nullptr);
    EXPECT_EQ(factory_->AppsFlyerAnalyticsEventCustomizationConfig()->CustomEventKeys.Count(), 0u);
}

TEST_F(BaseAnalyticEventFactoryTest, TheBaseIsNeverFoundByDiscovery) {
    for (const auto* type : world_.Registry().DerivedTypes<IAnalyticEventFactory>())
        EXPECT_NE(type->Name, "BaseAnalyticEventFactory");
    // The class is itself registered, so the loop above does not pass merely because the registry
    // has never heard of it.
    const auto* base = world_.Registry().Find<BaseAnalyticEventFactory>();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->IsAbstract);
}

}  // namespace
}  // namespace BaseAnalyticEventFactoryTest

// The analytics-service tracker (name and value checks, typed SDK calls) and
// the attribution tracker (tokens, callback parameters, purchases and ad
// revenue), and both wired by the analytics installer.
#include <gtest/gtest.h>

#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/Assets/RecordTypes.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AnalyticServices/AnalyticServices.hpp"
#include "services/Core/AnalyticServices/AnalyticServicesInstaller.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/ServiceImplementation/AdjustAnalyticTracker/AdjustTracker.hpp"
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseAnalyticTracker.hpp"
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseExtension.hpp"
#include "tests/services/ServicesTestSupport.hpp"

namespace TrackersTest {
namespace {

using namespace Core::AnalyticServices;
using namespace Core::AnalyticServices::CommonEvents;
using Data::AnalyticDictionary;
using Data::AnalyticValue;
using Engine::Sdk::AnalyticsCall;
using Engine::Sdk::AnalyticsCallKind;
using Engine::Sdk::AnalyticsParameter;
using ServiceImplementation::AdjustAnalyticTracker::AdjustTracker;
using ServiceImplementation::FirebaseAnalyticTracker::FirebaseAnalyticTracker;
namespace FirebaseExtension = ServiceImplementation::FirebaseAnalyticTracker::FirebaseExtension;

TEST(FirebaseExtension, NamesAndValuesFollowTheServiceLimits) {
    const struct {
        std::optional<std::string> Name;
        const char* Answer;
    } names[] = {
        {std::nullopt, "Name is null"},
        {std::string(40, 'a'), "Valid"},
        {std::string(41, 'a'), "Name is too long"},
        {"", "Name does not start with letter"},
        {"1st_level", "Name does not start with letter"},
        {"_hidden", "Name does not start with letter"},
        {"level-start", "Name contains special characters"},
        {"level start", "Name contains special characters"},
        {"ga_session", "Name is reserved from google"},
        {"firebase_open", "Name is reserved from google"},
        {"google_x", "Name is reserved from google"},
        {"Ga_session", "Valid"},
        {"game_launched", "Valid"},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(c.Name.value_or("(none)"));
        EXPECT_EQ(FirebaseExtension::IsNameValid(c.Name ? std::optional<std::string_view>(*c.Name) : std::nullopt),
                  c.Answer);
    }
    EXPECT_EQ(FirebaseExtension::IsParameterValueValid(AnalyticValue(std::string(100, 'x'))), "Valid");
    EXPECT_EQ(FirebaseExtension::IsParameterValueValid(AnalyticValue(std::string(101, 'x'))), "Parameter too long");
    std::string accented;
    for (int i = 0; i < 60; ++i) accented += "\xC3\xA9";  // 120 bytes, 60 units
    EXPECT_EQ(FirebaseExtension::IsParameterValueValid(AnalyticValue(accented)), "Valid")
        << "counted in UTF-16 units, not bytes";
    EXPECT_EQ(FirebaseExtension::IsParameterValueValid(AnalyticValue()), "Valid");
}

class TrackersTest : public ::testing::Test {
protected:
    TrackersTest() {
        config_->adjustAndroidAppToken = "apptoken";
        config_->adjustAndroidPurchaseToken = "buy123";
        config_->adjustIsDebug = true;
    }

    // The project container as the template's installers make it, with the
    // attribution tracker's own customisation.
    void Build(bool withConfig = true) {
        auto orrin = std::make_shared<Tarnwell::Scripts::Models::OrrinConfig>();
        if (withConfig) orrin->gameConfigs.push_back(config_);
        orrin->RefreshData();
        container_ = Engine::DI::DiContainer::Create(world_.Registry());
        Engine::DI::SignalBusInstaller::Install(*container_);
        container_->Bind<Tarnwell::Scripts::Models::OrrinConfig>().FromInstance(orrin).AsSingle();
        container_->Bind<Tarnwell::Scripts::Utilities::ILogService>()
            .To<Tarnwell::Scripts::Utilities::LogService>()
            .AsSingle();
        auto adjustKeys = std::make_shared<Data::AnalyticsEventCustomizationConfig>();
        adjustKeys->CustomEventKeys.Add("GameLaunched", "lnch01");
        container_->Bind<Data::AnalyticsEventCustomizationConfig>().FromInstance(adjustKeys).WhenInjectedInto<AdjustTracker>();
        AnalyticServicesInstaller::Install(*container_);
        container_->Start();
        analytics_ = container_->Resolve<IAnalyticServices>();
        firebase_ = container_->Resolve<FirebaseAnalyticTracker>();
        world_.Analytics().Clear();
    }

    Engine::DI::SignalBus& bus() { return *container_->Resolve<Engine::DI::SignalBus>(); }

    TestSupport::ServicesWorld world_;
    std::shared_ptr<AnalyticConfig> config_ = std::make_shared<AnalyticConfig>();
    std::shared_ptr<Engine::DI::DiContainer> container_;
    std::shared_ptr<IAnalyticServices> analytics_;
    std::shared_ptr<FirebaseAnalyticTracker> firebase_;
};

TEST_F(TrackersTest, EveryEventReachesBothServicesOnceTrackingOpens) {
    Build();
    ASSERT_EQ(world_.Attribution().Starts().size(), 1u);
    EXPECT_EQ(world_.Attribution().Starts()[0],
              (Engine::Sdk::AttributionConfig{"apptoken", Engine::Sdk::AttributionEnvironment::Sandbox, true}));
    EXPECT_FALSE(world_.Console().Contains("CustomEventKeys is empty"));

    analytics_->Track(std::make_shared<FocusIn>());
    EXPECT_TRUE(world_.Analytics().Calls().empty()) << "nothing before Start";
    analytics_->Start();

    const auto calls = world_.Analytics().Calls();
    std::vector<std::string> logged;
    int properties = 0;
    for (const AnalyticsCall& call : calls) {
        if (call.Kind == AnalyticsCallKind::SetUserProperty) ++properties;
        if (call.Kind != AnalyticsCallKind::SetUserProperty) logged.push_back(call.Name);
    }
    EXPECT_EQ(logged, (std::vector<std::string>{"focus_in", "game_launched"}));
    EXPECT_GT(properties, 5);
    const auto events = world_.Attribution().Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Token, "focus_in") << "unmapped events go out under their snake-case name";
    EXPECT_EQ(events[1].Token, "lnch01");
    ASSERT_EQ(events[1].CallbackParameters.size(), 2u);
    EXPECT_EQ(events[1].CallbackParameters[1], (std::pair<std::string, std::string>{"first_launch", "True"}));
}

TEST_F(TrackersTest, TheAnalyticsTrackerPicksTheSdkFormByTheParameters) {
    Build();
    const struct {
        const char* Name;
        std::optional<AnalyticDictionary> Data;
        AnalyticsCall Expected;
        const char* Line;
    } cases[] = {
        {"none", std::nullopt, {AnalyticsCallKind::LogEvent, "none", "", {}}, "OnEvent - none"},
        {"empty", AnalyticDictionary{}, {AnalyticsCallKind::LogEvent, "empty", "", {}}, "OnEvent - empty - {}"},
        {"int", AnalyticDictionary{{"level", 3}},
         {AnalyticsCallKind::LogEventWithParameter, "int", "", {{"level", std::int32_t{3}}}},
         "OnEvent - int - {\"level\":3}"},
        {"long", AnalyticDictionary{{"coins", std::int64_t{5}}},
         {AnalyticsCallKind::LogEventWithParameter, "long", "", {{"coins", std::int64_t{5}}}}, nullptr},
        {"float", AnalyticDictionary{{"ratio", 0.5f}},
         {AnalyticsCallKind::LogEventWithParameter, "float", "", {{"ratio", 0.5}}}, nullptr},
        {"bool", AnalyticDictionary{{"won", true}},
         {AnalyticsCallKind::LogEventWithParameter, "bool", "", {{"won", std::string("true")}}}, nullptr},
        {"text", AnalyticDictionary{{"where", std::string("home")}},
         {AnalyticsCallKind::LogEventWithParameter, "text", "", {{"where", std::string("home")}}}, nullptr},
        {"list", AnalyticDictionary{{"level", 3}, {"won", false}, {"gain", 1.5f}, {"none", AnalyticValue()}},
         {AnalyticsCallKind::LogEventWithParameters, "list", "",
          {{"level", std::int64_t{3}}, {"won", std::string("false")}, {"gain", 1.5}, {"none", std::string("null")}}},
         "OnEvent - list - {\"level\":3,\"won\":false,\"gain\":1.5,\"none\":null}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        world_.Analytics().Clear();
        world_.Console().Clear();
        firebase_->OnEvent(c.Name, c.Data ? &*c.Data : nullptr);
        EXPECT_EQ(world_.Analytics().Calls(), std::vector<AnalyticsCall>{c.Expected});
        if (c.Line) {
            EXPECT_EQ(world_.Console().Messages(Engine::ConsoleLevel::Log), std::vector<std::string>{c.Line});
        }
    }
}

TEST_F(TrackersTest, TheAnalyticsTrackerSendsNothingThatBreaksTheNamingLimits) {
    Build();
    const AnalyticDictionary badKey{{"ok", 1}, {"bad-key", 2}};
    const AnalyticDictionary longValue{{"note", std::string(101, 'x')}};
    firebase_->OnEvent("ga_event", nullptr);
    firebase_->OnEvent("fine", &badKey);
    firebase_->OnEvent("fine", &longValue);
    EXPECT_TRUE(world_.Analytics().Calls().empty());
    EXPECT_EQ(world_.Console().Messages(Engine::ConsoleLevel::Error),
              (std::vector<std::string>{"Event name error: ga_event Name is reserved from google",
                                        "Parameter name error: [bad-key, 2] Name contains special characters",
                                        "Parameter value error: " + std::string(101, 'x') + " Parameter too long"}));

    firebase_->OnChangedProps(AnalyticDictionary{{"device_model", std::string("PC")}, {"level_max", 12}});
    bus().Fire(Signal::SetUserIdSignal{"u-1"});
    EXPECT_EQ(world_.Analytics().Calls(),
              (std::vector<AnalyticsCall>{{AnalyticsCallKind::SetUserProperty, "device_model", "\"PC\"", {}},
                                          {AnalyticsCallKind::SetUserProperty, "level_max", "12", {}},
                                          {AnalyticsCallKind::SetUserId, "", "u-1", {}}}));
}

TEST_F(TrackersTest, TheAttributionTrackerSendsPurchasesAndAdRevenueThroughItsOwnHandlers) {
    Build();
    analytics_->Start();
    world_.Attribution().Clear();

    auto purchase = std::make_shared<IapTransactionDidSucceed>();
    purchase->TransactionId = "GPA.42";
    purchase->Price = 0.99;
    purchase->CurrencyCode = "EUR";
    purchase->Receipt = "receipt";
    auto revenue = std::make_shared<AdsRevenueEvent>();
    revenue->AdsRevenueSourceId = "applovin_max_sdk";
    revenue->Revenue = 0.002;
    revenue->Currency = "USD";
    revenue->AdNetwork = "net";
    revenue->AdUnit = "unit";
    revenue->AdFormat = "banner";
    revenue->Placement = "home";
    analytics_->Track(purchase);
    analytics_->Track(revenue);
    analytics_->Track(std::make_shared<CustomEvent>("with_none", AnalyticDictionary{{"a", AnalyticValue()}, {"b", 2.5}}));

    const auto events = world_.Attribution().Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Token, "buy123");
    EXPECT_EQ(events[0].TransactionId, "GPA.42");
    EXPECT_EQ(events[0].Revenue, (Engine::Sdk::AttributionRevenue{0.99, "EUR"}));
    EXPECT_TRUE(events[0].CallbackParameters.empty());
    EXPECT_EQ(events[1].Token, "with_none");
    EXPECT_EQ(events[1].CallbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"b", "2.5"}}))
        << "a parameter without a value is left out, the event still goes out";
    EXPECT_EQ(world_.Attribution().AdRevenues(),
              (std::vector<Engine::Sdk::AttributionAdRevenue>{{"applovin_max_sdk", 0.002, "USD", "net", "unit", "home"}}));

    // The analytics tracker has no handler of its own for them.
    bool purchaseLogged = false;
    for (const AnalyticsCall& call : world_.Analytics().Calls())
        purchaseLogged = purchaseLogged || call.Name == "iap_transaction_did_succeed";
    EXPECT_TRUE(purchaseLogged);

    auto adjust = container_->Resolve<AdjustTracker>();
    adjust->TrackIAP(revenue, nullptr);
    adjust->TrackAdsRevenue(purchase, nullptr);
    EXPECT_TRUE(world_.Console().Contains("trackedEvent in TrackIAP is not of correct type"));
    EXPECT_TRUE(world_.Console().Contains("trackedEvent in AdsRevenue is not of correct type"));
}

TEST_F(TrackersTest, WithoutAttributionSettingsTheAttributionTrackerStaysOff) {
    Build(false);
    analytics_->Start();
    EXPECT_TRUE(world_.Attribution().Calls().empty());
    EXPECT_TRUE(world_.Console().Contains("AnalyticConfig has no adjustAndroidAppToken; the adjust tracker is off."));
    bool launched = false;
    for (const AnalyticsCall& call : world_.Analytics().Calls()) launched = launched || call.Name == "game_launched";
    EXPECT_TRUE(launched) << "the analytics tracker works on";
    EXPECT_TRUE(world_.Console().Contains("Don't find any game config with type = AnalyticConfig"));
}

// The engine forgets record readers when it resets; the installer puts the
// attribution settings' reader back, so the kit configuration that lists them
// reads them once the container starts.
TEST_F(TrackersTest, TheInstallerLetsTheKitConfigurationReadItsAttributionSettings) {
    Engine::Assets::RecordTypes::ResetForTests();  // as a later engine reset leaves them
    Build(false);
    const auto list = Engine::Assets::RecordTypes::ReadList<Tarnwell::Scripts::Models::IGameConfig>(
        nlohmann::ordered_json::parse(R"([{"$type": "AnalyticConfig", "adjustAndroidAppToken": "tok42"}])"));
    ASSERT_EQ(list.size(), 1u);
    const auto config = std::dynamic_pointer_cast<AnalyticConfig>(list.front());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->adjustAndroidAppToken, "tok42");
    EXPECT_FALSE(world_.Console().Contains("Unknown record type"));
}

}  // namespace
}  // namespace TrackersTest

// Remote configuration on a scripted SDK: the start-up fetch, the order of
// flag, signal and activation, the typed getters and the waiting getters.
#include <gtest/gtest.h>

#include <optional>

#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigDummyManager.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigInstaller.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigMobile.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigInitializeSucceededSignal.hpp"
#include "tests/services/ServicesTestSupport.hpp"

namespace RemoteConfigTest {
namespace {

using namespace ServiceImplementation::FireBaseRemoteConfig;
using Engine::Sdk::DependencyStatus;
using Engine::Sdk::FetchFailureReason;
using Engine::Sdk::RemoteConfigValues;
using Engine::Sdk::ScriptedRemoteConfigSdk;

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() { Engine::Sdk::RemoteConfig::Set(sdk_); }

    // The project container with what the remote configuration needs.
    void Build() {
        container_ = Engine::DI::DiContainer::Create(world_.Registry());
        Engine::DI::SignalBusInstaller::Install(*container_);
        container_->Bind<Tarnwell::Scripts::Utilities::ILogService>()
            .To<Tarnwell::Scripts::Utilities::LogService>()
            .AsSingle();
        container_->DeclareSignal<RemoteConfigInitializeSucceededSignal>();
        FirebaseRemoteConfigInstaller::Install(*container_);
        container_->Start();
        remote_ = container_->Resolve<IRemoteConfig>();
        container_->Resolve<Engine::DI::SignalBus>()->Subscribe<RemoteConfigInitializeSucceededSignal>([this] {
            ++signals_;
            intervalInHandler_ = remote_->GetRemoteConfigIntValue("show_interstitial_ads_interval", 10);
        });
    }

    TestSupport::ServicesWorld world_;
    std::shared_ptr<ScriptedRemoteConfigSdk> sdk_ = std::make_shared<ScriptedRemoteConfigSdk>();
    std::shared_ptr<Engine::DI::DiContainer> container_;
    std::shared_ptr<IRemoteConfig> remote_;
    int signals_ = 0;
    std::optional<int> intervalInHandler_;
};

TEST_F(RemoteConfigTest, FirstRunSignalsWithOldValuesThenActivatesTheFetchedOnes) {
    sdk_->SucceedFetch(RemoteConfigValues{{"show_interstitial_ads_interval", "25"}, {"IsDailyRewardEnable", "false"}});
    Build();
    std::optional<bool> flag;
    remote_->GetRemoteConfigBoolValueAsync("IsDailyRewardEnable", [&](bool value) { flag = value; }, true);
    EXPECT_FALSE(remote_->IsConfigFetchedSucceed());

    world_.Engine().Step(3);
    EXPECT_TRUE(remote_->IsConfigFetchedSucceed());
    EXPECT_EQ(signals_, 1);
    EXPECT_EQ(intervalInHandler_, 10) << "the handler runs before the fetched values are active";
    EXPECT_TRUE(world_.Console().Contains("Fetch completed successfully!"));
    EXPECT_EQ(sdk_->FetchCacheAges(), std::vector<Engine::TimeSpan>{Engine::TimeSpan::Zero()});
    EXPECT_EQ(sdk_->ActivateCount(), 1);
    EXPECT_EQ(remote_->GetRemoteConfigIntValue("show_interstitial_ads_interval", 10), 25);

    world_.Engine().Step();
    EXPECT_EQ(flag, false) << "the waiting getter answers the fetched value on a later frame";
}

TEST_F(RemoteConfigTest, FailedFetchesKeepDefaultsAndNeverCallTheWaitingGetters) {
    const Engine::DateTime throttledEnd(2024, 5, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
    const struct {
        const char* Name;
        std::function<void(ScriptedRemoteConfigSdk&)> Script;
        const char* Line;
    } cases[] = {
        {"throttled", [&](ScriptedRemoteConfigSdk& sdk) { sdk.FailFetch(FetchFailureReason::Throttled, throttledEnd); },
         nullptr},
        {"error", [](ScriptedRemoteConfigSdk& sdk) { sdk.FailFetch(FetchFailureReason::Error); },
         "Fetch failed for unknown reason"},
        {"cancelled", [](ScriptedRemoteConfigSdk& sdk) { sdk.CancelFetch(); }, "Fetch canceled."},
        {"dependencies", [](ScriptedRemoteConfigSdk& sdk) { sdk.SetDependencyStatus(DependencyStatus::UnavailableMissing); },
         "Could not resolve all Firebase dependencies: UnavailableMissing"},
        {"check fails",
         [](ScriptedRemoteConfigSdk& sdk) {
             sdk.FailDependencyCheck(std::make_exception_ptr(std::runtime_error("no play services")));
         },
         "Could not check Firebase dependencies"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        sdk_ = std::make_shared<ScriptedRemoteConfigSdk>();
        Engine::Sdk::RemoteConfig::Set(sdk_);
        sdk_->SetActive(RemoteConfigValues{{"IsDailyRewardEnable", "false"}});
        c.Script(*sdk_);
        world_.Console().Clear();
        signals_ = 0;
        Build();
        bool called = false;
        remote_->GetRemoteConfigBoolValueAsync("IsDailyRewardEnable", [&](bool) { called = true; }, true);
        world_.Engine().Step(5);

        EXPECT_FALSE(remote_->IsConfigFetchedSucceed());
        EXPECT_EQ(signals_, 0);
        EXPECT_FALSE(called);
        EXPECT_TRUE(remote_->GetRemoteConfigBoolValue("IsDailyRewardEnable", true)) << "the default, not the stored value";
        EXPECT_EQ(sdk_->ActivateCount(), 0);
        const std::string line =
            c.Line ? c.Line : "Fetch throttled until " + throttledEnd.ToLocalTime().ToString();
        EXPECT_TRUE(world_.Console().Contains(line)) << line;
        container_->End();
    }
}

TEST_F(RemoteConfigTest, TypedGettersParseCultureFreeAndFallBackOnBadTexts) {
    sdk_->SetActive(RemoteConfigValues{{"word", "yes"},
                                       {"flag", "TRUE"},
                                       {"count", "12abc"},
                                       {"big", "5000000000"},
                                       {"ratio", "0.25"},
                                       {"name", "stored"}});
    sdk_->SucceedFetch(sdk_->ActiveValues());
    Build();
    // Before any fetch in this run: only the text getter reads the stored value.
    EXPECT_EQ(remote_->GetRemoteConfigStringValue("name", "fallback"), "stored");
    EXPECT_EQ(remote_->GetRemoteConfigStringValue("absent", "fallback"), "fallback");
    EXPECT_FALSE(remote_->GetRemoteConfigBoolValue("flag", false));
    EXPECT_DOUBLE_EQ(remote_->GetRemoteConfigDoubleValue("ratio", 1.5), 1.5);

    world_.Engine().Step(3);
    ASSERT_TRUE(remote_->IsConfigFetchedSucceed());
    EXPECT_TRUE(remote_->GetRemoteConfigBoolValue("flag", false));
    EXPECT_FALSE(remote_->GetRemoteConfigBoolValue("word", true)) << "not a boolean answers false";
    EXPECT_EQ(remote_->GetRemoteConfigIntValue("count", 7), 7);
    EXPECT_EQ(remote_->GetRemoteConfigIntValue("big", 7), 7) << "out of range";
    EXPECT_EQ(remote_->GetRemoteConfigLongValue("big", 7), 5000000000);
    EXPECT_DOUBLE_EQ(remote_->GetRemoteConfigDoubleValue("ratio", 1.5), 0.25);
    EXPECT_FLOAT_EQ(remote_->GetRemoteConfigFloatValue("ratio", 1.5f), 0.25f);
    EXPECT_EQ(remote_->GetRemoteConfigIntValue("absent", 3), 3);
    EXPECT_TRUE(world_.Console().Contains("Remote config value of word is not a boolean: \"yes\""));
    EXPECT_TRUE(world_.Console().Contains("Remote config value of count is not a 32-bit integer"));
}

TEST_F(RemoteConfigTest, AWaitingGetterEndsQuietlyWithItsService) {
    bool called = false;
    {
        FirebaseRemoteConfigDummyManager dummy;
        dummy.GetRemoteConfigIntValueAsync("x", [&](int) { called = true; }, 1);
    }
    world_.Engine().Step(2);
    EXPECT_FALSE(called) << "the service was gone before the first test";
}

TEST(RemoteConfigDummy, AnswersDefaultsAndCallsSettersAtTheFirstFrame) {
    TestSupport::ServicesWorld world;
    FirebaseRemoteConfigDummyManager dummy;
    EXPECT_TRUE(dummy.IsConfigFetchedSucceed());
    EXPECT_EQ(dummy.GetRemoteConfigStringValue("key", "fallback"), "");
    EXPECT_EQ(dummy.GetRemoteConfigIntValue("key", 10), 10);
    EXPECT_TRUE(dummy.GetRemoteConfigBoolValue("key", true));
    std::optional<std::int64_t> value;
    dummy.GetRemoteConfigLongValueAsync("key", [&](std::int64_t v) { value = v; }, 42);
    EXPECT_FALSE(value) << "never inside the call";
    world.Engine().Step();
    EXPECT_EQ(value, 42);

    // A setter that throws is reported, and the frame loop goes on.
    dummy.GetRemoteConfigIntValueAsync("key", [](int) { throw std::runtime_error("setter broke"); }, 1);
    world.Engine().Step();
    EXPECT_TRUE(world.Console().Contains("setter broke"));
}

}  // namespace
}  // namespace RemoteConfigTest

// The layer's registry entries as discovery and stored configuration see them.
#include <gtest/gtest.h>

#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Storage/Files.hpp"
#include "services/Core/AnalyticServices/AnalyticConfig.hpp"
#include "services/Core/AnalyticServices/AnalyticServicesInstaller.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"
#include "services/Core/AnalyticServices/Data/BaseTracker.hpp"
#include "tests/services/ServicesTestSupport.hpp"

namespace ServicesTypesTest {
namespace {

// Checks the services layer at three depths: which types the registry lists, how attribution
// settings come out of a configuration file, and whether the analytics core starts on the shipped
// configuration. Each test builds its own ServicesWorld first, since the registry, paths and
// recording SDKs it reads come from there. The last test wires a real container and then reads
// what the recording attribution SDK received.
TEST(ServicesTypes, TrackersAreDiscoveredInDefinitionOrderUnderTheirFullNames) {
    TestSupport::ServicesWorld world;
    std::vector<std::string> trackers;
    for (const auto* type : world.Registry().DerivedTypes<Core::AnalyticServices::Data::BaseTracker>())
        trackers.push_back(type->FullName);
    // The whole list is compared, so adding, removing or reordering a tracker registration fails
    // here.
    EXPECT_EQ(trackers, (std::vector<std::string>{"ServiceImplementation.FirebaseAnalyticTracker.FirebaseAnalyticTracker",
                                                  "ServiceImplementation.AdjustAnalyticTracker.AdjustTracker"}));
    for (const char* name : {"Core.AnalyticServices.CommonEvents.GameLaunched",
                             "Core.AnalyticServices.CommonEvents.SessionStarted",
                             "Core.AnalyticServices.Signal.EventTrackedSignal",
                             "ServiceImplementation.FireBaseRemoteConfig.FirebaseRemoteConfigMobile",
                             "ServiceImplementation.FireBaseRemoteConfig.RemoteConfigInitializeSucceededSignal"}) {
        const auto* type = world.Registry().FindByFullName(name);
        // Stops the test on an unknown name, because the next line dereferences the type.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->Module, "Core");
    }
}

TEST(ServicesTypes, TheAttributionSettingsAreReadFromTheKitConfiguration) {
    TestSupport::ServicesWorld world;
    TestSupport::TempFolder assets;
    // Nothing in this test undoes the override; that is left to the Paths reset in the world's
    // destructor.
    Engine::Storage::Paths::SetAssetsFolder(assets.Path());
    const auto path = assets / "Resources/GameConfigs/OrrinConfig.json";
    Engine::Storage::Files::CreateDirectories(path.parent_path());
    // "$type" selects the configuration class for the entry. The Android-named keys are the ones
    // the platform-neutral accessors return below: adjustAndroidAppToken "a1b2c3" comes back from
    // AdjustAppToken().
    Engine::Storage::Files::WriteAllText(path, R"({"gameConfigs": [{"$type": "AnalyticConfig",
        "adjustAndroidAppToken": "a1b2c3", "adjustAndroidPurchaseToken": "p9", "adjustIsDebug": true}]})");

    auto config = Tarnwell::Scripts::Models::OrrinConfig::LoadFromResources();
    ASSERT_NE(config, nullptr);
    auto analytic = config->GetGameConfig<Core::AnalyticServices::AnalyticConfig>();
    ASSERT_NE(analytic, nullptr);
    EXPECT_EQ(analytic->AdjustAppToken(), "a1b2c3");
    EXPECT_EQ(analytic->AdjustPurchaseToken(), "p9");
    EXPECT_TRUE(analytic->AdjustIsDebug());
}

TEST(ServicesTypes, TheShippedKitConfigurationLetsEveryTrackerStart) {
    TestSupport::ServicesWorld world;
    // No assets folder is set here, unlike in the test above, so the configuration is read from
    // the default place.
    auto orrin = Tarnwell::Scripts::Models::OrrinConfig::LoadFromResources();
    ASSERT_NE(orrin, nullptr);
    auto container = Engine::DI::DiContainer::Create(world.Registry());
    Engine::DI::SignalBusInstaller::Install(*container);
    container->Bind<Tarnwell::Scripts::Models::OrrinConfig>().FromInstance(orrin).AsSingle();
    container->Bind<Tarnwell::Scripts::Utilities::ILogService>().To<Tarnwell::Scripts::Utilities::LogService>().AsSingle();
    Core::AnalyticServices::AnalyticServicesInstaller::Install(*container);
    container->Start();
    container->Resolve<Core::AnalyticServices::IAnalyticServices>()->Start();
    world.Engine().Step(2);

    // Placeholder tokens for the attribution stand-in's sandbox, which sends nothing anywhere.
    ASSERT_EQ(world.Attribution().Starts().size(), 1u);
    EXPECT_EQ(world.Attribution().Starts()[0].Environment, Engine::Sdk::AttributionEnvironment::Sandbox);
    EXPECT_FALSE(world.Attribution().Starts()[0].AppToken.empty());
    EXPECT_FALSE(world.Attribution().Events().empty());
    EXPECT_FALSE(world.Console().Contains("AnalyticConfig"));
    // The container was created from the world's registry, so it is ended while the world is still
    // alive.
    container->End();
}

}  // namespace
}  // namespace ServicesTypesTest

// The ad preloader: its load passes every IntervalLoadAds seconds of game time
// and its reloads after a show.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreTypes.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/PreloadAdService.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "services/ServiceImplementation/Configs/Ads/AdSettings.hpp"
#include "services/ServicesModule.hpp"
#include "tests/services/AdsServices/AdLoadTestSupport.hpp"

namespace PreloadAdServiceTest {
namespace {

using namespace Core::AdsServices;
using ServiceImplementation::Configs::Ads::AdId;
using ServiceImplementation::Configs::Ads::AdMobSettings;
using ServiceImplementation::Configs::Ads::AdPlacement;
using ServiceImplementation::Configs::Ads::IronSourceSettings;
using TestSupport::RecordingAdLoader;
using Strings = std::vector<std::string>;

class PreloadAdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        Core::RegisterTypes(registry);
    }
    void TearDown() override {
        // The container is null when a test has already ended and released it, as the tear-down
        // test does.
        if (container) container->End();
    }

    // Starts a container with the loaders bound in this order.
    void Start(std::vector<std::shared_ptr<RecordingAdLoader>> list) {
        loaders = std::move(list);
        container = Engine::DI::DiContainer::Create(registry);
        Engine::DI::SignalBusInstaller::Install(*container);
        container->Bind<AdServicesConfig>().FromInstance(config).AsSingle();
        // The loaders share one interface, so the preloader receives them as a list; an empty
        // vector binds nothing and leaves it with no loaders.
        for (const auto& loader : loaders) container->Bind<IAdLoadService>().FromInstance(loader).AsCached();
        // The ads installer is not run here, so the fixture declares the ad signals itself.
        Signals::ForEachAdSignal([this]<class TSignal>() { container->DeclareSignal<TSignal>(); });
        // NonLazy has the container build the preloader during Start, although nothing has
        // resolved it yet; the first pass depends on that.
        container->BindInterfacesAndSelfTo<PreloadAdService>().AsCached().NonLazy();
        container->Start();
        bus = container->Resolve<Engine::DI::SignalBus>();
    }

    // Keeps only Log-level messages, so an error reported by a failing pass does not count as a
    // pass.
    Strings Passes() const { return engine.Console().Messages(Engine::ConsoleLevel::Log); }

    // Members are destroyed in reverse order, so the bus and the container go before the engine
    // and the registry they were built on.
    Engine::Reflection::TypeRegistry registry;
    Engine::Testing::HeadlessEngine engine;
    std::shared_ptr<AdServicesConfig> config = std::make_shared<AdServicesConfig>();
    std::vector<std::shared_ptr<RecordingAdLoader>> loaders;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::shared_ptr<Engine::DI::SignalBus> bus;
};

TEST_F(PreloadAdServiceTest, WithoutLoadersEachPassOnlyWritesItsLine) {
    Start({});
    EXPECT_EQ(Passes(), Strings{"load ads interval"});
    // Four steps of one second stop short of the 5-second interval. The fifth brings the second
    // pass, and five more bring the third at 10 seconds.
    engine.Step(4, 1.0);
    EXPECT_EQ(Passes().size(), 1u);
    engine.Step(1, 1.0);
    EXPECT_EQ(Passes().size(), 2u);
    engine.Step(5, 1.0);
    EXPECT_EQ(Passes(), Strings(3, "load ads interval"));
    // Counting records of every level shows that having no loaders causes no warning or error
    // either.
    EXPECT_EQ(engine.Console().Records().size(), 3u);
}

TEST_F(PreloadAdServiceTest, APassLoadsEveryCustomPlacementThatIsNotReadyOrElseTheDefaultOne) {
    AdMobSettings admob;
    admob.mCustomInterstitialAdIds.Add(AdPlacement("Game_Screen", true), AdId("i1", "a1"));
    admob.mCustomInterstitialAdIds.Add(AdPlacement("Level_Complete", true), AdId("i2", "a2"));
    IronSourceSettings ironSource;  // keeps no custom ids
    auto custom = std::make_shared<RecordingAdLoader>();
    custom->settings = &admob;
    custom->readyInterstitial = {"Level_Complete"};
    auto plain = std::make_shared<RecordingAdLoader>();
    plain->settings = &ironSource;
    auto noSettings = std::make_shared<RecordingAdLoader>();
    noSettings->readyRewarded = {""};
    auto removed = std::make_shared<RecordingAdLoader>();
    removed->removeAds = true;
    Start({custom, plain, noSettings, removed});

    // The custom rewarded ids are empty: the default placement is loaded for them.
    EXPECT_EQ(custom->calls, (Strings{"interstitial:Game_Screen", "rewarded:"}));
    EXPECT_EQ(plain->calls, (Strings{"interstitial:", "rewarded:"}));
    EXPECT_EQ(noSettings->calls, (Strings{"interstitial:"}));
    EXPECT_TRUE(removed->calls.empty());

    // A pass asks anew: what became ready is left alone.
    custom->readyInterstitial.insert("Game_Screen");
    engine.Step(5, 1.0);
    // The calls add up over both passes. The second pass adds no interstitial, because both custom
    // placements are now ready and the default one is not used in their stead; the rewarded
    // default is still not ready and is asked for again.
    EXPECT_EQ(custom->calls, (Strings{"interstitial:Game_Screen", "rewarded:", "rewarded:"}));
}

TEST_F(PreloadAdServiceTest, AShowReloadsItsPlacementOnEveryLoaderThatIsNotReady) {
    auto first = std::make_shared<RecordingAdLoader>();
    auto ready = std::make_shared<RecordingAdLoader>();
    ready->readyRewarded = {"SkipLevel"};
    ready->readyInterstitial = {"replay"};
    auto removed = std::make_shared<RecordingAdLoader>();
    removed->removeAds = true;
    Start({first, ready, removed});
    // The first pass has already asked for loads, so the records are emptied to leave only the
    // reloads.
    for (const auto& loader : loaders) loader->calls.clear();

    bus->Fire(Signals::RewardedSkippedSignal{"SkipLevel"});
    bus->Fire(Signals::RewardedAdCompletedSignal{"x2_reward"});
    bus->Fire(Signals::InterstitialAdClosedSignal{"replay"});
    EXPECT_EQ(first->calls, (Strings{"rewarded:SkipLevel", "rewarded:x2_reward", "interstitial:replay"}));
    // SkipLevel and replay are ready on this loader, so of the three signals only x2_reward leads
    // to a load.
    EXPECT_EQ(ready->calls, (Strings{"rewarded:x2_reward"}));
    // The reload does not ask about removed ads.
    EXPECT_EQ(removed->calls, (Strings{"rewarded:SkipLevel", "rewarded:x2_reward", "interstitial:replay"}));
}

TEST_F(PreloadAdServiceTest, ANewIntervalCountsFromTheNextWait) {
    Start({});
    config->SetIntervalLoadAds(2);  // the wait begun at start-up keeps its 5 seconds
    engine.Step(4, 1.0);
    EXPECT_EQ(Passes().size(), 1u);
    engine.Step(1, 1.0);
    // The pass at 5 seconds begins the first wait that uses the new value, so the next one comes
    // at 7 seconds.
    EXPECT_EQ(Passes().size(), 2u);
    engine.Step(2, 1.0);
    EXPECT_EQ(Passes().size(), 3u);
}

TEST_F(PreloadAdServiceTest, TearDownUnsubscribesAndStopsTheLoop) {
    auto loader = std::make_shared<RecordingAdLoader>();
    Start({loader});
    auto preloader = container->Resolve<PreloadAdService>();
    preloader->Dispose();
    preloader->Dispose();  // a second tear-down finds nothing to remove
    loader->calls.clear();
    bus->Fire(Signals::InterstitialAdClosedSignal{"replay"});
    // Twenty seconds would hold four more passes at the 5-second interval, so a loop still running
    // would show.
    engine.Step(20, 1.0);
    EXPECT_TRUE(loader->calls.empty());
    EXPECT_EQ(Passes().size(), 1u);

    // The container ending the preloader leaves no pass behind on the frame loop.
    preloader.reset();
    container->End();
    container.reset();
    engine.Step(20, 1.0);
    EXPECT_EQ(Passes().size(), 1u);
}

// Fails at the question about removed ads, which a pass puts to its loaders after writing its
// console line.
class ThrowingLoader : public RecordingAdLoader {
public:
    bool IsRemoveAds() override { throw std::runtime_error("back-end gone"); }
};

TEST_F(PreloadAdServiceTest, AFailingPassEndsTheLoopAndIsReported) {
    // The exception arises in the first pass, inside Start, yet Start returns normally and the
    // error appears only on the console.
    Start({std::make_shared<ThrowingLoader>()});
    engine.Step(20, 1.0);
    EXPECT_EQ(Passes(), Strings{"load ads interval"});
    EXPECT_TRUE(engine.Console().Contains("back-end gone"));
}

}  // namespace
}  // namespace PreloadAdServiceTest

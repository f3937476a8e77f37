// The template's signals: declared by its installer in the project container,
// fired and delivered with their fields, and declared again in a scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Object.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigInitializeSucceededSignal.hpp"
#include "template/Models/SkerrinRewardItemData.hpp"
#include "template/Signals/BuildingSignals.hpp"
#include "template/Signals/LevelSignals.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"
#include "template/Signals/TutorialCompletionSignal.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace TemplateSignalsTest {
namespace {

using namespace Velmora::Skerrin::Skerrin::Signals;
using ServiceImplementation::FireBaseRemoteConfig::RemoteConfigInitializeSucceededSignal;
using Velmora::Skerrin::Skerrin::Models::SkerrinRewardItemData;

// The container is built anew for each test, so declarations and subscriptions do not carry over.
class TemplateSignals : public ::testing::Test {
protected:
    void SetUp() override {
        container_ = Engine::DI::DiContainer::Create(TemplateTests::Registry());
        // The bus has to be installed before the signals are declared, as declarations are made
        // for it. Resolving it waits until the container has started.
        Engine::DI::SignalBusInstaller::Install(*container_);
        SkerrinDeclareSignalInstaller::Install(*container_);
        container_->Start();
        bus_ = container_->Resolve<Engine::DI::SignalBus>();
    }
    // Ends the container while all the fixture's members are still alive; they are destroyed only
    // after TearDown.
    void TearDown() override { container_->End(); }

    // Declared first and therefore destroyed last, after the container and the bus.
    TemplateTests::TemplateWorld world_;
    std::shared_ptr<Engine::DI::DiContainer> container_;
    std::shared_ptr<Engine::DI::SignalBus> bus_;
};

TEST_F(TemplateSignals, TheInstallerDeclaresTheTenSignalsAndNotBuildingSignal) {
    EXPECT_TRUE(bus_->IsDeclared<TutorialCompletionSignal>());
    EXPECT_TRUE(bus_->IsDeclared<UpdateCurrencySignal>());
    EXPECT_TRUE(bus_->IsDeclared<LevelStartedSignal>());
    EXPECT_TRUE(bus_->IsDeclared<LevelEndedSignal>());
    EXPECT_TRUE(bus_->IsDeclared<LevelSkippedSignal>());
    // This signal belongs to the services layer, not to the template, but the template's installer
    // declares it as well. It is therefore absent from the module check below.
    EXPECT_TRUE(bus_->IsDeclared<RemoteConfigInitializeSucceededSignal>());
    EXPECT_TRUE(bus_->IsDeclared<ScaleDecoration2DItem>());
    EXPECT_TRUE(bus_->IsDeclared<SkerrinAddRewardsSignal>());
    EXPECT_TRUE(bus_->IsDeclared<BuildingOnMouseDownSignal>());
    EXPECT_TRUE(bus_->IsDeclared<SkerrinUnlockBuildingSignal>());
    EXPECT_FALSE(bus_->IsDeclared<BuildingSignal>());
    // Firing an undeclared signal throws, while a declared one with no subscribers passes quietly,
    // as the following lines show. Forgetting a declaration is thus noticed at the first Fire.
    EXPECT_THROW(bus_->Fire(BuildingSignal{}), Engine::InvalidOperationException);

    // With nobody subscribed, firing does nothing.
    LevelEndedSignal ended;
    ended.Level = 4;
    ended.IsWin = true;
    EXPECT_NO_THROW(bus_->Fire(ended));
    // With no argument given, Fire creates a default signal of the named type.
    EXPECT_NO_THROW(bus_->Fire<BuildingOnMouseDownSignal>());
    EXPECT_NO_THROW(bus_->Fire<RemoteConfigInitializeSucceededSignal>());

    // The signals are registered under the template's module.
    for (const char* name :
         {"TutorialCompletionSignal", "UpdateCurrencySignal", "LevelStartedSignal", "LevelEndedSignal",
          "LevelSkippedSignal", "ScaleDecoration2DItem", "SkerrinAddRewardsSignal",
          "BuildingOnMouseDownSignal", "SkerrinUnlockBuildingSignal", "BuildingSignal",
          "SkerrinDeclareSignalInstaller"}) {
        // Being known to the type registry and being declared on the bus are separate things:
        // BuildingSignal is found here although the bus refuses it.
        const auto* type =
            TemplateTests::Registry().FindByFullName(std::string("Velmora.Skerrin.Skerrin.Signals.") + name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->Module, "Skerrin");
    }
}

TEST_F(TemplateSignals, HandlersReceiveTheFieldsSynchronouslyInSubscriptionOrder) {
    std::vector<std::string> seen;
    // This handler and the next listen to the same signal, so the counter entry must come before
    // the analytics entry in the result.
    bus_->Subscribe<UpdateCurrencySignal>([&](const UpdateCurrencySignal& s) {
        seen.push_back("counter " + s.Id + " " + std::to_string(s.Amount) + " " +
                       std::to_string(s.FinalValue));
    });
    bus_->Subscribe<UpdateCurrencySignal>(
        [&](const UpdateCurrencySignal& s) { seen.push_back("analytics " + std::to_string(s.FinalValue)); });
    bus_->Subscribe<LevelEndedSignal>([&](const LevelEndedSignal& s) {
        seen.push_back("ended " + std::to_string(s.Level) + (s.IsWin ? " won " : " lost ") +
                       std::to_string(s.Time) + (s.CurrentIdToValue ? " values" : " none"));
    });
    bus_->Subscribe<LevelSkippedSignal>(
        [&](const LevelSkippedSignal& s) { seen.push_back("skipped " + std::to_string(s.Level)); });
    bus_->Subscribe<LevelStartedSignal>(
        [&](const LevelStartedSignal& s) { seen.push_back("started " + std::to_string(s.Level)); });
    bus_->Subscribe<TutorialCompletionSignal>([&](const TutorialCompletionSignal& s) {
        seen.push_back("tutorial " + s.TutorialId + (s.Success ? " ok" : " failed"));
    });
    bus_->Subscribe<ScaleDecoration2DItem>([&](const ScaleDecoration2DItem& s) {
        seen.push_back("scale " + std::to_string(s.WidthScale * s.HeightScale));
    });
    bus_->Subscribe<SkerrinUnlockBuildingSignal>([&](const SkerrinUnlockBuildingSignal& s) {
        seen.push_back(s.IsUnlockSuccess ? "building ok" : "building failed");
    });

    // A gain that hits the cap still announces the full change and the uncapped amount.
    UpdateCurrencySignal currency;
    currency.Id = "Coin";
    currency.Amount = 500;
    // A balance of 999800 plus the gain of 500 makes 1000300. Both numbers must reach the handlers
    // as sent, since the bus does not adjust them.
    currency.FinalValue = 1000300;
    bus_->Fire(currency);
    // A marker for synchronous delivery: if handlers were queued, it would stand before the
    // currency entries in the list.
    seen.push_back("after fire");
    // Time and CurrentIdToValue keep their defaults, which is why the expected entry ends in "0
    // none".
    LevelEndedSignal ended;
    ended.Level = 7;
    ended.IsWin = true;
    bus_->Fire(ended);
    LevelSkippedSignal skipped;
    skipped.Level = 8;
    bus_->Fire(skipped);
    bus_->Fire(LevelStartedSignal(9));
    bus_->Fire(TutorialCompletionSignal(true, "first_level"));
    // 0.5 * 4.0 is 2, and std::to_string writes floating-point values with six decimals, hence
    // "2.000000".
    bus_->Fire(ScaleDecoration2DItem(0.5f, 4.0f));
    bus_->Fire(SkerrinUnlockBuildingSignal(false));

    EXPECT_EQ(seen,
              (std::vector<std::string>{"counter Coin 500 1000300", "analytics 1000300", "after fire",
                                        "ended 7 won 0 none", "skipped 8", "started 9",
                                        "tutorial first_level ok", "scale 2.000000", "building failed"}));
}

TEST_F(TemplateSignals, ARewardRequestCarriesItsPackRewardsAndSource) {
    auto coin = std::make_shared<SkerrinRewardItemData>("100", -1, "SkerrinFlyingAnimationItem");
    auto item = std::make_shared<SkerrinRewardItemData>("Random", 1, "", 0);
    SkerrinAddRewardsSignal::RewardItems rewards;
    rewards.Add("Coin", coin);
    rewards.Add("Item", item);
    auto* button = Engine::GameObject::Create("btnBuy");

    std::vector<std::string> seen;
    bus_->Subscribe<SkerrinAddRewardsSignal>([&](const SkerrinAddRewardsSignal& s) {
        // The pack id, each reward and the source become separate entries, so the expected list
        // below is three signals laid end to end. The last one has no rewards and adds only two
        // entries.
        seen.push_back(s.IapPackId());
        for (const auto& [id, reward] : s.RewardItemDatas()) seen.push_back(id + "=" + reward->RewardValue());
        seen.push_back(s.SourceObject() ? s.SourceObject()->Name() : "no source");
        // The entries are the sender's own objects.
        if (const auto* held = s.RewardItemDatas().Find("Coin")) {
            // Compares shared pointers, so it passes only for the very object the sender put in;
            // an equal copy would fail. The last signal has no Coin entry and skips this check.
            EXPECT_EQ(*held, coin);
        }
    });
    bus_->Fire(SkerrinAddRewardsSignal("com.velmora.tappel.starterpack", rewards, button));

    // Built while the button exists and fired after it is destroyed. The handler must then get a
    // null source, so the signal has to notice the destruction instead of handing out the old
    // address.
    SkerrinAddRewardsSignal late("com.velmora.tappel.coinchest", rewards, button);
    Engine::Object::DestroyImmediate(button);
    bus_->Fire(late);
    // The source argument is left out here, which reads the same to a handler as a destroyed one.
    bus_->Fire(SkerrinAddRewardsSignal("none", {}));

    EXPECT_EQ(seen, (std::vector<std::string>{"com.velmora.tappel.starterpack", "Coin=100", "Item=Random",
                                              "btnBuy", "com.velmora.tappel.coinchest", "Coin=100",
                                              "Item=Random", "no source", "none", "no source"}));
}

TEST_F(TemplateSignals, ASceneContainerDeclaresTheCurrencySignalAgainForItsOwnSubscribers) {
    auto scene = container_->CreateSubContainer();
    // Declaring the signal again gives the scene a channel of its own. Each bus fires it once
    // below and each counter ends at 1, so neither side hears the other.
    scene->DeclareSignal<UpdateCurrencySignal>();
    auto sceneBus = scene->Resolve<Engine::DI::SignalBus>();

    int projectSeen = 0;
    int sceneSeen = 0;
    // Handlers may leave out the signal parameter when they only need to know that it was fired.
    bus_->Subscribe<UpdateCurrencySignal>([&] { ++projectSeen; });
    sceneBus->Subscribe<UpdateCurrencySignal>([&] { ++sceneSeen; });
    // Other template signals still go to the project container through the scene's bus.
    int levels = 0;
    // The scene has not declared this signal, so the subscription goes up to the project
    // container. It is then fired on the project bus and still reaches this handler.
    sceneBus->Subscribe<LevelStartedSignal>([&] { ++levels; });

    bus_->Fire(UpdateCurrencySignal{});
    sceneBus->Fire(UpdateCurrencySignal{});
    bus_->Fire(LevelStartedSignal(1));
    EXPECT_EQ(projectSeen, 1);
    EXPECT_EQ(sceneSeen, 1);
    EXPECT_EQ(levels, 1);
}

}  // namespace
}  // namespace TemplateSignalsTest

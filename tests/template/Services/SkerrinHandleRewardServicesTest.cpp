// Reward granting on a real container with the shipped tables, the
// placeholder ad service and a controlled device clock: a request of coins,
// a random item and ad removal; coins without flying items or without a
// counter on screen; unknown reward ids; failing values; the pack rewards
// due when a home screen (or a game's subclass of one) opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/UIModule/BaseScreenPresenter.hpp"
#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/Text/Clock.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "template/Models/Controllers/SkerrinHandleRewardController.hpp"
#include "template/Services/InternetService.hpp"
#include "template/Services/Rewards/SkerrinGetRealRewardHelper.hpp"
#include "template/Services/Rewards/SkerrinHandleRewardServices.hpp"
#include "template/Services/Rewards/SkerrinRewardKinds.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"
#include "tests/template/Models/Controllers/ProgressWorld.hpp"

namespace SkerrinHandleRewardServicesTest {
namespace {

using namespace ProgressTests;
using Services::ISkerrinBaseReward;
using Services::SkerrinGetRealRewardHelper;
using Services::SkerrinHandleRewardServices;
using Signals::SkerrinAddRewardsSignal;
using Tarnwell::Scripts::UIModule::ScreenShowSignal;

// Stand-ins for the two home screens, a game's home derived from one, and another screen.
class HomeView : public Tarnwell::Scripts::UIModule::BaseView {};
// An empty presenter: the reward service is tested on the kind of screen that shows, so these
// classes differ only in type and in their registered name.
class Screen : public Tarnwell::Scripts::UIModule::BaseScreenPresenter<HomeView> {
public:
    using BaseScreenPresenter::BaseScreenPresenter;
    Engine::Async::Task<> BindData() override { return Engine::Async::CompletedTask(); }
};
class TapToPlayHome : public Screen {
    using Screen::Screen;
};
class SimpleHome : public Screen {
    using Screen::Screen;
};
// Stands for a game that derives its own home from the template's; it must bring the same rewards
// as its base.
class GameHome : public TapToPlayHome {
    using TapToPlayHome::TapToPlayHome;
};
class ShopScreen : public Screen {
    using Screen::Screen;
};

// The registry is static and shared by the tests of this file. The initialiser of the second
// static fills it once, on the first call, so no class is registered twice.
Engine::Reflection::TypeRegistry& RegistryWithHomeScreens() {
    static Engine::Reflection::TypeRegistry registry;
    static const bool registered = [] {
        TemplateTests::RegisterLayers(registry);
        Engine::Reflection::ModuleBuilder module(registry, "RewardTests");
        module.Class<TapToPlayHome>(SkerrinHandleRewardServices::HomeTapToPlayScreen, "Tests");
        module.Class<SimpleHome>(SkerrinHandleRewardServices::HomeSimpleScreen, "Tests");
        // C++ gives the registry no view of inheritance, so the base has to be stated here for
        // GameHome to count as a kind of TapToPlayHome.
        module.Class<GameHome>("GameHome", "Tests").Base<TapToPlayHome>();
        module.Class<ShopScreen>("ShopScreen", "Tests");
        return true;
    }();
    (void)registered;
    return registry;
}

// A repeat of -1 marks a one-time reward, which leaves the schedule once granted. A repeat of 1
// comes due again after a day and stays.
std::shared_ptr<SkerrinRewardItemData> Reward(std::string value, int repeat = -1) {
    return std::make_shared<SkerrinRewardItemData>(std::move(value), repeat, "SkerrinFlyingAnimationItem");
}

class SkerrinHandleRewardServicesTest : public ProgressWorld {
protected:
    SkerrinHandleRewardServicesTest() { Engine::Clock::Set(clock); }
    ~SkerrinHandleRewardServicesTest() override { Engine::Clock::Reset(); }

    Engine::Reflection::TypeRegistry& ClassRegistry() override { return RegistryWithHomeScreens(); }
    void BindMore(Engine::DI::DiContainer& c) override {
        // The service is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; otherwise the container would delete an object it does not own.
        c.Bind<Services::InternetService>().FromInstance(
            std::shared_ptr<Services::InternetService>(&internet, [](auto*) {}));
        c.Bind<::Core::AdsServices::IAdServices>().To<::Core::AdsServices::DummyAdServiceIml>().AsSingle();
        c.Bind<SkerrinRewardData>().FromInstance(rewardRecord).WhenInjectedInto<SkerrinHandleRewardController>();
        c.Bind<SkerrinHandleRewardController>().AsCached();
        c.Bind<SkerrinGetRealRewardHelper>().AsCached().NonLazy();
        // Binds the reward kinds by discovery, so a new registered kind joins without a line here.
        Tarnwell::Scripts::Utilities::ContainerBindingUtils::BindInterfacesAndSelfToAllTypeDriveFrom<ISkerrinBaseReward>(c);
        // NonLazy has the service built although nothing asks for it; the tests reach it only
        // through signals.
        c.BindInterfacesAndSelfTo<SkerrinHandleRewardServices>().AsCached().NonLazy();
    }

    // Without a source there is no button for coins to fly from. The pack name is the key under
    // which the rewards are scheduled.
    void Grant(SkerrinAddRewardsSignal::RewardItems rewards, Engine::GameObject* source = nullptr,
               std::string pack = "starter") {
        // The rewards are handled inside Fire, so results can be checked right after it, and an
        // exception from a reward comes out of Grant.
        bus->Fire(SkerrinAddRewardsSignal(std::move(pack), std::move(rewards), source));
    }
    void Show(Tarnwell::Scripts::UIModule::IScreenPresenter* presenter) { bus->Fire(ScreenShowSignal{presenter}); }
    std::vector<std::string>& Received() { return container->Resolve<SkerrinGetRealRewardHelper>()->RealRewardItemReceived; }
    bool AdsRemoved() { return container->Resolve<::Core::AdsServices::IAdServices>()->IsRemoveAds(); }
    int Coins() { return Inventory().GetCurrencyValue(); }

    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(Engine::DateTime(2026, 3, 10, 9, 0, 0, Engine::DateTimeKind::Local));
    // Must stay above internet, which is built with a reference to this log.
    Tarnwell::Scripts::Utilities::LogService internetLog;
    Services::InternetService internet{internetLog};
    std::shared_ptr<SkerrinRewardData> rewardRecord = std::make_shared<SkerrinRewardData>();
};

// Compares the order as well as the names. The filter leaves out registered classes that cannot be
// created.
TEST_F(SkerrinHandleRewardServicesTest, TheKindsAreFoundByDiscoveryInRegistrationOrder) {
    std::vector<std::string> kinds;
    for (const auto* info : TemplateTests::Registry().DerivedTypes<ISkerrinBaseReward>())
        if (info->IsConcrete()) kinds.push_back(info->Name);
    EXPECT_EQ(kinds, (std::vector<std::string>{"SkerrinCoinReward", "SkerrinItemReward", "SkerrinRemoveAdReward"}));
}

TEST_F(SkerrinHandleRewardServicesTest, ARequestGrantsCoinsFlyingFromItsButtonARandomItemAndAdRemoval) {
    Start();
    ShowCoinCounter();
    Engine::RectTransform* buy = Button();
    Grant({{"Coin", Reward("100")}, {"Item", Reward("Random")}, {"remove_ads", Reward("")}}, buy->GetGameObject());

    // An ASSERT, because the next lines index up to 2.
    ASSERT_EQ(Received().size(), 3u);
    EXPECT_EQ(Received()[0], "Coin");
    EXPECT_EQ(Received()[2], "remove_ads");
    // The list holds the id of the item that was picked, not the word Random, so the test takes
    // the id from there and looks it up in the inventory.
    const std::string item = Received()[1];
    SkerrinInventoryDataController::ItemPtr owned;
    ASSERT_TRUE(Inventory().TryGetItemData(item, owned));
    EXPECT_EQ(owned->CurrentStatus, SkerrinItemStatus::Owned);
    EXPECT_NE(owned->ShopBlueprintRecord, nullptr);
    EXPECT_TRUE(world.Console().Contains("<color=#00FFFF>Final Item Owned: " + item + "</color>"));
    EXPECT_TRUE(AdsRemoved());
    EXPECT_TRUE(rewardRecord->IapPackIdToRewards.Empty());  // one-time rewards leave the schedule

    EXPECT_EQ(Coins(), 0);  // the coins are still flying
    // After 3 frames coins are in the air; 120 more let them land, and only then does the balance
    // go from 0 to 100.
    world.Engine().Step(3);
    EXPECT_GT(ItemsInTheAir(), 0);
    world.Engine().Step(120);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(SkerrinHandleRewardServicesTest, CoinsWithoutAButtonOrWithoutACounterOnScreenAreAddedAtOnce) {
    Start();
    Grant({{"Coin", Reward("30")}});
    EXPECT_EQ(Coins(), 30);
    // This object has no rectangle to fly from, so it is treated like a missing button: 30 + 20
    // gives 50 at once.
    Grant({{"Coin", Reward("20")}}, Engine::GameObject::Create("NotARectangle"));
    EXPECT_EQ(Coins(), 50);
    // A button but no coin counter on screen: the coins cannot fly, they are added all the same.
    Grant({{"Coin", Reward("5")}}, Button()->GetGameObject());
    EXPECT_EQ(Coins(), 55);
    EXPECT_EQ(ItemsInTheAir(), 0);
}

TEST_F(SkerrinHandleRewardServicesTest, AnUnknownRewardIdIsSkippedAndStaysScheduledWhileTheOthersAreGranted) {
    Start();
    // Gem has no reward kind. It stands before Coin, which shows that an unknown id does not end
    // the loop.
    Grant({{"Gem", Reward("3")}, {"Coin", Reward("10")}});
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Received(), std::vector<std::string>{"Coin"});
    // Coin was granted and removed, while Gem stays under its pack.
    EXPECT_EQ(rewardRecord->IapPackIdToRewards.At("starter").Keys(), std::vector<std::string>{"Gem"});
}

TEST_F(SkerrinHandleRewardServicesTest, AValueThatCannotBeGrantedStopsTheRequestThere) {
    Start();
    // "lots" is not a number, so the coin reward throws before any balance changes. The exception
    // ends the loop, and remove_ads behind it is not reached.
    EXPECT_THROW(Grant({{"Coin", Reward("lots")}, {"remove_ads", Reward("")}}), Engine::FormatException);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(AdsRemoved());

    // "random" with no unlocked item left: the value stays and names no item.
    for (const auto& entry : Inventory().GetAllItemAvailable().Values())
        entry->CurrentStatus = SkerrinItemStatus::Locked;
    try {
        Grant({{"Item", Reward("random")}});
        // Reached only if the grant did not throw.
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Blueprint SkerrinShopBlueprint doesn't contain Id random");
    }
    // The blueprint lookup fails before anything is stored, so no item with the id random is left
    // behind.
    EXPECT_FALSE(Inventory().HasItem("random"));
}

TEST_F(SkerrinHandleRewardServicesTest, AHomeScreenGrantsThePackRewardsDueOncePerRepeat) {
    Start();
    // The presenters get a bus of their own. The shows under test are fired only by Show(), on the
    // fixture's bus.
    Engine::DI::SignalBus screens;
    TapToPlayHome home(screens);
    SimpleHome simple(screens);
    GameHome gameHome(screens);
    ShopScreen shop(screens);
    // Puts a daily reward of 40 coins on the schedule without granting it, so the balance stays 0
    // until a home screen shows.
    container->Resolve<SkerrinHandleRewardController>()->CheckToAddReward(
        "vip", SkerrinRewardData::Rewards{{"Coin", Reward("40", 1)}});

    // A screen that is no home, and a show without a presenter, must both pass without granting.
    Show(&shop);
    Show(nullptr);
    EXPECT_EQ(Coins(), 0);
    Show(&home);
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(world.Console().Contains(
        "<color=#FF0000>Total reward: 1 need UI To display Total reward ToDay, remove this log when UI is "
        "ready</color>"));
    // Cleared so that the next search cannot match lines from the first show.
    world.Console().Clear();
    Show(&simple);  // stamped just now: not due again today
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(world.Console().Contains("Total reward: 0 need UI"));

    // From 10 March 09:00 to 11 March 09:00: the daily reward is due again and 40 becomes 80. The
    // derived home triggers it just like its base.
    clock->Advance(Engine::TimeSpan::FromHours(24));
    Show(&gameHome);
    EXPECT_EQ(Coins(), 80);
    EXPECT_TRUE(rewardRecord->IapPackIdToRewards.At("vip").ContainsKey("Coin"));
}

TEST_F(SkerrinHandleRewardServicesTest, TwoKindsWithOneIdStopTheStart) {
    Start();
    auto& helper = *container->Resolve<SkerrinGetRealRewardHelper>();
    Services::SkerrinCoinReward first(log, helper, Inventory());
    Services::SkerrinCoinReward second(log, helper, Inventory());
    // Built by hand because the container holds each kind only once. Both objects carry the same
    // id, and it is Initialize() that refuses it, not the constructor.
    SkerrinHandleRewardServices service({&first, &second}, log, *container->Resolve<SkerrinHandleRewardController>(),
                                        *bus, *container);
    EXPECT_THROW(service.Initialize(), Engine::DuplicateKeyException);
}

}  // namespace
}  // namespace SkerrinHandleRewardServicesTest

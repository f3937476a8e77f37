// The template purchase service over the placeholder store, in a test
// container, and the start-pack offer it lets the shop open: the catalogue of
// this platform's packs, buying (granted once, with the buy button as source)
// and failing, restoring, ownership by product id, and the pack offered for
// each remove-ads state.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "services/ServiceImplementation/IAPServices/DummyIapServices.hpp"
#include "template/Blueprints/SkerrinMiscParamBlueprint.hpp"
#include "template/Blueprints/SkerrinShopPackBlueprint.hpp"
#include "template/Models/Controllers/SkerrinIAPOwnerPackControllerData.hpp"
#include "template/Scenes/Main/StartPack/SkerrinStartPackScreenPresenter.hpp"
#include "template/Services/SkerrinIapServices.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"
#include "tests/template/Scenes/ScreenTestSupport.hpp"

namespace SkerrinIapServicesTest {
namespace {

using namespace ScreenTests;
namespace Iap = ::ServiceImplementation::IAPServices;
using Sk::Scenes::Main::StartPack::SkerrinStartPackScreenPresenter;
using Sk::Scenes::Main::StartPack::SkerrinStaterPackModel;
using Sk::Services::SkerrinIapServices;

// Rows with an empty Id continue the pack above and add one more reward to it, so noads and chest
// hold two rewards each and single holds one. Row order matters: the tests compare registration in
// this order and expect the first fitting pack to be offered. The iOS row must be left out of the
// catalogue.
constexpr const char* Packs =
    "Id,Platforms,ProductType,ImageAddress,Name,Description,DefaultPrice,RewardId,RewardValue,Repeat,RewardIcon,"
    "RewardContent,AddressableFlyingItem\n"
    "single,Android,Consumable,,,,$1,Coin,10,-1,,10 Coins,\n"
    "noads,Android,NonConsumable,,,,$3,remove_ads,,-1,,Remove Ads,\n"
    ",,,,,,,Coin,500,-1,,500 Coins,\n"
    "chest,Android,Consumable,,,,$2,Coin,2500,-1,,2500 Coins,\n"
    ",,,,,,,Item,Random,-1,,A skin,\n"
    "ios_only,iOS,Consumable,,,,$2,Coin,1,-1,,1,\n"
    ",,,,,,,Item,Random,-1,,A skin,\n";

// Successful purchases still run through the base class, so the service goes through the
// placeholder store's own completion path; only registration and failure are replaced here.
class RecordingStore : public Iap::DummyIapServices {
public:
    // The base version is not called. The ids are kept in the order the catalogue yields them,
    // which lets a test compare them with the table's order.
    void InitIapServices(const Catalogue& catalogue, std::string_view environment) override {
        for (const auto& [id, product] : catalogue) registered.push_back(id);
        this->environment = std::string(environment);
    }
    void BuyProductID(std::string_view productId, std::function<void(const std::string&)> onComplete,
                      std::function<void(const std::string&)> onFailed) override {
        // An empty failWith means success, and the base store then gets no failure callback. With
        // a text set, onComplete is dropped uncalled and only onFailed runs, if the caller gave
        // one.
        if (failWith.empty()) return DummyIapServices::BuyProductID(productId, std::move(onComplete), {});
        if (onFailed) onFailed(failWith);
    }
    std::vector<std::string> registered;
    std::string environment;
    // When set, every purchase fails with this text.
    std::string failWith;
};

class IapServicesTest : public ScreenFixture {
protected:
    IapServicesTest() {
        // gtest runs the constructor before SetUp, so the hook is already in place when
        // ScreenFixture::SetUp runs.
        extraBindings = [](DI::DiContainer& container) {
            using namespace ::Core::AdsServices;
            Sk::Signals::SkerrinDeclareSignalInstaller::Install(container);
            container.Bind<AdServicesConfig>().AsCached();
            container.BindInterfacesTo<DummyAdServiceIml>().AsCached();
            // The generic lambda is called with an explicit type argument, so it declares
            // whichever signal types ForEachAdSignal lists and this fixture keeps no list of its
            // own.
            Signals::ForEachAdSignal([&container]<class TSignal>() { container.DeclareSignal<TSignal>(); });
            // Cached, so that the store a test reaches through Store() is the one the service buys
            // from. Without that, setting failWith would have no effect on the purchase.
            container.Bind<Iap::IIapServices>().To<RecordingStore>().AsCached();
            container.DeclareSignal<Iap::OnRestorePurchaseCompleteSignal>();
            // The ownership data is a fresh instance for each fixture, so every test starts with
            // nothing owned. The condition limits this binding to the owner-pack controller.
            container.Bind<Sk::Models::SkerrinIAPOwnerPackData>()
                .FromInstance(std::make_shared<Sk::Models::SkerrinIAPOwnerPackData>())
                .WhenInjectedInto<Sk::Models::Controllers::SkerrinIAPOwnerPackControllerData>();
            container.Bind<Sk::Models::Controllers::SkerrinIAPOwnerPackControllerData>().AsCached();
            // NonLazy creates the service without waiting for someone to ask for it. The first
            // test relies on this: it fires the blueprint-loaded signal before it resolves the
            // service, which must already be listening.
            container.BindInterfacesAndSelfTo<SkerrinIapServices>().AsCached().NonLazy();
        };
    }
    void SetUp() override {
        ScreenFixture::SetUp();
        // The table can only be loaded after the base SetUp, which provides the project container.
        // A failed parse ends the set-up here instead of showing up later as an empty catalogue.
        ASSERT_TRUE(project->Resolve<Sk::Blueprints::SkerrinShopPackBlueprint>()->DeserializeFromCsv(Packs).IsSucceeded());
        // Each grant becomes one string, which checks pack, rewards, their order and the source in
        // a single comparison. For example, chest restored without a button gives "chest:
        // Coin=2500 Item=Random".
        bus->Subscribe<Sk::Signals::SkerrinAddRewardsSignal>(
            [this](const Sk::Signals::SkerrinAddRewardsSignal& signal) {
                std::string rewards = signal.IapPackId() + ":";
                for (const auto& [id, reward] : signal.RewardItemDatas())
                    rewards += " " + id + "=" + reward->RewardValue();
                rewards += signal.SourceObject() ? " from source" : "";
                granted.push_back(rewards);
            });
    }
    SkerrinIapServices& Service() { return *project->Resolve<SkerrinIapServices>(); }
    // The static cast is unchecked and holds only while the interface is bound to RecordingStore
    // above. Changing that binding means changing this line too.
    RecordingStore& Store() { return static_cast<RecordingStore&>(*project->Resolve<Iap::IIapServices>()); }

    // One entry per reward signal in order of arrival, so the size is the number of grants.
    std::vector<std::string> granted;
};

TEST_F(IapServicesTest, RegistersThisPlatformsPacksAndGrantsABoughtPackOnce) {
    bus->Fire(::Blueprints::LoadBlueprintDataSucceedSignal{});
    EXPECT_EQ(Store().registered, (std::vector<std::string>{"single", "noads", "chest"}));
    EXPECT_EQ(Store().environment, "production");

    GameObject* button = GameObject::Create("Buy");
    std::string completed;
    Service().BuyProduct(button, "noads", [&](const std::string& id) { completed = id; });
    EXPECT_EQ(completed, "noads");
    // The remove_ads row has an empty RewardValue, hence nothing after its equals sign. Coin=500
    // comes from the continuation row below it.
    EXPECT_EQ(granted, (std::vector<std::string>{"noads: remove_ads= Coin=500 from source"}));
    EXPECT_TRUE(Service().IsProductOwned("noads"));
    EXPECT_FALSE(Service().IsProductOwned("chest"));
    // Without an id the question is whether any pack is owned: true here after one purchase, false
    // in the failure test where nothing was bought.
    EXPECT_TRUE(Service().IsProductOwned());

    // A restore of an owned pack grants nothing again; of a pack not owned here, once, without a source.
    bus->Fire(Iap::OnRestorePurchaseCompleteSignal("noads"));
    bus->Fire(Iap::OnRestorePurchaseCompleteSignal("chest"));
    // One entry is the purchase and one the chest restore. A third would mean that restoring noads
    // had granted its rewards again.
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted.back(), "chest: Coin=2500 Item=Random");
    // A product the table lacks is refused and nothing is recorded.
    EXPECT_THROW(Service().BuyProduct(nullptr, "ghost"), KeyNotFoundException);
    EXPECT_FALSE(Service().IsProductOwned("ghost"));
}

TEST_F(IapServicesTest, AFailedPurchaseReportsItsReasonAndRecordsNothing) {
    // Set before the purchase, because the store reads it at the moment of buying.
    Store().failWith = "Purchase cancelled";
    std::string failure;
    bool completed = false;
    Service().BuyProduct(nullptr, "chest", [&](const std::string&) { completed = true; },
                         [&](const std::string& reason) { failure = reason; });
    EXPECT_EQ(failure, "Purchase cancelled");
    EXPECT_FALSE(completed);
    EXPECT_TRUE(granted.empty());
    EXPECT_FALSE(Service().IsProductOwned("chest"));
    EXPECT_FALSE(Service().IsProductOwned());
}

TEST_F(IapServicesTest, TheStartPackOfferFollowsTheRemoveAdsState) {
    auto model = std::make_shared<SkerrinStaterPackModel>();
    std::string reported;
    model->OnComplete = [&](const std::string& id) { reported = id; };
    // Ads still shown: the first multi-reward pack that removes ads.
    auto* offer = Open<SkerrinStartPackScreenPresenter>(model);
    ASSERT_NE(offer, nullptr);
    // single comes first in the table but has only one reward, so it is passed over. noads has
    // two, one of them remove_ads, and is the first match.
    EXPECT_EQ(offer->IapPack, "noads");
    EXPECT_EQ(offer->View->txtPrice->GetText(), "Special Offer: Only $2.99");
    EXPECT_FALSE(offer->View->btnRestore->GetGameObject()->ActiveSelf());
    Tap(offer->View->btnBuy.Get());
    Settle();
    EXPECT_EQ(reported, "noads");
    EXPECT_EQ(granted.size(), 1u);

    // Ads removed: the first one that does not (the single-reward pack is never offered).
    Engine::Storage::KeyValueStore::Default().SetInt(::Core::AdsServices::DummyAdServiceIml::RemoveAdsKey, -1);
    // Guards the next check: if the stored value did not switch the ad service over, the presenter
    // would still be choosing for a player who sees ads.
    ASSERT_TRUE(project->Resolve<::Core::AdsServices::IAdServices>()->IsRemoveAds());
    offer = Open<SkerrinStartPackScreenPresenter>(model);
    // single is passed over for its one reward and noads because it contains remove_ads, which
    // leaves chest as the first match.
    EXPECT_EQ(offer->IapPack, "chest");
}

}  // namespace
}  // namespace SkerrinIapServicesTest

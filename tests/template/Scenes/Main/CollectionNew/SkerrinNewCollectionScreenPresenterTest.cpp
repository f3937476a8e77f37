// The shop opened on the headless project with the placeholder ad and
// purchase services: what it lists for each unlock type and feature bit, the
// cells of each tab, buying by unlock type, the random draw with input off
// and back on, the shop opened from the tap-to-play home and back,
// and a screenshot of the two tabs over a grid of cells.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "services/ServiceImplementation/IAPServices/DummyIapServices.hpp"
#include "template/Models/Controllers/SkerrinAdsController.hpp"
#include "template/Scenes/Main/CollectionNew/SkerrinNewCollectionScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"
#include "tests/template/Scenes/Main/CollectionNew/ShopTestSupport.hpp"

namespace SkerrinNewCollectionScreenPresenterTest {
namespace {

using namespace ShopTests;
using Shop::SkerrinNewCollectionScreenPresenter;

// A shop whose random pick fails, to see input come back.
class FailingPickShop : public SkerrinNewCollectionScreenPresenter {
public:
    using SkerrinNewCollectionScreenPresenter::SkerrinNewCollectionScreenPresenter;

protected:
    // Throws at the point where the draw hands over its chosen item, after input has been turned
    // off, so the test can see whether the failure path turns input on again.
    void OnRandomItemComplete(const Shop::ItemCollectionItemModelPtr&) override {
        throw std::runtime_error("pick failed");
    }
};

// Supplies what the shop screen needs beyond BindShopServices: the ad services with their signals,
// the ads record and its controller, the ad wrapper and the store. The dummy services stand in for
// real back-ends, so buying in these tests needs no network.
void BindAdsAndStore(DI::DiContainer& container) {
    using namespace ::Core::AdsServices;
    container.Bind<AdServicesConfig>().AsCached();
    container.BindInterfacesTo<DummyAdServiceIml>().AsCached();
    container.Bind<IAOAAdService>().To<DummyAOAAdServiceIml>().AsCached();
    container.Bind<IBackFillAdsService>().To<DummyIBackFillService>().AsCached();
    // The signals are declared by type: the template lambda is called once for each ad signal
    // type.
    Signals::ForEachAdSignal([&container]<class TSignal>() { container.DeclareSignal<TSignal>(); });
    container.Bind<Models::SkerrinAdsData>()
        .FromInstance(std::make_shared<Models::SkerrinAdsData>())
        .WhenInjectedInto<Models::Controllers::SkerrinAdsController>();
    container.Bind<Models::Controllers::SkerrinAdsController>().AsCached();
    container.BindInterfacesAndSelfTo<Sk::ThirdPartyServices::SkerrinAdServiceWrapper>().AsCached();
    container.Bind<::ServiceImplementation::IAPServices::IIapServices>()
        .To<::ServiceImplementation::IAPServices::DummyIapServices>()
        .AsCached();
}

// Opens the real shop presenter over small tables and drives it either through the models'
// callbacks or through taps on the view. OpenShop() waits for the first tab to fill, Cell() finds
// an item's model in the whole list, and CellView() finds its view in the grid of the current tab.
class ShopScreenTest : public ShopFixture {
protected:
    // Set in the constructor so that it is in place before the project's bindings are run.
    ShopScreenTest() { moreBindings = &BindAdsAndStore; }

    void SetUp() override {
        ShopFixture::SetUp();
        auto& registry = Reflection::TypeRegistry::Default();
        // The default registry is shared by the tests of one process while SetUp runs for each of
        // them, so the type is registered only the first time.
        if (registry.Find<FailingPickShop>() == nullptr) {
            Reflection::ModuleBuilder module(registry, "ShopTests");
            module.Class<FailingPickShop>("FailingPickShop", "ShopTests")
                .Base<SkerrinNewCollectionScreenPresenter>()
                .Attribute(UIModule::ScreenInfoAttribute(Shop::SkerrinNewCollectionScreen::TemplateKey));
        }
        Currencies();
        // The row order is the tab order: Gun is tab 0, which a newly opened shop shows, and Theme
        // is tab 1.
        Table<Tables::SkerrinCategoryItemBlueprint>("Id,Icon\nGun,tab_gun\nTheme,tab_theme\n");
        // Each Gun item is named after the way it is unlocked, and its unlock type stands in the
        // shop table below. The ids must match between the two tables.
        Table<Tables::SkerrinItemBlueprint>(
            "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
            "g_free,,,pic_a,Gun,false\n"
            "g_coin,,,pic_b,Gun,false\n"
            "g_ads,,,pic_c,Gun,false\n"
            "g_iap,,,pic_d,Gun,false\n"
            "g_daily,,,pic_a,Gun,false\n"
            "g_spin,,,pic_b,Gun,false\n"
            "g_pack,,,pic_c,Gun,false\n"
            "g_none,,,pic_d,Gun,false\n"
            "g_all,,,pic_a,Gun,false\n"
            "t_paper,,,pic_b,Theme,false\n"
            "t_night,,,pic_c,Theme,false\n");
        Table<Tables::SkerrinShopBlueprint>(
            "Id,UnlockType,CurrencyID,Price\n"
            "g_free,Gift,Coin,0\n"
            "g_coin,SoftCurrency,Coin,300\n"
            "g_ads,Ads,Coin,3\n"
            "g_iap,IAP,Coin,0\n"
            "g_daily,DailyReward,Coin,0\n"
            "g_spin,LuckySpin,Coin,0\n"
            "g_pack,StartedPack,Coin,0\n"
            "g_none,None,Coin,0\n"
            "g_all,All,Coin,0\n"
            "t_paper,Gift,Coin,0\n"
            "t_night,SoftCurrency,Coin,800\n");
        const Color colors[] = {Sk::Scenes::SkerrinLook::Sun, Sk::Scenes::SkerrinLook::Coral,
                                Sk::Scenes::SkerrinLook::Sky, Sk::Scenes::SkerrinLook::Mint};
        const char* pictures[] = {"pic_a", "pic_b", "pic_c", "pic_d"};
        for (int i = 0; i < 4; ++i) Picture(pictures[i], colors[i]);
        Picture("tab_gun", Sk::Scenes::SkerrinLook::Coral);
        Picture("tab_theme", Sk::Scenes::SkerrinLook::Sky);
    }

    template <class T = SkerrinNewCollectionScreenPresenter>
    T* OpenShop() {
        // Opening the screen starts the selection of the first tab, which goes on after Open
        // returns. Its task is run to the end here, so that the grid holds its cells before a test
        // reads them.
        T* shop = Open<T>();
        EXPECT_NE(shop, nullptr);
        Run(shop->LastCategorySelection());
        Settle();
        return shop;
    }
    static std::vector<std::string> Ids(const std::vector<Shop::ItemCollectionItemModelPtr>& models) {
        std::vector<std::string> ids;
        for (const auto& model : models) ids.push_back(model->ItemData->Id);
        return ids;
    }
    // Searches the items of all tabs, so an item can be bought through its model while its tab is
    // not shown. An id that is not listed fails the test and gives null.
    Shop::ItemCollectionItemModelPtr Cell(SkerrinNewCollectionScreenPresenter& shop, const std::string& id) {
        for (const auto& model : shop.ItemCollectionItemModels())
            if (model->ItemData->Id == id) return model;
        ADD_FAILURE() << id << " is not listed";
        return nullptr;
    }
    // The grid's cell view showing the item, once it is visible.
    Shop::ItemCollectionItemView* CellView(SkerrinNewCollectionScreenPresenter& shop, const std::string& id) {
        auto model = Cell(shop, id);
        // ItemIndex is the item's place within its own tab, so that tab must be the one in the
        // grid; otherwise the same index belongs to another item. A cell without a presenter gives
        // null.
        auto* presenter = shop.View->itemCollectionGridAdapter->GetPresenterAtIndex(model->ItemIndex);
        return presenter != nullptr ? presenter->View() : nullptr;
    }
};

TEST_F(ShopScreenTest, ListsTheItemsWhoseUnlockTypeSharesABitWithTheUnlockedFeatures) {
    struct Case {
        SkerrinUnlockType features;
        std::vector<std::string> listed;
    };
    // With Default features the daily, spin and none rows are left out; None has no bit to share,
    // while All shares one with any feature. The second case adds DailyReward, and only g_daily
    // joins the list.
    const Case cases[] = {
        {SkerrinUnlockType::Default,
         {"g_free", "g_coin", "g_ads", "g_iap", "g_pack", "g_all", "t_paper", "t_night"}},
        {SkerrinUnlockType::Default | SkerrinUnlockType::DailyReward,
         {"g_free", "g_coin", "g_ads", "g_iap", "g_daily", "g_pack", "g_all", "t_paper", "t_night"}},
    };
    for (const Case& c : cases) {
        // Unlocked bits stay set for the rest of the test, so the cases must go from fewer
        // features to more.
        Levels().UnlockFeature(c.features);  // adds bits to the start value
        auto* shop = OpenShop();
        EXPECT_EQ(Ids(shop->ItemCollectionItemModels()), c.listed);
    }
    // The first tab is current, with its own cells in table order.
    auto* shop = OpenShop();
    EXPECT_EQ(shop->CurrentSelectedCategoryIndex(), 0);
    // Of the nine items listed in the last case two are themes, which leaves seven cells for the
    // Gun tab.
    EXPECT_EQ(Ids(shop->CurrentCategoryModels()),
              (std::vector<std::string>{"g_free", "g_coin", "g_ads", "g_iap", "g_daily", "g_pack", "g_all"}));
    EXPECT_EQ(shop->View->itemCollectionGridAdapter->Models().Count(), 7);
}

TEST_F(ShopScreenTest, ATabWhoseIconCannotLoadIsShownWithoutIt) {
    // Read again before the shop opens, this time with an icon key that has no picture, so only
    // the second tab's icon fails.
    Table<Tables::SkerrinCategoryItemBlueprint>("Id,Icon\nGun,tab_gun\nTheme,tab_nowhere\n");
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->TopButtonItemModels().size(), 2u);
    EXPECT_NE(shop->TopButtonItemModels()[0]->Icon, nullptr);
    EXPECT_EQ(shop->TopButtonItemModels()[1]->Icon, nullptr);
    EXPECT_TRUE(engine.Console().Contains("The icon 'tab_nowhere' of the category 'Theme' cannot be shown"));
    // The first tab's cells fill the grid all the same.
    EXPECT_FALSE(shop->CurrentCategoryModels().empty());
    EXPECT_EQ(shop->View->itemCollectionGridAdapter->Models().Count(),
              static_cast<int>(shop->CurrentCategoryModels().size()));
}

TEST_F(ShopScreenTest, BuyingFollowsTheShopRowsUnlockType) {
    auto* shop = OpenShop();
    auto coin = Cell(*shop, "g_coin");
    // Not enough coins: only the log line.
    Inventory().UpdateCurrency(299);
    coin->OnBuyItem(coin);
    EXPECT_EQ(coin->ItemData->CurrentStatus, SkerrinItemStatus::Unlocked);
    bool logged = false;
    for (const auto& line : engine.Console().Messages(ConsoleLevel::Log))
        logged |= line.find("Not Enough Coin\nCurrent: 299, Needed: 300") != std::string::npos;
    EXPECT_TRUE(logged);
    // Exactly the price: bought, selected, balance 0.
    Inventory().UpdateCurrency(300);
    coin->OnBuyItem(coin);
    Settle();
    EXPECT_EQ(coin->ItemData->CurrentStatus, SkerrinItemStatus::Owned);
    EXPECT_EQ(Inventory().GetCurrencyValue(), 0);
    EXPECT_EQ(coin->IndexItemSelected, coin->ItemIndex);
    EXPECT_EQ(Inventory().GetCurrentItemSelected("Gun"), std::optional<std::string>("g_coin"));

    // An ads item of price 3 takes three completed ads.
    auto ads = Cell(*shop, "g_ads");
    for (int watched = 1; watched <= 3; ++watched) {
        // Checked before each ad: the item must still be locked behind ads after the first and
        // second. The remaining count goes 2, 1, 0, and only the third ad makes it Owned.
        EXPECT_EQ(ads->ItemData->CurrentStatus, SkerrinItemStatus::Unlocked) << watched;
        ads->OnBuyItem(ads);
        EXPECT_EQ(ads->ItemData->RemainingAdsProgress, 3 - watched);
    }
    EXPECT_EQ(ads->ItemData->CurrentStatus, SkerrinItemStatus::Owned);

    // A store item is bought through the placeholder store at once; a gift is not bought.
    auto iap = Cell(*shop, "g_iap");
    iap->OnBuyItem(iap);
    EXPECT_EQ(iap->ItemData->CurrentStatus, SkerrinItemStatus::Owned);
    auto gift = Cell(*shop, "g_free");
    gift->OnBuyItem(gift);
    EXPECT_EQ(gift->ItemData->CurrentStatus, SkerrinItemStatus::Unlocked);

    // Use equips an owned item only.
    gift->OnUseItem(gift);
    // The store item is still the selected one, since its purchase was the last to select an item
    // and the gift, not being owned, changed nothing.
    EXPECT_EQ(Inventory().GetCurrentItemSelected("Gun"), std::optional<std::string>("g_iap"));
    coin->OnUseItem(coin);
    EXPECT_EQ(Inventory().GetCurrentItemSelected("Gun"), std::optional<std::string>("g_coin"));
    // Read from the gift's model on purpose: using the coin item must update the used index in the
    // tab's other models too, or their cells would show an old mark.
    EXPECT_EQ(gift->IndexItemUsed, coin->ItemIndex);
}

TEST_F(ShopScreenTest, TapsReachTheCellsAndTabsAndMoreCoinsFliesFiveHundred) {
    auto* shop = OpenShop();
    Inventory().UpdateCurrency(1000);
    Settle(120);
    // A tap on a cell's coin button buys that item.
    Shop::ItemCollectionItemView* cell = CellView(*shop, "g_coin");
    ASSERT_NE(cell, nullptr);
    // ActiveInHierarchy also takes the parents into account, which matters for a tap: a button
    // under a hidden parent cannot receive it.
    ASSERT_TRUE(cell->btnBuyCoin->GetGameObject()->ActiveInHierarchy());
    Tap(cell->btnBuyCoin.Get());
    Settle();
    EXPECT_EQ(Cell(*shop, "g_coin")->ItemData->CurrentStatus, SkerrinItemStatus::Owned);
    // 1000 less the price of 300.
    EXPECT_EQ(Inventory().GetCurrencyValue(), 700);

    // The second tab shows the themes.
    auto* tabs = shop->View->topButtonBarAdapter.Get();
    ASSERT_NE(tabs->GetPresenterAtIndex(1), nullptr);
    Tap(tabs->GetPresenterAtIndex(1)->View()->btnNormal.Get());
    // The tap starts a new selection, so its task is fetched again; the one OpenShop() ran belongs
    // to the first tab.
    Run(shop->LastCategorySelection());
    Settle();
    EXPECT_EQ(shop->CurrentSelectedCategoryIndex(), 1);
    EXPECT_EQ(shop->View->itemCollectionGridAdapter->Models().Count(), 2);
    EXPECT_TRUE(tabs->GetPresenterAtIndex(1)->View()->btnChoose->GetGameObject()->ActiveSelf());

    Tap(shop->View->btnAddMoreCoin.Get());
    // The coins need time to fly before the balance is compared: 700 plus 500 gives 1200.
    Settle(300);
    EXPECT_EQ(Inventory().GetCurrencyValue(), 1200);
}

TEST_F(ShopScreenTest, OverlappingTabSelectionsLeaveTheGridOnTheLastTab) {
    auto* shop = OpenShop();
    auto tabs = shop->TopButtonItemModels();
    // Two selections started in one frame: the later one is the grid's.
    tabs[1]->OnSelected(tabs[1]);
    // Holds the selection of tab 1, the one started first. It must be kept now, because selecting
    // tab 0 replaces what LastCategorySelection() returns.
    auto later = shop->LastCategorySelection();
    tabs[0]->OnSelected(tabs[0]);
    Run(shop->LastCategorySelection());
    // The outdated selection is finished last, when it could still put the two themes over the
    // cells of tab 0.
    Run(later);
    Settle();
    EXPECT_EQ(shop->CurrentSelectedCategoryIndex(), 0);
    // The grid's own models are compared, not only the tab index, since the index could be right
    // while the grid holds the other tab's items.
    EXPECT_EQ(Ids(std::vector<Shop::ItemCollectionItemModelPtr>(shop->View->itemCollectionGridAdapter->Models().begin(),
                                                              shop->View->itemCollectionGridAdapter->Models().end())),
              Ids(shop->CurrentCategoryModels()));
}

TEST_F(ShopScreenTest, TheRandomDrawTurnsInputOffAndBackOnAlsoWhenItFails) {
    auto* input = Input::EventSystem::Current();
    ASSERT_NE(input, nullptr);
    {
        auto* shop = OpenShop();
        ASSERT_TRUE(shop->View->btnUnlockRandom->GetGameObject()->ActiveSelf());
        Tap(shop->View->btnUnlockRandom.Get());
        // Checked before any further frames run: input must go off with the tap itself, so that no
        // second tap can get into the draw.
        EXPECT_FALSE(input->Enabled());
        Settle(600);
        EXPECT_TRUE(input->Enabled());
        // One pick: a coin, store or gift item is owned at once; the ads item only counts down.
        int picked = Cell(*shop, "g_ads")->ItemData->RemainingAdsProgress == 2;
        for (const auto& model : shop->CurrentCategoryModels())
            picked += model->ItemData->CurrentStatus == SkerrinItemStatus::Owned;
        EXPECT_EQ(picked, 1);
    }
    auto* failing = OpenShop<FailingPickShop>();
    Tap(failing->View->btnUnlockRandom.Get());
    EXPECT_FALSE(input->Enabled());
    // The pick throws during these frames, and input must be on again afterwards, or the player
    // could no longer tap anything.
    Settle(600);
    EXPECT_TRUE(input->Enabled());
}

TEST_F(ShopScreenTest, OpenedFromTheTapToPlayHomeTheShopTakesTapsAndHomeLeadsBackToIt) {
    using Sk::Scenes::Main::SkerrinHomeTapToPlayScreenPresenter;
    using UIModule::ScreenStatus;
    Inventory().UpdateCurrency(1000);
    auto* home = Open<SkerrinHomeTapToPlayScreenPresenter>();
    ASSERT_NE(home, nullptr);
    Tap(home->View->ShopButton.Get());
    Settle(60);
    // The shop was opened by the home's button, so the test has no pointer to it yet. The cast
    // gives null if another screen is on top.
    auto* shop = dynamic_cast<SkerrinNewCollectionScreenPresenter*>(screens->CurrentActiveScreen().Value());
    ASSERT_NE(shop, nullptr);
    Run(shop->LastCategorySelection());
    Settle();
    // Hide and not Closed: the home stays under the shop, ready to be uncovered.
    EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Hide);

    // The second tab, then the night theme bought with coins.
    Tap(shop->View->topButtonBarAdapter->GetPresenterAtIndex(1)->View()->btnNormal.Get());
    Run(shop->LastCategorySelection());
    Settle();
    Shop::ItemCollectionItemView* night = CellView(*shop, "t_night");
    ASSERT_NE(night, nullptr);
    Tap(night->btnBuyCoin.Get());
    Settle();
    EXPECT_EQ(Cell(*shop, "t_night")->ItemData->CurrentStatus, SkerrinItemStatus::Owned);
    // 1000 less 800 for the night theme; the home must show the same 200 further down.
    EXPECT_EQ(Inventory().GetCurrencyValue(), 200);

    // Home uncovers the home it came from, with the new balance.
    Tap(shop->View->btnHome.Get());
    Settle(60);
    // The pointers are compared, so a second home opened over the first would not pass.
    EXPECT_EQ(screens->CurrentActiveScreen().Value(), home);
    EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Closed);
    EXPECT_EQ(home->View->CoinText->currencyValueText->GetText(), "200");
    EXPECT_EQ(clicks.back(), (TrackedClick{"1.MainScene/SkerrinNewCollectionScreen", "btnHome"}));

    // Opened from no home, the shop's Home opens the tap-to-play home; opened
    // from there again, Home closes the shop and uncovers it.
    screens->CloseAllScreen();
    Settle();
    shop = OpenShop();
    Tap(shop->View->btnHome.Get());
    Settle(60);
    EXPECT_EQ(screens->CurrentActiveScreen().Value(), home);
    Tap(home->View->ShopButton.Get());
    Settle(60);
    // The same presenter object comes back for the shop, so the pointer from before stays valid
    // for the taps below.
    ASSERT_EQ(screens->CurrentActiveScreen().Value(), shop);
    Tap(shop->View->btnHome.Get());
    Settle(60);
    EXPECT_EQ(screens->CurrentActiveScreen().Value(), home);
    EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Closed);
}

TEST_F(ShopScreenTest, Screenshot) {
    // 450 covers the 300 of g_coin, so its cell is drawn without the lock.
    Inventory().UpdateCurrency(450);
    auto* shop = OpenShop();
    Cell(*shop, "g_free")->ItemData->CurrentStatus = SkerrinItemStatus::Owned;
    // The status was written straight into the item, which tells the grid nothing; the visible
    // cells have to be updated by hand to show it.
    shop->View->itemCollectionGridAdapter->ForceUpdateFullVisibleItems();
    Settle(200);
    Screenshot("shop_screen");
}

}  // namespace
}  // namespace SkerrinNewCollectionScreenPresenterTest

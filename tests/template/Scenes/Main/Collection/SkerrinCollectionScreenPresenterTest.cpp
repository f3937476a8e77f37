// The older collection screen on the headless project: what its Item tab
// lists (shop rows of the category "Item" at their shop-table positions), the
// tabs and the free Buy by taps, a cell's look for each status, a recycled
// cell bound again while its picture loads, Home, and a screenshot of the
// Item tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template/Scenes/Main/Collection/SkerrinCollectionScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"
#include "tests/template/Scenes/Main/CollectionNew/ShopTestSupport.hpp"

namespace SkerrinCollectionScreenPresenterTest {
namespace {

using namespace ShopTests;
namespace Old = Sk::Scenes::Main::Collection;
using Old::SkerrinCollectionScreenPresenter;
using Old::Elements::ItemCollectionItemModel;
using Old::Elements::ItemCollectionItemModelPtr;
using Old::Elements::ItemCollectionItemPresenter;
using Old::Elements::ItemCollectionItemView;

class OldCollectionTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Currencies();
        Table<Tables::SkerrinItemBlueprint>(
            "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
            "hat,,,pic_hat,Character,false\n"
            "sword,,,pic_sword,Item,false\n"
            "shield,,,pic_shield,Item,false\n"
            "cape,,,pic_hat,Character,false\n"
            "bow,,,pic_bow,Item,false\n");
        Table<Tables::SkerrinShopBlueprint>(
            "Id,UnlockType,CurrencyID,Price\n"
            "hat,SoftCurrency,Coin,100\n"
            "sword,SoftCurrency,Coin,300\n"
            "shield,Ads,Coin,2\n"
            "cape,SoftCurrency,Coin,50\n"
            "bow,SoftCurrency,Coin,1200\n");
        Picture("pic_hat", Sk::Scenes::SkerrinLook::Coral);
        Picture("pic_sword", Sk::Scenes::SkerrinLook::Sky);
        Picture("pic_shield", Sk::Scenes::SkerrinLook::Mint);
        Picture("pic_bow", Sk::Scenes::SkerrinLook::Sun);
    }

    SkerrinCollectionScreenPresenter* OpenCollection() {
        auto* screen = Open<SkerrinCollectionScreenPresenter>();
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Presses a tab and waits for the grid it fills.
    void PressTab(SkerrinCollectionScreenPresenter& screen, Sk::Scenes::SkerrinOnOffButton* tab) {
        Tap(tab);
        Run(screen.LastTabSelection());
        Settle();
    }
    static bool GridShown(const SkerrinCollectionScreenPresenter& screen) {
        return screen.View->ItemCollectionAdapter->GetGameObject()->ActiveSelf();
    }
    static ItemCollectionItemView* CellView(const SkerrinCollectionScreenPresenter& screen, int position) {
        auto* presenter = screen.View->ItemCollectionAdapter->GetPresenterAtIndex(position);
        return presenter != nullptr ? presenter->View() : nullptr;
    }
    // The status looks a cell shows.
    static std::string Looks(const ItemCollectionItemView& view) {
        std::string shown;
        auto add = [&](const char* name, const Engine::Ref<GameObject>& object) {
            if (object && object->ActiveSelf()) shown += std::string(shown.empty() ? "" : " ") + name;
        };
        add("unlocked", view.UnlockedObj);
        add("locked", view.LockedObj);
        add("owned", view.OwnedObj);
        return shown;
    }
};

TEST_F(OldCollectionTest, TheItemTabListsItsCategorysShopRowsAtTheirShopTablePositions) {
    Inventory().UpdateStatusItemData("shield", SkerrinItemStatus::Unlocked);
    auto* screen = OpenCollection();
    std::vector<std::string> ids;
    std::vector<int> indices;
    for (const auto& model : screen->ItemLists()) {
        ids.push_back(model->SkerrinItemInventoryData->Id);
        indices.push_back(model->Index);
        EXPECT_EQ(model->Category, "Item");
    }
    // Rows of other categories are skipped but count for the position.
    EXPECT_EQ(ids, (std::vector<std::string>{"sword", "shield", "bow"}));
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 4}));
    // An item without an inventory entry is listed Locked; an existing entry keeps its status.
    EXPECT_EQ(screen->ItemLists()[0]->SkerrinItemInventoryData->CurrentStatus, SkerrinItemStatus::Locked);
    EXPECT_EQ(screen->ItemLists()[1]->SkerrinItemInventoryData->CurrentStatus, SkerrinItemStatus::Unlocked);
    // Every opening starts on the Character tab, which has no grid.
    EXPECT_FALSE(GridShown(*screen));
    EXPECT_TRUE(screen->View->CharactersButton->IsOn());
    EXPECT_FALSE(screen->View->ItemsButton->IsOn());
}

TEST_F(OldCollectionTest, TapsShowTheItemGridAndBuyMakesTheItemOwnedForFree) {
    Inventory().UpdateCurrency(40);
    auto* screen = OpenCollection();
    EXPECT_EQ(screen->View->CoinText->currencyValueText->GetText(), "40");
    PressTab(*screen, screen->View->ItemsButton.Get());
    ASSERT_TRUE(GridShown(*screen));
    EXPECT_TRUE(screen->View->ItemsButton->IsOn());
    EXPECT_FALSE(screen->View->CharactersButton->IsOn());
    EXPECT_EQ(screen->View->ItemCollectionAdapter->Models().Count(), 3);

    // The bow costs 1200 and the player has 40: Buy still grants it, and nothing is paid.
    ItemCollectionItemView* bow = CellView(*screen, 2);
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(Looks(*bow), "locked");
    EXPECT_EQ(bow->PriceText->GetText(), "1200");
    Tap(bow->BuyItemButton.Get());
    Settle();
    EXPECT_EQ(Inventory().GetItemData("bow")->CurrentStatus, SkerrinItemStatus::Owned);
    EXPECT_EQ(Inventory().GetCurrencyValue(), 40);
    EXPECT_EQ(Looks(*CellView(*screen, 2)), "owned");
    // The owned badge covers Buy; the sword beside it is untouched.
    EXPECT_EQ(Inventory().GetItemData("sword")->CurrentStatus, SkerrinItemStatus::Locked);

    // Pressing Items again fills the grid again with the same cells.
    PressTab(*screen, screen->View->ItemsButton.Get());
    EXPECT_EQ(screen->View->ItemCollectionAdapter->Models().Count(), 3);
    PressTab(*screen, screen->View->CharactersButton.Get());
    EXPECT_FALSE(GridShown(*screen));
    EXPECT_TRUE(screen->View->CharactersButton->IsOn());

    Tap(screen->View->HomeButton.Get());
    Settle();
    EXPECT_NE(dynamic_cast<Sk::Scenes::Main::SkerrinHomeSimpleScreenPresenter*>(screens->CurrentActiveScreen().Value()),
              nullptr);
}

class OldCollectionCellTest : public OldCollectionTest {
protected:
    void SetUp() override {
        OldCollectionTest::SetUp();
        view = ItemCollectionItemView::BuildTemplate(screens->CurrentRootScreen())
                   ->GetComponent<ItemCollectionItemView>();
        // The cell presenter is made by the container, as the grid makes it.
        presenter = project->Instantiate<ItemCollectionItemPresenter>();
        ASSERT_NE(presenter, nullptr);
        presenter->SetView(view);
    }
    ItemCollectionItemModelPtr Model(const std::string& id, SkerrinItemStatus status) {
        auto model = std::make_shared<ItemCollectionItemModel>();
        model->SkerrinItemInventoryData = Inventory().GetItemData(id, status);
        model->SkerrinItemInventoryData->CurrentStatus = status;
        model->Category = "Item";
        model->OnBuy = [this](const ItemCollectionItemModelPtr& m) { bought.push_back(m->SkerrinItemInventoryData->Id); };
        return model;
    }
    // Disposal, then the binding, as the grid does for a cell shown again.
    void Rebind(const ItemCollectionItemModelPtr& model) {
        presenter->Dispose();
        presenter->BindData(model);
    }

    ItemCollectionItemView* view = nullptr;
    std::shared_ptr<ItemCollectionItemPresenter> presenter;
    std::vector<std::string> bought;
};

TEST_F(OldCollectionCellTest, EachStatusShowsItsLookAndAnInProgressItemStopsTheBinding) {
    struct Case {
        SkerrinItemStatus status;
        const char* looks;
        const char* price;  // "" when the binding stops before the price
        bool buys;
    };
    const Case cases[] = {
        {SkerrinItemStatus::Owned, "owned", "300", true},
        {SkerrinItemStatus::Unlocked, "unlocked", "300", true},
        {SkerrinItemStatus::Locked, "locked", "300", true},
        {SkerrinItemStatus::InProgress, "", "", false},
    };
    for (const Case& c : cases) {
        view->PriceText->SetText("");
        bought.clear();
        Rebind(Model("sword", c.status));
        Settle();
        EXPECT_EQ(Looks(*view), c.looks) << static_cast<int>(c.status);
        EXPECT_EQ(view->PriceText->GetText(), c.price) << static_cast<int>(c.status);
        view->BuyItemButton->OnClick().Invoke();
        EXPECT_EQ(bought.size(), c.buys ? 1u : 0u) << static_cast<int>(c.status);
    }
    EXPECT_TRUE(engine.Console().Contains("Parameter 'status'"));
}

TEST_F(OldCollectionCellTest, ARecycledCellAnswersOnlyForTheItemItShowsNow) {
    Rebind(Model("sword", SkerrinItemStatus::Locked));
    Settle();
    // Bound to the bow, whose picture loads for the first time, and at once to the sword again.
    presenter->Dispose();
    presenter->BindData(Model("bow", SkerrinItemStatus::Locked));
    Rebind(Model("sword", SkerrinItemStatus::Unlocked));
    Settle();
    view->BuyItemButton->OnClick().Invoke();
    EXPECT_EQ(bought, (std::vector<std::string>{"sword"}));
    EXPECT_EQ(view->PriceText->GetText(), "300");
    EXPECT_EQ(Looks(*view), "unlocked");
}

TEST_F(OldCollectionTest, Screenshot) {
    Inventory().UpdateCurrency(450);
    Inventory().UpdateStatusItemData("sword", SkerrinItemStatus::Owned);
    Inventory().UpdateStatusItemData("shield", SkerrinItemStatus::Unlocked);
    auto* screen = OpenCollection();
    PressTab(*screen, screen->View->ItemsButton.Get());
    Settle(120);
    Screenshot("old_collection_screen");
}

}  // namespace
}  // namespace SkerrinCollectionScreenPresenterTest

// A shop cell's looks and buttons for each status, unlock type and index; a
// recycled cell that is bound again while its picture loads.
#include <gtest/gtest.h>

#include <string>

#include "template/Scenes/Main/CollectionNew/ItemCollectionItemView.hpp"
#include "tests/template/Scenes/Main/CollectionNew/ShopTestSupport.hpp"

namespace SkerrinCollectionItemViewHelperTest {
namespace {

using namespace ShopTests;

// Binds hand-made models to one real cell view and reads back which elements are active. Model()
// prepares the data, Bind() runs the helper until the binding is finished, and Shown() turns the
// view into a short string that a test can compare in one step.
class CollectionCellTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Currencies();
        // The tables must be read before Model() asks the inventory for an item, because the
        // entry's shop record comes from them. The hat costs 300 Coin, while the cap has a price
        // of 3 and an empty currency.
        Table<Tables::SkerrinItemBlueprint>(
            "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
            "hat,Hat,,pic_hat,Gun,false\n"
            "cap,Cap,,pic_cap,Gun,false\n");
        Table<Tables::SkerrinShopBlueprint>("Id,UnlockType,CurrencyID,Price\nhat,SoftCurrency,Coin,300\ncap,Ads,,3\n");
        Picture("pic_hat", SkerrinLookColor());
        Picture("pic_cap", SkerrinLookColor());
        // One view serves every Bind() of a test, so an element left on by an earlier binding
        // shows up in the next comparison.
        view = Shop::ItemCollectionItemView::BuildTemplate(screens->CurrentRootScreen())
                   ->GetComponent<Shop::ItemCollectionItemView>();
    }
    static Color SkerrinLookColor() { return Sk::Scenes::SkerrinLook::Sky; }

    // Builds a model for any mix of status, type and indexes without going through a purchase. The
    // price and currency still come from the item's own row, so a cap given the type SoftCurrency
    // keeps price 3 and no currency.
    Shop::ItemCollectionItemModelPtr Model(const std::string& id, SkerrinItemStatus status, SkerrinUnlockType type,
                                           int i, int u, int k) {
        auto entry = Inventory().GetItemData(id, status);
        // Set again after the lookup, so that an entry the inventory already holds from an earlier
        // call also takes the wanted status.
        entry->CurrentStatus = status;
        // The record is copied before its type is changed; writing through the shared pointer
        // would change the record for its other holders too.
        entry->ShopBlueprintRecord = std::make_shared<Tables::SkerrinShopRecord>(*entry->ShopBlueprintRecord);
        entry->ShopBlueprintRecord->UnlockType = type;
        auto model = std::make_shared<Shop::ItemCollectionItemModel>();
        model->ItemData = entry;
        model->ItemIndex = i;
        model->IndexItemUsed = u;
        model->IndexItemSelected = k;
        return model;
    }
    void Bind(const Shop::ItemCollectionItemModelPtr& model) {
        Run(project->Resolve<Shop::SkerrinCollectionItemViewHelper>()->BindDataItem(model, view));
    }
    // The shown elements, in the view's order.
    std::string Shown() const {
        std::string shown;
        // A null object counts as not shown. ActiveSelf looks at the element's own switch only, so
        // a hidden parent does not matter here.
        auto add = [&](const char* name, const GameObject* object) {
            if (object != nullptr && object->ActiveSelf()) shown += std::string(shown.empty() ? "" : " ") + name;
        };
        add("choose", view->objChoose.Get());
        add("normal", view->objNormal.Get());
        add("used", view->objUsed.Get());
        add("pack", view->objStaredPack.Get());
        add("choosePack", view->objChooseStaredPack.Get());
        add("lock", view->imgLockBuyCoin->GetGameObject());
        add("coin", view->btnBuyCoin->GetGameObject());
        add("ads", view->btnBuyAds->GetGameObject());
        add("iap", view->btnBuyIap->GetGameObject());
        add("daily", view->btnDailyReward->GetGameObject());
        add("spin", view->btnLuckySpin->GetGameObject());
        add("select", view->btnSelect->GetGameObject());
        add("use", view->btnUse->GetGameObject());
        add("startPack", view->btnStartPack->GetGameObject());
        return shown;
    }

    Shop::ItemCollectionItemView* view = nullptr;
};

// Status picks the select and use buttons, and the unlock type picks the buy button only while the
// item is Unlocked. The type is matched as a whole: IAP | Ads shows neither buy button. An index
// equal to the used one gives "used", as in 2, 2, 2, and one equal to the selected one gives
// "choose".
TEST_F(CollectionCellTest, EachStatusUnlockTypeAndIndexShowsItsElements) {
    using S = SkerrinItemStatus;
    using T = SkerrinUnlockType;
    struct Case {
        S status;
        T type;
        int i, u, k;
        const char* shown;
    };
    // The cap's row has no currency: it never shows the coin lock. i, u, k: index, used, selected.
    const Case cases[] = {
        {S::Unlocked, T::SoftCurrency, 1, 0, 0, "normal coin select"},
        {S::Unlocked, T::Ads, 1, 0, 1, "choose ads select"},
        {S::Unlocked, T::IAP, 1, 0, 0, "normal iap select"},
        {S::Unlocked, T::DailyReward, 1, 0, 0, "normal daily select"},
        {S::Unlocked, T::LuckySpin, 1, 0, 0, "normal spin select"},
        {S::Unlocked, T::StartedPack, 1, 0, 0, "pack select startPack"},
        {S::Unlocked, T::StartedPack, 1, 0, 1, "pack choosePack select startPack"},
        {S::Owned, T::StartedPack, 1, 0, 0, "normal select use"},
        {S::Unlocked, T::Progression, 1, 0, 0, "normal select"},
        {S::Unlocked, T::Gift, 1, 0, 0, "normal select"},
        {S::Unlocked, T::All, 1, 0, 0, "normal select"},
        {S::Unlocked, T::None, 1, 0, 0, "normal select"},
        {S::Unlocked, T::IAP | T::Ads, 1, 0, 0, "normal select"},
        {S::InProgress, T::Ads, 1, 0, 0, "normal select"},
        {S::Locked, T::Ads, 1, 0, 0, "normal"},
        {S::Owned, T::Ads, 2, 2, 2, "used select"},
        {S::Owned, T::Ads, 1, 0, -1, "normal select use"},
    };
    // The cases run on the same cell in sequence, so each also checks that the previous case's
    // elements were switched off.
    for (const Case& c : cases) {
        Bind(Model("cap", c.status, c.type, c.i, c.u, c.k));
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.status) << " " << static_cast<int>(c.type) << " " << c.i
                                    << c.u << c.k;
    }
}

TEST_F(CollectionCellTest, TheCoinLockFollowsTheBalanceAndThePriceShowsTheShopPrice) {
    Bind(Model("hat", SkerrinItemStatus::Unlocked, SkerrinUnlockType::SoftCurrency, 1, 0, 0));
    EXPECT_EQ(Shown(), "normal lock coin select");
    EXPECT_EQ(view->txtPrice->GetText(), "300");
    // Exactly the price of 300 is enough to remove the lock. The cell is bound again below because
    // the lock is compared after a fresh binding.
    Inventory().UpdateCurrency(300);
    Bind(Model("hat", SkerrinItemStatus::Unlocked, SkerrinUnlockType::SoftCurrency, 1, 0, 0));
    EXPECT_EQ(Shown(), "normal coin select");
    // An ads item's label is the total number of ads.
    Bind(Model("cap", SkerrinItemStatus::Unlocked, SkerrinUnlockType::Ads, 1, 0, 0));
    EXPECT_EQ(view->txtPrice->GetText(), "3");
}

TEST_F(CollectionCellTest, ARecycledCellTakesOnlyTheNewestBindingsCallbacks) {
    std::string bought;
    auto hat = Model("hat", SkerrinItemStatus::Unlocked, SkerrinUnlockType::SoftCurrency, 0, 0, 0);
    auto cap = Model("cap", SkerrinItemStatus::Unlocked, SkerrinUnlockType::Ads, 1, 0, 0);
    hat->OnBuyItem = [&](const Shop::ItemCollectionItemModelPtr& m) { bought = m->ItemData->Id; };
    // Both models share one callback, which records the id of the model passed to it; the recorded
    // id therefore tells whose binding the cell kept.
    cap->OnBuyItem = hat->OnBuyItem;
    // The cell shows the cap; then it is bound to the hat, whose picture is
    // loaded for the first time, and at once to the cap again.
    Bind(cap);
    auto& helper = *project->Resolve<Shop::SkerrinCollectionItemViewHelper>();
    auto first = helper.BindDataItem(hat, view);
    // The test needs the two bindings to overlap. If the hat's picture were already loaded, this
    // binding could finish at once and nothing would be tested, so the hat must not be bound
    // earlier.
    ASSERT_FALSE(first.IsCompleted());
    EXPECT_FALSE(static_cast<bool>(view->OnBuyAds));  // no old callbacks while the picture loads
    auto second = helper.BindDataItem(cap, view);
    // The older binding is run to its end first, which gives it the chance to write its callbacks
    // and looks over the cap's.
    Run(first);
    Run(second);
    ASSERT_TRUE(static_cast<bool>(view->OnBuyAds));
    // The coin callback is called although the cap shows the ads button: it is the one a late hat
    // binding would have left behind, and it would then record "hat".
    view->OnBuyCoin();
    EXPECT_EQ(bought, "cap");
    EXPECT_EQ(Shown(), "normal ads select");
}

}  // namespace
}  // namespace SkerrinCollectionItemViewHelperTest

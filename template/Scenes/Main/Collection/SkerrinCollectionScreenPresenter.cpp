/*
 * Fills the collection screen from the shop and item blueprints and reacts to its buttons.
 * BindData subscribes the coin text, rebuilds itemLists_ and starts the first tab; the Items tab
 * later hands that list to the grid. The cells call back through the handlers stored in each
 * model, and a purchase changes the shared inventory entry before the visible cells are bound
 * again. Tab work is started without waiting, with its task kept in lastTabSelection_.
 */
#include "template/Scenes/Main/Collection/SkerrinCollectionScreenPresenter.hpp"

#include <memory>

#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection {

using Elements::ItemCollectionItemModel;
using Elements::ItemCollectionItemModelPtr;
using Models::SkerrinItemStatus;

void SkerrinCollectionScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    // Buttons are optional: a template lacking one loses just that action. For a tab, both the
    // toggle and the button under it must exist.
    if (View->HomeButton) View->HomeButton->OnClick().AddListener([this] { OnClickHome(); });
    if (View->WatchAdsButton) View->WatchAdsButton->OnClick().AddListener([this] { OnClickWatchAds(); });
    if (View->CharactersButton && View->CharactersButton->Button())
        View->CharactersButton->Button()->OnClick().AddListener([this] { OnClickCharacters(); });
    if (View->ItemsButton && View->ItemsButton->Button())
        View->ItemsButton->Button()->OnClick().AddListener([this] { OnClickItem(); });
}

Engine::Async::Task<> SkerrinCollectionScreenPresenter::BindData() {
    if (View->CoinText) View->CoinText->Subscribe(signalBus_, inventoryDataController_.GetCurrencyValue("Coin"));
    GetItemDataList();
    // The tab buttons keep their looks until one is pressed.
    StartTabSelection(CatCharacter);
    co_return;
}

void SkerrinCollectionScreenPresenter::GetItemDataList() {
    // BindData runs for each opening, so without this the rows would pile up.
    itemLists_.clear();
    std::int32_t position = 0;
    for (const auto& [id, shopRow] : shopBlueprint_) {
        // Counted before the category test, so Index is a place in the shop table and not in
        // itemLists_. With rows Character, Item, Character, Item the two models get Index 1 and 3
        // but sit at 0 and 1 in the list.
        const std::int32_t index = position++;
        const auto& item = itemBlueprint_.GetDataById(shopRow->Id);
        if (item->Category != CatItem) continue;
        auto model = std::make_shared<ItemCollectionItemModel>();
        model->Index = index;
        model->SkerrinItemInventoryData = inventoryDataController_.GetItemData(shopRow->Id, SkerrinItemStatus::Locked);
        model->Category = CatItem;
        // These handlers capture this, so a model must not call them after the presenter is gone.
        model->OnBuy = [this](const ItemCollectionItemModelPtr& m) { OnBuyItem(m); };
        model->OnSelected = [this](const ItemCollectionItemModelPtr& m) { OnSelectedItem(m); };
        model->OnNotEnoughMoney = [this] { OnNotEnoughMoney(); };
        itemLists_.push_back(std::move(model));
    }
}

void SkerrinCollectionScreenPresenter::StartTabSelection(const std::string& tab) {
    // Stored before it is let go, so LastTabSelection gives callers the newest selection; an older
    // task is replaced, not cancelled.
    lastTabSelection_ = SelectTabCategory(tab);
    lastTabSelection_.Forget();
}

// Takes the tab by value because the callers pass a temporary string, and the coroutine may still
// be running after it is gone.
Engine::Async::Task<> SkerrinCollectionScreenPresenter::SelectTabCategory(std::string tab) {
    auto* grid = View->ItemCollectionAdapter.Get();
    if (grid == nullptr) co_return;
    const bool items = tab == CatItem;
    // The grid lays itself out only while its object is active, so it shows
    // before it is filled (a hidden grid would never finish filling).
    grid->GetGameObject()->SetActive(items);
    if (items) co_await grid->InitItemAdapter(itemLists_, container_);
}

void SkerrinCollectionScreenPresenter::ConfigBtnStatus(const std::string& tab) {
    const bool characters = tab == CatCharacter;
    // There are just two looks: any tab other than Character lights the Items button.
    if (View->CharactersButton) View->CharactersButton->SetOnOff(characters);
    if (View->ItemsButton) View->ItemsButton->SetOnOff(!characters);
}

void SkerrinCollectionScreenPresenter::OnClickCharacters() {
    StartTabSelection(CatCharacter);
    ConfigBtnStatus(CatCharacter);
}

void SkerrinCollectionScreenPresenter::OnClickItem() {
    StartTabSelection(CatItem);
    ConfigBtnStatus(CatItem);
}

void SkerrinCollectionScreenPresenter::OnClickHome() {
    screenManager_.OpenScreen<SkerrinHomeSimpleScreenPresenter>().Forget();
}

void SkerrinCollectionScreenPresenter::OnBuyItem(const ItemCollectionItemModelPtr& model) {
    auto& entry = *model->SkerrinItemInventoryData;
    // The cells read the status from this shared entry, so it must be Owned before RefreshGrid
    // binds them again; the controller call passes the same status on to the inventory.
    entry.CurrentStatus = SkerrinItemStatus::Owned;
    inventoryDataController_.UpdateStatusItemData(entry.Id, SkerrinItemStatus::Owned);
    RefreshGrid();
}

void SkerrinCollectionScreenPresenter::OnSelectedItem(const ItemCollectionItemModelPtr&) { RefreshGrid(); }

void SkerrinCollectionScreenPresenter::RefreshGrid() {
    // The live-view test comes first because the other condition already reads through View.
    if (HasLiveView() && View->ItemCollectionAdapter) View->ItemCollectionAdapter->ForceUpdateFullVisibleItems();
}

void SkerrinCollectionScreenPresenter::Dispose() {
    SkerrinBaseScreenPresenter::Dispose();
    // Ends the subscription made in BindData; by now the view may be gone, hence the test.
    if (HasLiveView() && View->CoinText) View->CoinText->Unsubscribe(signalBus_);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection

/*
 * Runs the shop: it builds one model per offered item, sorts the models into category tabs and
 * handles selecting, using, buying and the random draw. BindData makes the models first, then
 * numbers them within their categories and fills the tab bar, and at last selects the first tab,
 * which fills the grid. The cells share these models, so an action writes the new indices or item
 * status into them and then refreshes the grid. The purchases by money, coins and ads meet in
 * BuyItemCompleted, as does the random draw.
 */
#include "template/Scenes/Main/CollectionNew/SkerrinNewCollectionScreenPresenter.hpp"

#include <fmt/format.h>

#include <exception>

#include "engine/Core/Errors.hpp"
#include "engine/Render/Sprite.hpp"
#include "template/Extension/SkerrinExtension.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"
#include "template/Scenes/Main/StartPack/SkerrinStartPackScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

using Models::SkerrinItemStatus;
using Models::SkerrinUnlockType;

// The services are held by reference and must outlive the presenter. The event system alone may be
// null; StartRandomDraw then falls back to the current one.
SkerrinNewCollectionScreenPresenter::SkerrinNewCollectionScreenPresenter(
    Engine::DI::SignalBus& signalBus, Engine::Input::EventSystem* eventSystem,
    ::ServiceImplementation::IAPServices::IIapServices& iapServices,
    Tarnwell::Scripts::Utilities::ILogService& logService,
    ThirdPartyServices::SkerrinAdServiceWrapper& adServiceWrapper,
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager, Engine::DI::DiContainer& diContainer,
    Blueprints::SkerrinCategoryItemBlueprint& categoryItemBlueprint, Blueprints::SkerrinItemBlueprint& itemBlueprint,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
    Models::Controllers::SkerrinLevelDataController& levelDataController)
    : SkerrinBaseScreenPresenter(signalBus),
      signalBus_(signalBus),
      eventSystem_(eventSystem),
      iapServices_(iapServices),
      logService_(logService),
      adServiceWrapper_(adServiceWrapper),
      gameAssets_(gameAssets),
      screenManager_(screenManager),
      diContainer_(diContainer),
      categoryItemBlueprint_(categoryItemBlueprint),
      itemBlueprint_(itemBlueprint),
      inventoryDataController_(inventoryDataController),
      levelDataController_(levelDataController) {}

void SkerrinNewCollectionScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    // The listeners are added here and not in BindData, because BindData can run again for the
    // same shop and would then add a second listener, making one tap act twice.
    if (View->btnHome) View->btnHome->OnClick().AddListener([this] { OnClickHomeButton().Forget(); });
    if (View->btnUnlockRandom) View->btnUnlockRandom->OnClick().AddListener([this] { OnClickUnlockRandomButton(); });
    if (View->btnAddMoreCoin) View->btnAddMoreCoin->OnClick().AddListener([this] { OnClickAddMoreCoinButton(); });
}

Engine::Async::Task<> SkerrinNewCollectionScreenPresenter::BindData() {
    // The screen on top while the shop opens is the one it was opened from. A
    // shop shown again because the start-pack offer above it closed (nothing is
    // on top then) keeps the home it was opened from.
    Tarnwell::Scripts::UIModule::IScreenPresenter* opener = screenManager_.CurrentActiveScreen().Value();
    // The cast also accepts classes derived from the template's home. With no other screen on top,
    // any status but Hide clears the flag, and the Home button then opens the home screen instead
    // of closing the shop.
    if (opener != nullptr && opener != this)
        openedFromHome_ = dynamic_cast<SkerrinHomeTapToPlayScreenPresenter*>(opener) != nullptr;
    else if (ScreenStatus() != Tarnwell::Scripts::UIModule::ScreenStatus::Hide)
        openedFromHome_ = false;
    if (View->coinText) View->coinText->Subscribe(signalBus_, inventoryDataController_.GetCurrencyValue("Coin"));
    // Emptied first, since PrePareModel only appends and a second binding would otherwise list
    // each item twice. The models must exist before the next step, which gives them their indices.
    itemCollectionItemModels_.clear();
    PrePareModel();
    co_await BindDataCollectionForAdapter();
    if (topButtonItemModels_.empty())
        throw Engine::InvalidOperationException("The shop has no category to show: the category table is empty.");
    // Not awaited, so BindData can end before the grid is filled. The check above is needed
    // because front() on an empty vector is undefined.
    OnButtonCategorySelected(topButtonItemModels_.front()).Forget();
}

void SkerrinNewCollectionScreenPresenter::PrePareModel() {
    const SkerrinUnlockType unlocked = levelDataController_.UnlockedFeature();
    for (const auto& [id, item] : itemBlueprint_) {
        auto entry = inventoryDataController_.GetItemData(id, SkerrinItemStatus::Unlocked);
        const SkerrinUnlockType type =
            entry->ShopBlueprintRecord ? entry->ShopBlueprintRecord->UnlockType : SkerrinUnlockType::None;
        // The level data gives a mask of unlock types, and an item gets a cell only if its own
        // type is in that mask. An item without a shop record counts as None, shares no bit with
        // the mask and is left out.
        if ((unlocked & type) == SkerrinUnlockType::None) continue;
        auto model = std::make_shared<ItemCollectionItemModel>();
        model->ItemData = entry;
        // The handlers capture the presenter without owning it, so they must not be called once it
        // is gone.
        model->OnBuyItem = [this](const ItemCollectionItemModelPtr& m) { OnBuyItem(m); };
        model->OnSelectItem = [this](const ItemCollectionItemModelPtr& m) { OnSelectItem(m); };
        model->OnUseItem = [this](const ItemCollectionItemModelPtr& m) { OnUseItem(m); };
        itemCollectionItemModels_.push_back(std::move(model));
    }
}

Engine::Async::Task<> SkerrinNewCollectionScreenPresenter::BindDataCollectionForAdapter() {
    currentSelectedCategoryIndex_ = 0;
    topButtonItemModels_.clear();
    std::int32_t index = 0;
    for (const auto& [id, category] : categoryItemBlueprint_) {
        // A tab whose icon cannot load is shown without it rather than the shop not at all.
        std::shared_ptr<Engine::Render::Sprite> icon;
        try {
            icon = co_await gameAssets_.LoadAssetAsync<Engine::Render::Sprite>(category->Icon);
        } catch (const std::exception& error) {
            Engine::Console::LogError("The icon '" + category->Icon + "' of the category '" + category->Id +
                                      "' cannot be shown: " + error.what());
        }
        auto tab = std::make_shared<TopButtonItemModel>();
        tab->Icon = std::move(icon);
        tab->OnSelected = [this](const TopButtonItemModelPtr& t) { OnButtonCategorySelected(t).Forget(); };
        tab->SelectedIndex = 0;
        // Counts on even when an icon failed to load, so Index stays the position in the category
        // table, which CategoryIdAt relies on.
        tab->Index = index++;
        topButtonItemModels_.push_back(std::move(tab));
    }
    // The cells are collected in the same order as in CurrentCategoryModels, so ItemIndex is also
    // the cell's place in the grid. The vector is local, but its pointers are shared, so the
    // indices land in the shop's own models.
    for (const auto& [id, category] : categoryItemBlueprint_) {
        std::vector<ItemCollectionItemModelPtr> cells;
        for (const auto& model : itemCollectionItemModels_)
            if (model->ItemBlueprintRecord() && model->ItemBlueprintRecord()->Category == category->Id)
                cells.push_back(model);
        // For cells a, b, c with c chosen in the inventory, used becomes 2 and all three cells
        // store 2 as used and selected, with 0, 1 and 2 as their own index. Without a chosen item,
        // or with one that has no cell here, used stays 0.
        std::int32_t used = 0;
        if (auto chosen = inventoryDataController_.GetCurrentItemSelected(category->Id))
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (cells[i]->ItemData->Id == *chosen) used = static_cast<std::int32_t>(i);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->IndexItemUsed = used;
            cells[i]->IndexItemSelected = used;
            cells[i]->ItemIndex = static_cast<std::int32_t>(i);
        }
    }
    if (View->topButtonBarAdapter) co_await View->topButtonBarAdapter->InitItemAdapter(topButtonItemModels_, diContainer_);
}

// Walks the table and counts, as the index is a position and not a key. An index below zero or
// past the end throws; CurrentCategoryModels tests the range first and answers an empty list
// instead.
std::string SkerrinNewCollectionScreenPresenter::CategoryIdAt(std::int32_t index) const {
    std::int32_t position = 0;
    for (const auto& [id, category] : categoryItemBlueprint_)
        if (position++ == index) return category->Id;
    throw Engine::ArgumentOutOfRangeException("index");
}

std::vector<ItemCollectionItemModelPtr> SkerrinNewCollectionScreenPresenter::CurrentCategoryModels() const {
    std::vector<ItemCollectionItemModelPtr> cells;
    if (currentSelectedCategoryIndex_ < 0 ||
        static_cast<std::size_t>(currentSelectedCategoryIndex_) >= categoryItemBlueprint_.Count())
        return cells;
    const std::string category = CategoryIdAt(currentSelectedCategoryIndex_);
    for (const auto& model : itemCollectionItemModels_)
        if (model->ItemBlueprintRecord() && model->ItemBlueprintRecord()->Category == category)
            cells.push_back(model);
    return cells;
}

Engine::Async::Task<> SkerrinNewCollectionScreenPresenter::OnButtonCategorySelected(TopButtonItemModelPtr tab) {
    // The task is kept as well as returned, so lastCategorySelection_ stands for the newest
    // selection while older ones may still be running.
    lastCategorySelection_ = SelectCategory(std::move(tab));
    return lastCategorySelection_;
}

Engine::Async::Task<> SkerrinNewCollectionScreenPresenter::SelectCategory(TopButtonItemModelPtr tab) {
    // Each call takes the next number; comparing it with selectionStarted_ after a wait tells
    // whether a newer selection has begun meanwhile.
    const std::uint64_t selection = ++selectionStarted_;
    currentSelectedCategoryIndex_ = tab->Index;
    for (const auto& model : topButtonItemModels_) model->SelectedIndex = currentSelectedCategoryIndex_;
    CategoryIdAt(currentSelectedCategoryIndex_);  // a tab beyond the table fails here
    auto grid = View->itemCollectionGridAdapter;
    if (grid) co_await grid->InitItemAdapter(CurrentCategoryModels(), diContainer_);
    // A later selection owns the grid. When it finished while this one still
    // waited, this one has just filled the grid with its own category: fill it
    // again with the current one.
    while (selection != selectionStarted_) {
        // Say selection 1 resumes after 2 has started. If 2 has not finished, 1 leaves, because 2
        // will still fill the grid. If 2 has finished, 1 fills the grid again with the current
        // category, and repeats the test should a third tap have come during that wait.
        if (selectionFinished_ != selectionStarted_ || !grid) co_return;
        const std::uint64_t latest = selectionStarted_;
        co_await grid->InitItemAdapter(CurrentCategoryModels(), diContainer_);
        if (latest == selectionStarted_) co_return;
    }
    selectionFinished_ = selection;
    // The view can go away during the waits above, so it is tested again before the tabs and the
    // random button are touched.
    if (!HasLiveView()) co_return;
    RefreshTabs();
    if (View->btnUnlockRandom) View->btnUnlockRandom->GetGameObject()->SetActive(!RandomUnlockCandidates().empty());
}

void SkerrinNewCollectionScreenPresenter::RefreshGrid() {
    if (HasLiveView() && View->itemCollectionGridAdapter) View->itemCollectionGridAdapter->ForceUpdateFullVisibleItems();
}

void SkerrinNewCollectionScreenPresenter::RefreshTabs() {
    if (HasLiveView() && View->topButtonBarAdapter) View->topButtonBarAdapter->ForceUpdateFullVisibleItems();
}

void SkerrinNewCollectionScreenPresenter::OnSelectItem(const ItemCollectionItemModelPtr& model) {
    // An ItemIndex has meaning only within its category, so only that category's cells are told.
    // Each cell compares its own index with this value, which is why the unselected ones need it
    // too.
    for (const auto& cell : CurrentCategoryModels()) cell->IndexItemSelected = model->ItemIndex;
    OnSelectedItem(model->ItemData);
    RefreshGrid();
}

void SkerrinNewCollectionScreenPresenter::OnUseItem(const ItemCollectionItemModelPtr& model) {
    std::shared_ptr<Models::SkerrinItemData> entry;
    // The inventory is asked again by id rather than trusting the cell, and an item that is not
    // owned there changes nothing.
    if (!inventoryDataController_.TryGetItemData(model->ItemData->Id, entry) || entry == nullptr ||
        entry->CurrentStatus != SkerrinItemStatus::Owned)
        return;
    for (const auto& cell : CurrentCategoryModels()) {
        cell->IndexItemUsed = model->ItemIndex;
        cell->IndexItemSelected = model->ItemIndex;
    }
    // Saves the choice per category; BindDataCollectionForAdapter reads it back to place the used
    // mark when the shop is bound again.
    if (const auto& item = model->ItemBlueprintRecord())
        inventoryDataController_.UpdateCurrentSelectedItem(item->Category, model->ItemData->Id);
    OnUsedItem(model->ItemData);
    RefreshGrid();
}

void SkerrinNewCollectionScreenPresenter::OnBuyItem(const ItemCollectionItemModelPtr& model) {
    const auto& shop = model->ShopBlueprintRecord();
    const SkerrinUnlockType type = shop ? shop->UnlockType : SkerrinUnlockType::None;
    // The types that cannot be bought from a cell return quietly. A value that matches none of the
    // cases, such as a mix of several types, reaches default and throws.
    switch (type) {
        case SkerrinUnlockType::None:
        case SkerrinUnlockType::Progression:
        case SkerrinUnlockType::Gift:
        case SkerrinUnlockType::All:
            return;
        case SkerrinUnlockType::IAP:
            return BuyWithIAP(model);
        case SkerrinUnlockType::SoftCurrency:
            return BuyWithSoftCurrency(model);
        case SkerrinUnlockType::Ads:
            return BuyWithAds(model);
        case SkerrinUnlockType::DailyReward:
            return BuyWithDailyReward(model);
        case SkerrinUnlockType::LuckySpin:
            return BuyWithLuckySpin(model);
        case SkerrinUnlockType::StartedPack:
            return BuyWithStartedPack(model);
        default:
            throw Engine::ArgumentOutOfRangeException();
    }
}

void SkerrinNewCollectionScreenPresenter::BuyWithIAP(const ItemCollectionItemModelPtr& model) {
    // The callback holds the model by shared pointer, so the purchase can complete even if a new
    // binding has emptied the shop's list. The shop record exists here, since the IAP type was
    // read from it.
    iapServices_.BuyProductID(model->ShopBlueprintRecord()->Id,
                             [this, model](const std::string&) { BuyItemCompleted(model); }, nullptr);
}

void SkerrinNewCollectionScreenPresenter::BuyWithSoftCurrency(const ItemCollectionItemModelPtr& model) {
    const auto& shop = *model->ShopBlueprintRecord();
    const std::int32_t current = inventoryDataController_.GetCurrencyValue(shop.CurrencyID);
    // A balance equal to the price buys: with 100 coins and a price of 100 the item is bought,
    // with 99 only the message is logged. The charge is a negative AddCurrency and is not awaited.
    if (current >= shop.Price) {
        inventoryDataController_.AddCurrency(-shop.Price, shop.CurrencyID).Forget();
        BuyItemCompleted(model);
        return;
    }
    logService_.Log(fmt::format("Not Enough {0}\nCurrent: {1}, Needed: {2}", shop.CurrencyID, current, shop.Price));
}

void SkerrinNewCollectionScreenPresenter::BuyWithAds(const ItemCollectionItemModelPtr& model) {
    adServiceWrapper_.ShowRewardedAd(placement, [this, model] { BuyItemCompleted(model); });
}

// The tapped cell's model is not used. The offer screen opens above the shop and reports the
// bought pack by its id, so the purchase goes on in OnBuyStartedPackComplete and not in
// BuyItemCompleted.
void SkerrinNewCollectionScreenPresenter::BuyWithStartedPack(const ItemCollectionItemModelPtr&) {
    auto packModel = std::make_shared<StartPack::SkerrinStaterPackModel>();
    packModel->OnComplete = [this](const std::string& packId) { OnBuyStartedPackComplete(packId); };
    screenManager_.OpenScreen<StartPack::SkerrinStartPackScreenPresenter, StartPack::SkerrinStaterPackModel>(packModel)
        .Forget();
}

void SkerrinNewCollectionScreenPresenter::BuyItemCompleted(const ItemCollectionItemModelPtr& model) {
    auto& entry = *model->ItemData;
    // One completed payment or ad takes one step. An item with 3 steps left goes to 2, then 1, and
    // becomes owned at 0 on the third; one that starts at 0 goes to -1 and is owned at once.
    entry.RemainingAdsProgress = entry.RemainingAdsProgress - 1;
    if (entry.RemainingAdsProgress > 0) return;
    inventoryDataController_.SetOwnedItemData(model->ItemData, true);
    // Follows the change of ownership, because selecting refreshes the grid and the cell's buttons
    // are chosen from the new status.
    OnSelectItem(model);
}

void SkerrinNewCollectionScreenPresenter::OnClickAddMoreCoinButton() {
    adServiceWrapper_.ShowRewardedAd(placement, [this] { BuyItemCompleted().Forget(); });
}

Engine::Async::Task<> SkerrinNewCollectionScreenPresenter::BuyItemCompleted() {
    // The ad may end after the screen has closed; the coins are then added with no starting place
    // given.
    Engine::RectTransform* from = HasLiveView() && View->btnAddMoreCoin ? View->btnAddMoreCoin->GetRectTransform()
                                                                        : nullptr;
    co_await inventoryDataController_.AddCurrency(CoinAddAmount(), "Coin", from);
    // The coin locks compare prices with the balance, so the cells are refreshed only after the
    // coins have been added.
    RefreshGrid();
}

std::vector<ItemCollectionItemModelPtr> SkerrinNewCollectionScreenPresenter::RandomUnlockCandidates() const {
    std::vector<ItemCollectionItemModelPtr> candidates;
    for (const auto& model : CurrentCategoryModels())
        if (model->ItemData->CurrentStatus == SkerrinItemStatus::Unlocked) candidates.push_back(model);
    return candidates;
}

void SkerrinNewCollectionScreenPresenter::OnClickUnlockRandomButton() {
    // The candidates are gathered after the ad and not at the tap, so the draw works on the
    // category and item status of that moment.
    adServiceWrapper_.ShowRewardedAd(placement, [this] { StartRandomDraw(); });
}

void SkerrinNewCollectionScreenPresenter::StartRandomDraw() {
    // Taken by copy and captured by the lambdas below, so the draw keeps the same candidates to
    // its end. The empty case leaves before input is switched off and so needs no restoring.
    auto candidates = RandomUnlockCandidates();
    if (candidates.empty()) {
        logService_.Log("The random unlock has nothing left to draw in this category.", Tarnwell::Scripts::Utilities::LogLevel::WARNING);
        return;
    }
    // Input goes off for the draw and back on at its end, also when a step fails.
    Engine::Ref<Engine::Input::EventSystem> input(eventSystem_ != nullptr ? eventSystem_
                                                                         : Engine::Input::EventSystem::Current());
    // Holds its own copy of the reference, so it can run after this method has returned; an event
    // system destroyed in the meantime is skipped.
    auto restoreInput = [input] {
        if (input) input->SetEnabled(true);
    };
    if (input) input->SetEnabled(false);
    // No cell has the index -1, so nothing counts as selected. This covers the owned cells too,
    // which are not candidates and are not written by the highlight.
    for (const auto& model : itemCollectionItemModels_) model->IndexItemSelected = -1;
    // A single candidate leaves nothing to draw between, so its run gets 0.3 where two or more get
    // 3.0.
    const float cooldown = candidates.size() == 1 ? 0.3f : 3.0f;
    // Moves the frame by writing the drawn index into the candidates: with candidates 1, 3 and 4
    // and 3 drawn, all three store 3 and only cell 3 matches it.
    auto highlight = [this, candidates](const ItemCollectionItemModelPtr& drawn) {
        for (const auto& model : candidates) model->IndexItemSelected = drawn->ItemIndex;
        RefreshGrid();
    };
    // The pick goes through BuyItemCompleted like a bought item. If a step throws, input is
    // restored before the exception goes on; otherwise the player would be left with a screen that
    // takes no taps.
    auto complete = [this, candidates, restoreInput](const ItemCollectionItemModelPtr& pick) {
        try {
            for (const auto& model : candidates) model->IndexItemSelected = pick->ItemIndex;
            OnRandomItemComplete(pick);
            BuyItemCompleted(pick);
        } catch (...) {
            restoreInput();
            throw;
        }
        restoreInput();
    };
    // This catch covers a failure of the draw call itself, while the one inside complete covers
    // its last step; both turn input back on.
    try {
        Extension::SkerrinExtension::GachaItemWithTimer<ItemCollectionItemModelPtr>(
            candidates, nullptr, complete, highlight, cooldown, 0.1f, -1);
    } catch (...) {
        restoreInput();
        throw;
    }
}

Engine::Async::Task<> SkerrinNewCollectionScreenPresenter::OnClickHomeButton() {
    // Closing uncovers the home below, the game's own home screen as well as
    // the template's; opening the home's class again would stack it above the
    // hidden shop, and the back key would lead into the shop again.
    if (openedFromHome_) {
        co_await CloseViewAsync();
        co_return;
    }
    co_await screenManager_.OpenScreen<SkerrinHomeTapToPlayScreenPresenter>();
}

void SkerrinNewCollectionScreenPresenter::Dispose() {
    SkerrinBaseScreenPresenter::Dispose();
    // Ends the subscription that BindData made for the coin counter; a view that is already gone
    // is left alone.
    if (HasLiveView() && View->coinText) View->coinText->Unsubscribe(signalBus_);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew

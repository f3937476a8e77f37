/*
 * Fills a shop cell in two stages. BindDataItem clears the old callbacks, waits for the picture
 * and writes picture and price; SetViewItem then routes the buttons to the model's handlers and
 * sets the looks from item status, unlock type and the three indices in the model. The helper
 * keeps no state per cell: the binding count lives in the view and the indices in the model, so
 * one instance can serve many cells.
 */
#include "template/Scenes/Main/CollectionNew/SkerrinCollectionItemViewHelper.hpp"

#include <fmt/format.h>

#include <exception>

#include "engine/Console/Console.hpp"
#include "engine/Render/Sprite.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

using Models::SkerrinItemStatus;
using Models::SkerrinUnlockType;

namespace {

// An unset reference is skipped, so a view may lack some of its parts. Being no template, this
// overload wins for GameObject references; the one below switches the object that carries the
// widget.
void Show(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}
template <class T>
void Show(const Engine::Ref<T>& widget, bool value) {
    if (widget) widget->GetGameObject()->SetActive(value);
}

}  // namespace

Engine::Async::Task<> SkerrinCollectionItemViewHelper::BindDataItem(ItemCollectionItemModelPtr model,
                                                                    ItemCollectionItemView* view) {
    if (view == nullptr || model == nullptr || model->ItemData == nullptr) co_return;
    // The view may be destroyed during the wait, which the raw pointer cannot tell; the reference
    // can. The model needs no such check because the coroutine holds its own shared pointer.
    Engine::Ref<ItemCollectionItemView> alive(view);
    const auto version = view->BeginBinding();
    view->ClearCallbacks();

    // A picture that cannot load leaves the cell without it, not without its buttons.
    std::shared_ptr<Engine::Render::Sprite> picture;
    if (const auto& item = model->ItemBlueprintRecord()) {
        try {
            picture = co_await gameAssets_.LoadAssetAsync<Engine::Render::Sprite>(item->ImageAddress);
        } catch (const std::exception& error) {
            Engine::Console::LogError("The picture '" + item->ImageAddress + "' of the item '" + item->Id +
                                      "' cannot be shown: " + error.what());
        }
    }
    // If binding 1 waits for its picture while binding 2 starts on the same view, binding 1
    // resumes with version 1 against 2 and leaves before it writes anything. The life check has to
    // come first, as the second test reads the view.
    if (!alive || !view->IsCurrentBinding(version)) co_return;
    // Also runs with a null picture after a failed load, so a recycled cell does not go on showing
    // the previous item's image.
    if (view->imgIcon) view->imgIcon->SetSprite(picture);

    const auto& shop = model->ShopBlueprintRecord();
    if (view->txtPrice) view->txtPrice->SetText(fmt::format("{0}", shop ? shop->Price : 0));
    SetViewItem(model, *view);
}

void SkerrinCollectionItemViewHelper::SetViewItem(const ItemCollectionItemModelPtr& model,
                                                  ItemCollectionItemView& view) {
    // The view's callbacks hold the model weakly: they do not prolong its life, and a tap after
    // its last owner has let go does nothing.
    std::weak_ptr<ItemCollectionItemModel> weak = model;
    auto invoke = [weak](ItemCollectionItemModel::Callback ItemCollectionItemModel::*callback) {
        return [weak, callback] {
            auto self = weak.lock();
            if (!self) return;
            if (auto handler = (*self).*callback) handler(self);
        };
    };
    // The six ways of buying share one handler; the shop's OnBuyItem picks the way from the item's
    // unlock type, not from the button that was tapped.
    view.OnBuyCoin = invoke(&ItemCollectionItemModel::OnBuyItem);
    view.OnBuyAds = invoke(&ItemCollectionItemModel::OnBuyItem);
    view.OnBuyIap = invoke(&ItemCollectionItemModel::OnBuyItem);
    view.OnBuyDailyReward = invoke(&ItemCollectionItemModel::OnBuyItem);
    view.OnBuyLuckySpin = invoke(&ItemCollectionItemModel::OnBuyItem);
    view.OnBuyStartPack = invoke(&ItemCollectionItemModel::OnBuyItem);
    view.OnSelect = invoke(&ItemCollectionItemModel::OnSelectItem);
    view.OnUse = invoke(&ItemCollectionItemModel::OnUseItem);
    SetButtonStatusAndBorderStatus(model, view);
}

bool SkerrinCollectionItemViewHelper::IsItemBuyCoinAble(const ItemCollectionItemModelPtr& model) {
    const auto& shop = model->ShopBlueprintRecord();
    if (!shop || shop->CurrencyID.empty()) return true;
    // A balance equal to the price is enough: at a price of 500, 500 coins hide the lock and 499
    // show it.
    return inventoryDataController_.GetCurrencyValue(shop->CurrencyID) >= shop->Price;
}

void SkerrinCollectionItemViewHelper::SetButtonStatusAndBorderStatus(const ItemCollectionItemModelPtr& model,
                                                                     ItemCollectionItemView& view) {
    const SkerrinItemStatus s = model->ItemData->CurrentStatus;
    const auto& shop = model->ShopBlueprintRecord();
    const SkerrinUnlockType t = shop ? shop->UnlockType : SkerrinUnlockType::None;
    const std::int32_t i = model->ItemIndex;
    const std::int32_t u = model->IndexItemUsed;
    const std::int32_t k = model->IndexItemSelected;
    const bool unlocked = s == SkerrinItemStatus::Unlocked;
    // A start pack item loses its special look once owned and then follows the plain rules. The
    // look also applies while the item is locked, though its button waits for Unlocked.
    const bool pack = s != SkerrinItemStatus::Owned && t == SkerrinUnlockType::StartedPack;

    Show(view.btnBuyCoin, unlocked && t == SkerrinUnlockType::SoftCurrency);
    Show(view.imgLockBuyCoin, !IsItemBuyCoinAble(model));
    Show(view.btnUse, s == SkerrinItemStatus::Owned && i != u);
    Show(view.btnSelect, s != SkerrinItemStatus::Locked);
    Show(view.btnBuyAds, unlocked && t == SkerrinUnlockType::Ads);
    Show(view.btnBuyIap, unlocked && t == SkerrinUnlockType::IAP);
    Show(view.btnDailyReward, unlocked && t == SkerrinUnlockType::DailyReward);
    Show(view.btnLuckySpin, unlocked && t == SkerrinUnlockType::LuckySpin);
    Show(view.btnStartPack, unlocked && t == SkerrinUnlockType::StartedPack);
    Show(view.objUsed, i == u);
    // With used 0 and selected 2, an owned cell 2 shows this frame and Use, cell 0 shows the plain
    // background with the used badge, and cell 1 just the plain background. When one cell is both
    // used and selected, neither this frame nor the plain background shows, and the badge alone
    // marks it.
    Show(view.objChoose, !pack && i == k && i != u);
    Show(view.objChooseStaredPack, pack && i == k && i != u);
    Show(view.objNormal, !pack && i != k);
    Show(view.objStaredPack, pack && i != u);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew

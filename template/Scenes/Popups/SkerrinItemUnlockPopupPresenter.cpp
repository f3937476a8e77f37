/*
 * Shows one item and lets the player earn it with a rewarded ad. OnViewReady wires the ad service
 * and the buttons, BindData then fills the view and loads the picture, and Dispose undoes the coin
 * counter's subscription. A finished ad marks the item as owned through the inventory controller
 * before the popup closes.
 */
#include "template/Scenes/Popups/SkerrinItemUnlockPopupPresenter.hpp"

#include "engine/Core/Errors.hpp"
#include "engine/Render/Sprite.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

SkerrinItemUnlockPopupPresenter::SkerrinItemUnlockPopupPresenter(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService,
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets, ThirdPartyServices::SkerrinAdServiceWrapper& adService,
    Blueprints::SkerrinItemBlueprint& itemBlueprint,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController)
    : SkerrinBasePopupPresenter(signalBus, logService),
      screenManager_(screenManager),
      gameAssets_(gameAssets),
      adService_(adService),
      itemBlueprint_(itemBlueprint),
      inventoryDataController_(inventoryDataController) {}

void SkerrinItemUnlockPopupPresenter::OnViewReady() {
    SkerrinBasePopupPresenter::OnViewReady();
    // The button gets its ad service here, before BindData gives it the placement.
    if (View->btnGet) View->btnGet->adServices = &adService_;
    InitButtonListener();
}

void SkerrinItemUnlockPopupPresenter::InitButtonListener() {
    if (View->btnHome) View->btnHome->OnClick().AddListener([this] { OnClickHome(); });
    if (View->btnGet) View->btnGet->OnClick().AddListener([this] { OnClickGet(); });
    if (View->btnSkip) View->btnSkip->OnClick().AddListener([this] { OnClickSkip(); });
}

Engine::Async::Task<> SkerrinItemUnlockPopupPresenter::BindData(
    std::shared_ptr<SkerrinItemUnlockPopupModel> popupModel) {
    // Done before the lookup and the load, so the ad button and the coins do not wait for the
    // picture.
    if (HasLiveView()) {
        if (View->btnGet) View->btnGet->BindData(AdPlacement());
        if (View->currencyView) View->currencyView->Subscribe(SignalBus, inventoryDataController_.GetCurrencyValue("Coin"));
    }
    std::shared_ptr<Blueprints::SkerrinItemRecord> row;
    // A linear search by Id that takes the first match and skips null rows. The model must not be
    // null, as its ItemId is read here.
    for (const auto& entry : itemBlueprint_)
        if (entry.second != nullptr && entry.second->Id == popupModel->ItemId) {
            row = entry.second;
            break;
        }
    if (row == nullptr)
        throw Engine::KeyNotFoundException("No row of the item table has the id '" + popupModel->ItemId + "'.");
    auto handle = gameAssets_.LoadAssetAsync<Engine::Render::Sprite>(row->ImageAddress);
    std::shared_ptr<Engine::Render::Sprite> sprite = co_await handle;
    // The view is checked again because the popup may have closed while the picture was loading.
    if (HasLiveView() && View->imgItem) View->imgItem->SetSprite(std::move(sprite));
}

void SkerrinItemUnlockPopupPresenter::OnClickHome() {
    // The simple home screen is not part of the template yet: a game opens its own.
    logService.Warning("SkerrinItemUnlockPopupPresenter: no home screen to open; override OnClickHome.");
}

void SkerrinItemUnlockPopupPresenter::OnClickGet() {
    const std::string place = AdPlacement();
    // A click with no ad ready has no effect, and the popup stays open.
    if (!adService_.IsRewardedAdReady(place)) return;
    // The callback holds its own reference to the model, so the reward goes to the item the ad was
    // started for even if Model changes meanwhile.
    std::shared_ptr<SkerrinItemUnlockPopupModel> model = Model;
    adService_.ShowRewardedAd(place, [this, model] {
        if (model != nullptr)
            inventoryDataController_.UpdateStatusItemData(model->ItemId, Models::SkerrinItemStatus::Owned);
        CloseView();
    });
}

void SkerrinItemUnlockPopupPresenter::OnClickSkip() { CloseView(); }

void SkerrinItemUnlockPopupPresenter::Dispose() {
    SkerrinBasePopupPresenter::Dispose();
    // With the view gone there is no button or counter left to release, and View must not be
    // dereferenced.
    if (!HasLiveView()) return;
    if (View->btnGet) View->btnGet->Dispose();
    if (View->currencyView) View->currencyView->Unsubscribe(SignalBus);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

/*
 * Shows a suggested item and offers it for a rewarded ad. BindData puts the name up at once and
 * the picture when its sprite has loaded; a claim goes through the ad service and comes back in
 * OnClaimSuccess.
 */
#include "template/Scenes/Popups/SkerrinSuggestPopupPresenter.hpp"

#include "engine/Render/Sprite.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

SkerrinSuggestPopupPresenter::SkerrinSuggestPopupPresenter(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService,
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
    ThirdPartyServices::SkerrinAdServiceWrapper& skerrinAdServiceWrapper)
    : SkerrinBasePopupPresenter(signalBus, logService),
      gameAssets_(gameAssets),
      skerrinAdServiceWrapper_(skerrinAdServiceWrapper) {}

void SkerrinSuggestPopupPresenter::OnViewReady() {
    SkerrinBasePopupPresenter::OnViewReady();
    if (View->buttonClaim) View->buttonClaim->OnClick().AddListener([this] { OnClaimButtonClicked(); });
    if (View->buttonClose) View->buttonClose->OnClick().AddListener([this] { OnCloseButtonClicked(); });
}

Engine::Async::Task<> SkerrinSuggestPopupPresenter::BindData(std::shared_ptr<SkerrinSuggestPopupModel> popupModel) {
    // Kept for subclasses, which can read the item through PopupModel() when the ad completes.
    popupModel_ = popupModel;
    if (HasLiveView()) View->SetItemName(popupModel->ItemName);
    auto handle = gameAssets_.LoadAssetAsync<Engine::Render::Sprite>(popupModel->ItemIcon);
    std::shared_ptr<Engine::Render::Sprite> icon = co_await handle;
    // The view is checked again because the popup may have been closed while the load was awaited.
    if (HasLiveView()) View->SetItemIcon(std::move(icon));
}

void SkerrinSuggestPopupPresenter::OnCloseButtonClicked() { CloseView(); }

void SkerrinSuggestPopupPresenter::OnClaimButtonClicked() {
    skerrinAdServiceWrapper_.ShowRewardedAd(AdPlacement, [this] { OnClaimSuccess(); }, nullptr);
}

// Empty in this class. It is virtual and called through this, so an override is what the ad
// callback runs, and the override must close the popup itself if it should go.
void SkerrinSuggestPopupPresenter::OnClaimSuccess() {}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

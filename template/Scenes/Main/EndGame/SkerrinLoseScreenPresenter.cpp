/*
 * Runs the lose screen: OnViewReady wires the widgets, BindData fills them and plays the sound,
 * and Dispose undoes the ad button and the coin subscription. The skip button and coin counter are
 * tested for null at each use, so a view may lack either.
 */
#include "template/Scenes/Main/EndGame/SkerrinLoseScreenPresenter.hpp"

#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

SkerrinLoseScreenPresenter::SkerrinLoseScreenPresenter(
    Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& diContainer,
    ThirdPartyServices::SkerrinAdServiceWrapper& adService, Services::SkerrinSoundServices& soundServices,
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController)
    : SkerrinBaseScreenPresenter(signalBus),
      diContainer_(diContainer),
      adService_(adService),
      soundServices_(soundServices),
      screenManager_(screenManager),
      inventoryDataController_(inventoryDataController) {}

void SkerrinLoseScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    if (SkerrinAdsButton* skip = View->SkipButton.Get()) skip->OnViewReady(adService_);
    clicks_.Bind(View->HomeButton.Get(), [this] { OnClickHome(); });
    clicks_.Bind(View->ReplayButton.Get(), [this] { OnClickReplay(); });
    clicks_.Bind(View->SkipButton.Get(), [this] { OnClickSkip(); });
}

Engine::Async::Task<> SkerrinLoseScreenPresenter::BindData() {
    // Guards only the widgets: the sound below plays even when there is no live view.
    if (HasLiveView()) {
        if (SkerrinAdsButton* skip = View->SkipButton.Get()) skip->BindData(AdPlacement());
        if (SkerrinCurrencyView* coins = View->CurrencyView.Get())
            coins->Subscribe(SignalBus, inventoryDataController_.GetCurrencyValue());
    }
    soundServices_.PlaySoundLose();
    // Nothing here is awaited, so the work is finished by the time the task is returned.
    return Engine::Async::CompletedTask();
}

void SkerrinLoseScreenPresenter::Dispose() {
    SkerrinBaseScreenPresenter::Dispose();
    // The view can be destroyed before its presenter, and its widgets must not be touched then.
    // The base has already been disposed at this point in either case.
    if (!HasLiveView()) return;
    if (SkerrinAdsButton* skip = View->SkipButton.Get()) skip->Dispose();
    if (SkerrinCurrencyView* coins = View->CurrencyView.Get()) coins->Unsubscribe(SignalBus);
}

void SkerrinLoseScreenPresenter::OnClickHome() {
    // Forget drops the task, so the click handler returns without waiting for the home screen to
    // open.
    screenManager_.OpenScreen<SkerrinHomeSimpleScreenPresenter>().Forget();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

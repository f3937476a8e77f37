/*
 * Drives the in-level screen from view-ready to close. OnViewReady connects the three buttons,
 * each BindData fills the skip button, coin counter and level text from the controllers, and
 * Dispose undoes the first two through the same signal bus. Clicks end in virtual hooks, so a
 * derived screen changes behaviour without touching the wiring.
 */
#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreenPresenter.hpp"

#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

SkerrinGameplayScreenPresenter::SkerrinGameplayScreenPresenter(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::UIModule::SceneDirector& sceneDirector,
    Tarnwell::Scripts::UIModule::ScreenManager& screenManager, ThirdPartyServices::SkerrinAdServiceWrapper& adService,
    Services::SkerrinSoundServices& soundServices,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
    Models::Controllers::SkerrinLevelDataController& levelDataController)
    : SkerrinBaseScreenPresenter(signalBus),
      sceneDirector_(sceneDirector),
      screenManager_(screenManager),
      adService_(adService),
      soundServices_(soundServices),
      inventoryDataController_(inventoryDataController),
      levelDataController_(levelDataController) {}

void SkerrinGameplayScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    // The button receives the ad service here and its placement later, in BindData, so this step
    // has to come first.
    if (SkerrinAdsButton* skip = View->BtnSkip()) skip->OnViewReady(adService_);
    clicks_.Bind(View->BtnHome(), [this] { OnOpenHome(); });
    clicks_.Bind(View->BtnReplay(), [this] { OnClickReplay(); });
    clicks_.Bind(View->BtnSkip(), [this] { OnClickSkip(); });
}

Engine::Async::Task<> SkerrinGameplayScreenPresenter::BindData() {
    if (!HasLiveView()) return Engine::Async::CompletedTask();
    if (SkerrinAdsButton* skip = View->BtnSkip()) skip->BindData(AdPlacement());
    if (SkerrinCurrencyView* coins = View->CurrencyView())
        coins->Subscribe(SignalBus, inventoryDataController_.GetCurrencyValue());
    // Level 7 reads "Level 7". The controller must hold a current level record, since the result
    // is dereferenced directly.
    if (Engine::UI::Text* level = View->LevelText())
        level->SetText("Level " + std::to_string(levelDataController_.GetCurrentLevelData()->Level));
    return Engine::Async::CompletedTask();
}

void SkerrinGameplayScreenPresenter::Dispose() {
    // A derived screen that binds its own data still runs this: an unbound
    // counter and a skip button without a wait are left as they are.
    if (!HasLiveView()) return;
    if (SkerrinAdsButton* skip = View->BtnSkip()) skip->Dispose();
    if (SkerrinCurrencyView* coins = View->CurrencyView()) coins->Unsubscribe(SignalBus);
}

// The opening task is dropped, so the click handler returns without waiting for the home screen to
// appear.
void SkerrinGameplayScreenPresenter::OnOpenHome() {
    screenManager_.OpenScreen<SkerrinHomeTapToPlayScreenPresenter>().Forget();
}

// The scene name comes from a virtual call, so a derived screen can redirect the load by
// overriding NextSceneToLoad alone.
void SkerrinGameplayScreenPresenter::OpenNextScene() {
    sceneDirector_.LoadSingleSceneAsync(NextSceneToLoad(), Engine::LoadSceneMode::Single, true).Forget();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

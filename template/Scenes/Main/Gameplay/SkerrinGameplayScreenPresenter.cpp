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
      SceneDirector(sceneDirector),
      ScreenManager(screenManager),
      adService(adService),
      SoundServices(soundServices),
      inventoryDataController(inventoryDataController),
      levelDataController(levelDataController) {}

void SkerrinGameplayScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    if (SkerrinAdsButton* skip = View->BtnSkip()) skip->OnViewReady(adService);
    clicks.Bind(View->BtnHome(), [this] { OnOpenHome(); });
    clicks.Bind(View->BtnReplay(), [this] { OnClickReplay(); });
    clicks.Bind(View->BtnSkip(), [this] { OnClickSkip(); });
}

Engine::Async::Task<> SkerrinGameplayScreenPresenter::BindData() {
    if (!HasLiveView()) return Engine::Async::CompletedTask();
    if (SkerrinAdsButton* skip = View->BtnSkip()) skip->BindData(AdPlacement());
    if (SkerrinCurrencyView* coins = View->CurrencyView())
        coins->Subscribe(SignalBus, inventoryDataController.GetCurrencyValue());
    if (Engine::UI::Text* level = View->LevelText())
        level->SetText("Level " + std::to_string(levelDataController.GetCurrentLevelData()->Level));
    return Engine::Async::CompletedTask();
}

void SkerrinGameplayScreenPresenter::Dispose() {
    // A derived screen that binds its own data still runs this: an unbound
    // counter and a skip button without a wait are left as they are.
    if (!HasLiveView()) return;
    if (SkerrinAdsButton* skip = View->BtnSkip()) skip->Dispose();
    if (SkerrinCurrencyView* coins = View->CurrencyView()) coins->Unsubscribe(SignalBus);
}

void SkerrinGameplayScreenPresenter::OnOpenHome() {
    ScreenManager.OpenScreen<SkerrinHomeTapToPlayScreenPresenter>().Forget();
}

void SkerrinGameplayScreenPresenter::OpenNextScene() {
    SceneDirector.LoadSingleSceneAsync(NextSceneToLoad(), Engine::LoadSceneMode::Single, true).Forget();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

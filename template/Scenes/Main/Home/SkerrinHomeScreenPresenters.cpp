#include "template/Scenes/Main/CollectionNew/SkerrinNewCollectionScreenPresenter.hpp"
#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

// ---- simple home

SkerrinHomeSimpleScreenPresenter::SkerrinHomeSimpleScreenPresenter(
    Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& diContainer,
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController)
    : SkerrinBaseScreenPresenter(signalBus),
      diContainer(diContainer),
      ScreenManager(screenManager),
      skerrinInventoryDataController(inventoryDataController) {}

void SkerrinHomeSimpleScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    OpenAndBind().Forget();
}

Engine::Async::Task<> SkerrinHomeSimpleScreenPresenter::OpenAndBind() {
    const std::weak_ptr<char> alive = clicks.Lifetime();
    co_await OpenViewAsync();
    if (alive.expired() || !HasLiveView()) co_return;
    diContainer.Inject(*View->SettingButtonView);
    clicks.Bind(View->PlayButton.Get(), [this] { OnClickPlay(); });
    clicks.Bind(View->LevelButton.Get(), [this] { OnClickLevel(); });
    clicks.Bind(View->ShopButton.Get(), [this] { OnClickShop(); });
}

Engine::Async::Task<> SkerrinHomeSimpleScreenPresenter::BindData() {
    if (HasLiveView()) View->CoinText->Subscribe(SignalBus, skerrinInventoryDataController.GetCurrencyValue());
    return Engine::Async::CompletedTask();
}

void SkerrinHomeSimpleScreenPresenter::Dispose() {
    SkerrinBaseScreenPresenter::Dispose();
    if (HasLiveView()) View->CoinText->Unsubscribe(SignalBus);
}

// ---- tap-to-play home

SkerrinHomeTapToPlayScreenPresenter::SkerrinHomeTapToPlayScreenPresenter(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
    Engine::DI::DiContainer& diContainer, Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
    Services::SkerrinSoundServices& soundServices)
    : SkerrinBaseScreenPresenter(signalBus),
      ScreenManager(screenManager),
      DiContainer(diContainer),
      skerrinInventoryDataController(inventoryDataController),
      SoundServices(soundServices) {}

void SkerrinHomeTapToPlayScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    OpenAndBind().Forget();
}

Engine::Async::Task<> SkerrinHomeTapToPlayScreenPresenter::OpenAndBind() {
    const std::weak_ptr<char> alive = clicks.Lifetime();
    co_await OpenViewAsync();
    if (alive.expired() || !HasLiveView()) co_return;
    clicks.Bind(View->TaptoplayButton.Get(), [this] { OnClickTapToPlayButton(); });
    clicks.Bind(View->ShopButton.Get(), [this] { OnClickShopButton(); });
    DiContainer.Inject(*View->SettingButtonView);
}

Engine::Async::Task<> SkerrinHomeTapToPlayScreenPresenter::BindData() {
    if (HasLiveView()) View->CoinText->Subscribe(SignalBus, skerrinInventoryDataController.GetCurrencyValue());
    return Engine::Async::CompletedTask();
}

void SkerrinHomeTapToPlayScreenPresenter::Dispose() {
    SkerrinBaseScreenPresenter::Dispose();
    if (HasLiveView()) View->CoinText->Unsubscribe(SignalBus);
}

void SkerrinHomeTapToPlayScreenPresenter::OnClickShopButton() {
    ScreenManager.OpenScreen<CollectionNew::SkerrinNewCollectionScreenPresenter>().Forget();
}

void SkerrinHomeTapToPlayScreenPresenter::OnClickTapToPlayButton() {
    ScreenManager.OpenScreen<SkerrinGameplayScreenPresenter>().Forget();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

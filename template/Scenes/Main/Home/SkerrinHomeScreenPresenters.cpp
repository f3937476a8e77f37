/*
 * Runs the two home screens, which follow the same path. When the view is ready, a coroutine opens
 * it and only then connects the buttons and injects the settings button. BindData and Dispose form
 * a pair around the coin counter's subscription. Because the opening is a wait, both coroutines
 * check afterwards that the presenter and its view still exist.
 */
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
      diContainer_(diContainer),
      screenManager_(screenManager),
      skerrinInventoryDataController_(inventoryDataController) {}

void SkerrinHomeSimpleScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    // OnViewReady cannot wait, so the coroutine is started and left to finish by itself; it must
    // therefore guard its own use of this.
    OpenAndBind().Forget();
}

Engine::Async::Task<> SkerrinHomeSimpleScreenPresenter::OpenAndBind() {
    // The token is taken before the wait, while the presenter surely exists. It lives in the
    // coroutine's own frame, so it can still be read if the presenter is destroyed during the
    // opening.
    const std::weak_ptr<char> alive = clicks_.Lifetime();
    co_await OpenViewAsync();
    // The order matters: HasLiveView is a member call, so it may run only once the token shows
    // that the presenter is still there. It then covers the other case, a presenter that outlived
    // its view.
    if (alive.expired() || !HasLiveView()) co_return;
    // The settings button is a component of the view, so it is handed to the container here, after
    // the opening. The view must have one, as the reference is dereferenced.
    diContainer_.Inject(*View->SettingButtonView);
    clicks_.Bind(View->PlayButton.Get(), [this] { OnClickPlay(); });
    clicks_.Bind(View->LevelButton.Get(), [this] { OnClickLevel(); });
    clicks_.Bind(View->ShopButton.Get(), [this] { OnClickShop(); });
}

Engine::Async::Task<> SkerrinHomeSimpleScreenPresenter::BindData() {
    if (HasLiveView()) View->CoinText->Subscribe(SignalBus, skerrinInventoryDataController_.GetCurrencyValue());
    return Engine::Async::CompletedTask();
}

void SkerrinHomeSimpleScreenPresenter::Dispose() {
    SkerrinBaseScreenPresenter::Dispose();
    // The counter is reached through the view, so with the view gone there is nothing to
    // unsubscribe through and the step is skipped.
    if (HasLiveView()) View->CoinText->Unsubscribe(SignalBus);
}

// ---- tap-to-play home

SkerrinHomeTapToPlayScreenPresenter::SkerrinHomeTapToPlayScreenPresenter(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
    Engine::DI::DiContainer& diContainer, Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
    Services::SkerrinSoundServices& soundServices)
    : SkerrinBaseScreenPresenter(signalBus),
      screenManager_(screenManager),
      diContainer_(diContainer),
      skerrinInventoryDataController_(inventoryDataController),
      soundServices_(soundServices) {}

void SkerrinHomeTapToPlayScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    OpenAndBind().Forget();
}

Engine::Async::Task<> SkerrinHomeTapToPlayScreenPresenter::OpenAndBind() {
    const std::weak_ptr<char> alive = clicks_.Lifetime();
    co_await OpenViewAsync();
    // The same two checks as in the simple home, in the same order. Until they pass, a tap on the
    // screen finds no handler bound by this presenter.
    if (alive.expired() || !HasLiveView()) co_return;
    clicks_.Bind(View->TaptoplayButton.Get(), [this] { OnClickTapToPlayButton(); });
    clicks_.Bind(View->ShopButton.Get(), [this] { OnClickShopButton(); });
    diContainer_.Inject(*View->SettingButtonView);
}

Engine::Async::Task<> SkerrinHomeTapToPlayScreenPresenter::BindData() {
    if (HasLiveView()) View->CoinText->Subscribe(SignalBus, skerrinInventoryDataController_.GetCurrencyValue());
    return Engine::Async::CompletedTask();
}

void SkerrinHomeTapToPlayScreenPresenter::Dispose() {
    SkerrinBaseScreenPresenter::Dispose();
    if (HasLiveView()) View->CoinText->Unsubscribe(SignalBus);
}

void SkerrinHomeTapToPlayScreenPresenter::OnClickShopButton() {
    screenManager_.OpenScreen<CollectionNew::SkerrinNewCollectionScreenPresenter>().Forget();
}

void SkerrinHomeTapToPlayScreenPresenter::OnClickTapToPlayButton() {
    screenManager_.OpenScreen<SkerrinGameplayScreenPresenter>().Forget();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

#include "template/Scenes/Main/EndGame/SkerrinAlternateEndScreenPresenters.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

namespace {
constexpr auto Centered = ::Core::AdsServices::AdViewPosition::Centered;
}

// ---- lose

void SkerrinLoseOp2Presenter::OnViewReady() {
    BaseEndGameScreenPresenter::OnViewReady();
    clicks.Bind(View->btnContinue.Get(), [this] { OnContinue(); });
}

Engine::Async::Task<> SkerrinLoseOp2Presenter::BindData() {
    SkerrinAdService.ShowMREC(Centered);
    SoundServices.PlaySoundLose();
    return Engine::Async::CompletedTask();
}

void SkerrinLoseOp2Presenter::OnContinue() {
    const std::function<void()> done = clicks.Guard([this] { AfterWatchAd(); });
    SkerrinAdService.ShowRewardedAd("Lose_Continue", done, nullptr);
}

void SkerrinLoseOp2Presenter::Dispose() {
    BaseEndGameScreenPresenter::Dispose();
    SkerrinAdService.HideMREC(Centered);
}

// ---- win

SkerrinWinOp2ScreenPresenter::SkerrinWinOp2ScreenPresenter(
    Engine::DI::SignalBus& signalBus, ThirdPartyServices::SkerrinAdServiceWrapper& adService,
    Services::SkerrinSoundServices& soundServices,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController)
    : BaseEndGameScreenPresenter(signalBus, adService, soundServices),
      skerrinInventoryDataController(inventoryDataController) {}

void SkerrinWinOp2ScreenPresenter::OnViewReady() {
    BaseEndGameScreenPresenter::OnViewReady();
    clicks.Bind(View->btnX2Reward.Get(), [this] { OnX2Reward(); });
}

Engine::Async::Task<> SkerrinWinOp2ScreenPresenter::BindData() {
    SkerrinAdService.ShowMREC(Centered);
    SoundServices.PlaySoundWin();
    if (HasLiveView()) View->currencyView->Subscribe(SignalBus, skerrinInventoryDataController.GetCurrencyValue());
    // The facade swaps the banner only for a bottom rectangle; a centred one
    // would sit over it.
    SkerrinAdService.HideBannerAd();
    return Engine::Async::CompletedTask();
}

void SkerrinWinOp2ScreenPresenter::OnX2Reward() {
    const std::function<void()> done = clicks.Guard([this] { AfterWatchAdsX2Reward(); });
    SkerrinAdService.ShowRewardedAd("x2Reward", done, nullptr);
}

void SkerrinWinOp2ScreenPresenter::Dispose() {
    BaseEndGameScreenPresenter::Dispose();
    SkerrinAdService.HideMREC(Centered);
    SkerrinAdService.ShowBannerAd();
    if (HasLiveView()) View->currencyView->Unsubscribe(SignalBus);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

/*
 * Runs the two alternate end screens: opening shows the centred ad and plays the result sound, the
 * extra button asks for a rewarded ad, and closing takes the centred ad away. Button handlers and
 * ad callbacks both go through the inherited clicks_. Each Dispose reverses what its BindData
 * showed or subscribed.
 */
#include "template/Scenes/Main/EndGame/SkerrinAlternateEndScreenPresenters.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

namespace {
constexpr auto Centered = ::Core::AdsServices::AdViewPosition::Centered;
}

// ---- lose

void SkerrinLoseOp2Presenter::OnViewReady() {
    // The base call binds btnNext, so leaving it out would leave that button without its handler.
    BaseEndGameScreenPresenter::OnViewReady();
    clicks_.Bind(View->btnContinue.Get(), [this] { OnContinue(); });
}

Engine::Async::Task<> SkerrinLoseOp2Presenter::BindData() {
    skerrinAdService_.ShowMREC(Centered);
    soundServices_.PlaySoundLose();
    return Engine::Async::CompletedTask();
}

void SkerrinLoseOp2Presenter::OnContinue() {
    // AfterWatchAd is virtual, so the lambda reaches a derived presenter's override.
    const std::function<void()> done = clicks_.Guard([this] { AfterWatchAd(); });
    skerrinAdService_.ShowRewardedAd("Lose_Continue", done, nullptr);
}

void SkerrinLoseOp2Presenter::Dispose() {
    BaseEndGameScreenPresenter::Dispose();
    // Must name the same position as BindData, since the rectangle is shown and hidden by
    // position.
    skerrinAdService_.HideMREC(Centered);
}

// ---- win

SkerrinWinOp2ScreenPresenter::SkerrinWinOp2ScreenPresenter(
    Engine::DI::SignalBus& signalBus, ThirdPartyServices::SkerrinAdServiceWrapper& adService,
    Services::SkerrinSoundServices& soundServices,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController)
    : BaseEndGameScreenPresenter(signalBus, adService, soundServices),
      skerrinInventoryDataController_(inventoryDataController) {}

void SkerrinWinOp2ScreenPresenter::OnViewReady() {
    BaseEndGameScreenPresenter::OnViewReady();
    clicks_.Bind(View->btnX2Reward.Get(), [this] { OnX2Reward(); });
}

Engine::Async::Task<> SkerrinWinOp2ScreenPresenter::BindData() {
    skerrinAdService_.ShowMREC(Centered);
    soundServices_.PlaySoundWin();
    if (HasLiveView()) View->currencyView->Subscribe(SignalBus, skerrinInventoryDataController_.GetCurrencyValue());
    // The facade swaps the banner only for a bottom rectangle; a centred one
    // would sit over it.
    skerrinAdService_.HideBannerAd();
    return Engine::Async::CompletedTask();
}

void SkerrinWinOp2ScreenPresenter::OnX2Reward() {
    const std::function<void()> done = clicks_.Guard([this] { AfterWatchAdsX2Reward(); });
    skerrinAdService_.ShowRewardedAd("x2Reward", done, nullptr);
}

void SkerrinWinOp2ScreenPresenter::Dispose() {
    BaseEndGameScreenPresenter::Dispose();
    skerrinAdService_.HideMREC(Centered);
    skerrinAdService_.ShowBannerAd();
    // The counter belongs to the view, so it is touched only while the view is live; BindData
    // makes the same check.
    if (HasLiveView()) View->currencyView->Unsubscribe(SignalBus);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

/*
 * Reacts to a home screen being shown by refreshing the daily-reward state and then deciding
 * whether to queue the popup. Initialize makes the subscription that starts this chain, and
 * ShowDailyRewardPopup is the gate that the automatic path and direct callers share. Two pieces of
 * state steer it: canShowReward_ lasts as long as this object, while the stored first-open number
 * outlives the run.
 */
#include "template/Services/SkerrinDailyRewardService.hpp"

#include <utility>

#include "engine/Storage/KeyValueStore.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"
#include "template/Scenes/Popups/SkerrinDailyRewardPopupPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

SkerrinDailyRewardService::SkerrinDailyRewardService(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
    Models::Controllers::SkerrinDailyRewardController& dailyRewardController,
    INotificationService& notificationService,
    Tarnwell::Scripts::UIModule::GameQueueActionContext& gameQueueActionContext, SkerrinFeatureConfig& featureConfig)
    : signalBus_(signalBus),
      screenManager_(screenManager),
      dailyRewardController_(dailyRewardController),
      notificationService_(notificationService),
      gameQueueActionContext_(gameQueueActionContext),
      featureConfig_(featureConfig) {}

SkerrinDailyRewardService::~SkerrinDailyRewardService() {
    // The token means something only after Initialize has run. The handler captures this, so the
    // subscription must not outlast the service.
    if (subscribed_) signalBus_.TryUnsubscribe(screenToken_);
}

void SkerrinDailyRewardService::Initialize() {
    screenToken_ = signalBus_.Subscribe<Tarnwell::Scripts::UIModule::ScreenShowSignal>(
        [this](const Tarnwell::Scripts::UIModule::ScreenShowSignal& signal) { OnScreenShow(signal); });
    subscribed_ = true;
}

// A null presenter gives false, because dynamic_cast of a null pointer is null.
bool SkerrinDailyRewardService::IsHomeScreen(const Tarnwell::Scripts::UIModule::IScreenPresenter* presenter) {
    return dynamic_cast<const Scenes::Main::SkerrinHomeSimpleScreenPresenter*>(presenter) != nullptr ||
           dynamic_cast<const Scenes::Main::SkerrinHomeTapToPlayScreenPresenter*>(presenter) != nullptr;
}

void SkerrinDailyRewardService::OnScreenShow(const Tarnwell::Scripts::UIModule::ScreenShowSignal& signal) {
    if (IsHomeScreen(signal.ScreenPresenter)) OnHomeScreenShow().Forget();
}

Engine::Async::Task<> SkerrinDailyRewardService::OnHomeScreenShow() {
    // Has to finish first: the popup decision reads CanClaimReward, which would otherwise answer
    // from the state before the refresh. The feature flag is likewise read after this wait.
    co_await dailyRewardController_.CheckRewardStatus();
    if (featureConfig_.IsDailyRewardEnable) co_await ShowDailyRewardPopupAsync(false);
}

Engine::Async::Task<> SkerrinDailyRewardService::ShowDailyRewardPopupAsync(bool force) {
    // The handler holds this inside the popup's model, so the service has to outlive a queued
    // popup. The completed task says nothing about the popup being shown or claimed.
    ShowDailyRewardPopup([this] { OnClaimDailyRewardFinish(); }, force);
    return Engine::Async::CompletedTask();
}

void SkerrinDailyRewardService::ShowDailyRewardPopup(std::function<void()> onClaimReward, bool force) {
    // Only the first-open branch below clears the flag, and nothing in this class sets it again.
    // On the first run the first home show stores 1 and clears it, and the second stops here. On
    // the next run the flag starts true, the stored 1 skips that branch, and the claim test
    // decides.
    if (!canShowReward_ && !force) return;
    // This test also writes, so asking it uses up the first open. It comes before the claim test
    // and ignores force: even a forced call on the first run gets its callback and no popup.
    if (IsFirstOpenGame()) {
        if (onClaimReward) onClaimReward();
        canShowReward_ = false;
        notificationService_.SetupCustomNotification(NotificationId);
        return;
    }
    if (!dailyRewardController_.CanClaimReward() && !force) return;
    auto model = std::make_shared<Scenes::Popups::SkerrinDailyRewardPopupModel>();
    model->OnClaimFinish = std::move(onClaimReward);
    gameQueueActionContext_.AddScreenToQueueAction<Scenes::Popups::SkerrinDailyRewardPopupPresenter,
                                                  Scenes::Popups::SkerrinDailyRewardPopupModel>(std::move(model));
}

bool SkerrinDailyRewardService::IsFirstOpenGame() {
    auto& store = Engine::Storage::KeyValueStore::Default();
    if (store.GetInt(FirstOpenAppKey, 0) != 0) return false;
    store.SetInt(FirstOpenAppKey, 1);
    return true;
}

}  // namespace Velmora::Skerrin::Skerrin::Services

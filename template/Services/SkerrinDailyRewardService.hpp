#pragma once
// When the daily-reward popup opens by itself: each time one of the two home
// screens (or a game's subclass of one) opens, the daily-reward controller
// rolls the days over and, when the feature flag is on and a day can be
// claimed, the popup is queued behind what already waits for the current
// screen. The very first run of the app shows nothing and asks for the
// "daily_reward" local notification instead; from then on this run opens no
// popup by itself.
//
//     container.BindInterfacesAndSelfTo<SkerrinDailyRewardService>().AsCached();   // for Initialize to run
//
// This configuration binds it nowhere. Whether the app has been opened before
// is the integer "FirstOpenApp" of the device's settings store, written on its
// next save. Nothing guards against a second home-screen show queueing a
// second popup before the first is claimed. Main thread only.
#include <functional>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionContext.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "template/Installers/SkerrinFeatureConfig.hpp"
#include "template/Models/Controllers/SkerrinDailyRewardController.hpp"
#include "template/Services/INotificationService.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinDailyRewardService : public Engine::DI::IInitializable {
public:
    static constexpr const char* FirstOpenAppKey = "FirstOpenApp";
    static constexpr const char* NotificationId = "daily_reward";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Models::Controllers::SkerrinDailyRewardController&, INotificationService&,
                                    Tarnwell::Scripts::UIModule::GameQueueActionContext&, SkerrinFeatureConfig&>;
    SkerrinDailyRewardService(Engine::DI::SignalBus& signalBus,
                              Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                              Models::Controllers::SkerrinDailyRewardController& dailyRewardController,
                              INotificationService& notificationService,
                              Tarnwell::Scripts::UIModule::GameQueueActionContext& gameQueueActionContext,
                              SkerrinFeatureConfig& featureConfig);
    ~SkerrinDailyRewardService() override;
    SkerrinDailyRewardService(const SkerrinDailyRewardService&) = delete;
    SkerrinDailyRewardService& operator=(const SkerrinDailyRewardService&) = delete;

    // Follows the screen shows.
    void Initialize() override;

    // ShowDailyRewardPopup with the do-nothing claim handler; completed at once.
    Engine::Async::Task<> ShowDailyRewardPopupAsync(bool force = false);
    // Queues the popup when a day can be claimed (or when forced), unless this
    // is the app's very first open: then onClaimReward is called at once and
    // the daily notification is asked for instead.
    void ShowDailyRewardPopup(std::function<void()> onClaimReward, bool force);
    // True once for the installation: the first call finds no "FirstOpenApp"
    // (or 0) and stores 1.
    bool IsFirstOpenGame();
    void OnClaimDailyRewardFinish() {}

    bool CanShowReward() const { return canShowReward_; }

protected:
    void OnScreenShow(const Tarnwell::Scripts::UIModule::ScreenShowSignal& signal);
    Engine::Async::Task<> OnHomeScreenShow();
    static bool IsHomeScreen(const Tarnwell::Scripts::UIModule::IScreenPresenter* presenter);

    Engine::DI::SignalBus& signalBus_;
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Models::Controllers::SkerrinDailyRewardController& dailyRewardController_;
    INotificationService& notificationService_;
    Tarnwell::Scripts::UIModule::GameQueueActionContext& gameQueueActionContext_;
    SkerrinFeatureConfig& featureConfig_;
    bool canShowReward_ = true;

private:
    Engine::DI::SubscriptionToken screenToken_;
    bool subscribed_ = false;
};

}  // namespace Velmora::Skerrin::Skerrin::Services

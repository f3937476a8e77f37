#pragma once
// The daily-reward popup: the calendar, one cell per row of the daily-reward
// table with the day's status, and one claim of every unlocked day.
//
//     queue.AddScreenToQueueAction<SkerrinDailyRewardPopupPresenter, SkerrinDailyRewardPopupModel>(model);
//
// Opening it unlocks the DailyReward feature bit (the shop then lists daily
// items). Before a claim exactly one of Claim (some day is unlocked) and Close
// shows; a claim marks the unlocked days claimed in the controller and in the
// cells, flies their coins, calls the model's OnClaimFinish, leaves only Close
// and closes the popup 1.5 s later (frame time). Closing or hiding the popup
// ends that wait, so a late close never reaches a later opening.
//
// The cells' statuses are a copy taken at each opening; the claim changes the
// copy and the controller's record together. A claim needs the cell of every
// unlocked day (the grid shows a week at once); when one is missing it logs
// an error and claims nothing.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Async/CancellationToken.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/DiContainer.hpp"
#include "template/Blueprints/SkerrinDailyRewardBlueprint.hpp"
#include "template/Models/Controllers/SkerrinDailyRewardController.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Scenes/Base/SkerrinBasePopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinDailyRewardPopupView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinDailyRewardPopupModel {
public:
    // Called once per claim, after the claim has started; may be empty.
    std::function<void()> OnClaimFinish;
};

class SkerrinDailyRewardPopupPresenter
    : public SkerrinBasePopupPresenter<SkerrinDailyRewardPopupView, SkerrinDailyRewardPopupModel> {
public:
    static constexpr double AutoCloseSeconds = 1.5;
    static constexpr const char* ClaimLog = "Do Animation Claim Reward";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::Utilities::ILogService&,
                                    Engine::DI::DiContainer&, Models::Controllers::SkerrinDailyRewardController&,
                                    Blueprints::SkerrinDailyRewardBlueprint&,
                                    Models::Controllers::SkerrinLevelDataController&>;
    SkerrinDailyRewardPopupPresenter(Engine::DI::SignalBus& signalBus,
                                     Tarnwell::Scripts::Utilities::ILogService& logService,
                                     Engine::DI::DiContainer& diContainer,
                                     Models::Controllers::SkerrinDailyRewardController& dailyRewardController,
                                     Blueprints::SkerrinDailyRewardBlueprint& dailyRewardBlueprint,
                                     Models::Controllers::SkerrinLevelDataController& levelDataController);
    ~SkerrinDailyRewardPopupPresenter() override;

    Engine::Async::Task<> BindData(std::shared_ptr<SkerrinDailyRewardPopupModel> model) override;
    void Dispose() override;

    // The cell models of the current opening, in table order.
    const std::vector<SkerrinDailyRewardItemModelPtr>& ListRewardModel() const { return listRewardModel_; }

protected:
    void OnViewReady() override;
    virtual void ClaimReward();
    virtual void OnClickClose();

    // The day's status in the record; a day the record does not hold yet (a
    // table grown since the cycle began) shows as locked.
    Models::RewardStatus StatusOfDay(std::int32_t day) const;
    void RefreshGrid();
    void StopAutoClose();
    Engine::Async::Task<> AutoCloseAsync(Engine::Async::CancellationToken token);

    Engine::DI::DiContainer& diContainer_;
    Models::Controllers::SkerrinDailyRewardController& dailyRewardController_;
    Blueprints::SkerrinDailyRewardBlueprint& dailyRewardBlueprint_;
    Models::Controllers::SkerrinLevelDataController& levelDataController_;

    std::shared_ptr<SkerrinDailyRewardPopupModel> popupModel_;
    std::vector<SkerrinDailyRewardItemModelPtr> listRewardModel_;

private:
    std::optional<Engine::Async::CancellationTokenSource> autoCloseCts_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

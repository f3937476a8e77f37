/*
 * Turns the reward table into cell models for the grid and runs the claim. BindData rebuilds the
 * list at each opening and picks the button to show; ClaimReward gathers the cells' rectangles,
 * lets the controller grant the days, then reads the statuses back and starts the delayed close.
 * The list and the close's cancellation source are the state these steps share, and StopAutoClose
 * runs before either a new opening or a new wait.
 */
#include "template/Scenes/Popups/SkerrinDailyRewardPopupPresenter.hpp"

#include <fmt/format.h>

#include "engine/Async/FrameAwaiters.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

using Models::RewardStatus;

SkerrinDailyRewardPopupPresenter::SkerrinDailyRewardPopupPresenter(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService,
    Engine::DI::DiContainer& diContainer, Models::Controllers::SkerrinDailyRewardController& dailyRewardController,
    Blueprints::SkerrinDailyRewardBlueprint& dailyRewardBlueprint,
    Models::Controllers::SkerrinLevelDataController& levelDataController)
    : SkerrinBasePopupPresenter(signalBus, logService),
      diContainer_(diContainer),
      dailyRewardController_(dailyRewardController),
      dailyRewardBlueprint_(dailyRewardBlueprint),
      levelDataController_(levelDataController) {}

// A waiting AutoCloseAsync still refers to this object, so its source is disposed before the
// members go.
SkerrinDailyRewardPopupPresenter::~SkerrinDailyRewardPopupPresenter() { StopAutoClose(); }

void SkerrinDailyRewardPopupPresenter::OnViewReady() {
    SkerrinBasePopupPresenter::OnViewReady();
    levelDataController_.UnlockFeature(Models::SkerrinUnlockType::DailyReward);
    // Listeners are added here and not in BindData, where each further opening would add another
    // and one click would claim more than once.
    if (View->btnClaim) View->btnClaim->OnClick().AddListener([this] { ClaimReward(); });
    if (View->btnClose) View->btnClose->OnClick().AddListener([this] { OnClickClose(); });
}

// Days count from 1: with 7 held, days 1 to 7 are looked up while 0 and 8 are Locked. Testing for
// day < 1 first keeps a negative day from turning into a huge unsigned number.
RewardStatus SkerrinDailyRewardPopupPresenter::StatusOfDay(std::int32_t day) const {
    const auto held = dailyRewardController_.DailyRewardData()->RewardStatus.size();
    if (day < 1 || static_cast<std::size_t>(day) > held) return RewardStatus::Locked;
    return dailyRewardController_.GetDateRewardStatus(day);
}

Engine::Async::Task<> SkerrinDailyRewardPopupPresenter::BindData(std::shared_ptr<SkerrinDailyRewardPopupModel> model) {
    // A new opening: a close still pending from the last claim is not its own.
    StopAutoClose();
    popupModel_ = std::move(model);
    listRewardModel_.clear();
    // Null rows are skipped, so a position in the list need not equal Day - 1.
    for (const auto& entry : dailyRewardBlueprint_)
        if (entry.second != nullptr)
            listRewardModel_.push_back(
                std::make_shared<SkerrinDailyRewardItemModel>(entry.second, StatusOfDay(entry.second->Day)));
    if (!HasLiveView()) return Engine::Async::CompletedTask();
    // Not awaited, so the cells may not exist yet when BindData returns; ClaimReward therefore
    // checks each cell it needs.
    if (View->dailyRewardAdapter) View->dailyRewardAdapter->InitItemAdapter(listRewardModel_, diContainer_).Forget();
    const bool canClaim = dailyRewardController_.CanClaimReward();
    if (View->btnClaim) View->btnClaim->GetGameObject()->SetActive(canClaim);
    if (View->btnClose) View->btnClose->GetGameObject()->SetActive(!canClaim);
    return Engine::Async::CompletedTask();
}

void SkerrinDailyRewardPopupPresenter::ClaimReward() {
    // The buttons swap before anything can fail: a second click cannot start another claim, and
    // the early return below still leaves Close to click.
    if (HasLiveView()) {
        if (View->btnClaim) View->btnClaim->GetGameObject()->SetActive(false);
        if (View->btnClose) View->btnClose->GetGameObject()->SetActive(true);
    }
    SkerrinDailyRewardAdapter* grid = HasLiveView() ? View->dailyRewardAdapter.Get() : nullptr;
    Models::Controllers::SkerrinDailyRewardController::DayRects rects;
    // Rectangles for all unlocked days are collected before the controller is called, so one
    // missing cell stops the whole claim with no day granted. The key is the zero-based position
    // in the list, not the day number.
    for (std::size_t i = 0; i < listRewardModel_.size(); ++i) {
        if (listRewardModel_[i]->RewardStatus != RewardStatus::Unlocked) continue;
        const int index = static_cast<int>(i);
        Engine::RectTransform* rect = nullptr;
        if (grid != nullptr && index < grid->Models().Count())
            if (SkerrinDailyRewardItemPresenter* cell = grid->GetPresenterAtIndex(index))
                if (SkerrinDailyRewardItemView* view = cell->View())
                    rect = view->GetGameObject()->GetComponent<Engine::RectTransform>();
        if (rect == nullptr) {
            logService.Error(fmt::format(
                "SkerrinDailyRewardPopupPresenter: day {0} is unlocked but has no cell on screen; nothing is claimed",
                listRewardModel_[i]->DailyRewardRecord->Day));
            return;
        }
        rects.Add(index, rect);
    }
    dailyRewardController_.ClaimAllAvailableReward(rects);
    RefreshGrid();
    logService.Log(ClaimLog, Tarnwell::Scripts::Utilities::LogLevel::LOG);
    // At this point the cell models still hold their old statuses; they are read again from the
    // controller after the callback.
    if (popupModel_ != nullptr && popupModel_->OnClaimFinish) popupModel_->OnClaimFinish();
    // The copy follows the record: a day the controller could not grant stays unlocked in both.
    for (const auto& cell : listRewardModel_)
        if (cell->RewardStatus == RewardStatus::Unlocked) cell->RewardStatus = StatusOfDay(cell->DailyRewardRecord->Day);
    RefreshGrid();
    StopAutoClose();
    autoCloseCts_.emplace();
    AutoCloseAsync(autoCloseCts_->Token()).Forget();
}

// The token is taken by value because the coroutine keeps running after the caller's temporary is
// gone.
Engine::Async::Task<> SkerrinDailyRewardPopupPresenter::AutoCloseAsync(Engine::Async::CancellationToken token) {
    co_await Engine::Async::Delay(AutoCloseSeconds, token);
    CloseView();
}

void SkerrinDailyRewardPopupPresenter::OnClickClose() {
    CloseView();
    // CloseView may already have taken the view away, hence the fresh check. BindData sets the
    // button's visibility again at the next opening.
    if (HasLiveView() && View->btnClose) View->btnClose->GetGameObject()->SetActive(false);
}

void SkerrinDailyRewardPopupPresenter::RefreshGrid() {
    if (HasLiveView() && View->dailyRewardAdapter) View->dailyRewardAdapter->ForceUpdateFullVisibleItems();
}

// Does nothing when no wait was started, so it may be called repeatedly.
void SkerrinDailyRewardPopupPresenter::StopAutoClose() {
    if (autoCloseCts_) autoCloseCts_->Dispose();
    autoCloseCts_.reset();
}

void SkerrinDailyRewardPopupPresenter::Dispose() {
    SkerrinBasePopupPresenter::Dispose();
    StopAutoClose();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

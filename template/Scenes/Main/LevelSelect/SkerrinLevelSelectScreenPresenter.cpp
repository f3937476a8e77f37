/*
 * Fills the level select screen and brings the current level into view. Each BindData subscribes
 * the coin counter, gives the controller's levels to the grid and, once the grid has built its
 * items, scrolls to the chosen cell. The scroll target is worked out before that wait, and the
 * presenter and grid are checked after it. Dispose releases the counter.
 */
#include "template/Scenes/Main/LevelSelect/SkerrinLevelSelectScreenPresenter.hpp"

#include <algorithm>

#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

SkerrinLevelSelectScreenPresenter::SkerrinLevelSelectScreenPresenter(
    Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& diContainer,
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
    Models::Controllers::SkerrinLevelDataController& levelDataController)
    : SkerrinBaseScreenPresenter(signalBus),
      diContainer_(diContainer),
      screenManager_(screenManager),
      skerrinInventoryDataController_(inventoryDataController),
      skerrinLevelDataController_(levelDataController) {}

void SkerrinLevelSelectScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    clicks_.Bind(View->HomeButton.Get(), [this] { OnClickHome(); });
}

void SkerrinLevelSelectScreenPresenter::OnClickHome() {
    screenManager_.OpenScreen<SkerrinHomeSimpleScreenPresenter>().Forget();
}

std::vector<std::shared_ptr<Models::LevelData>> SkerrinLevelSelectScreenPresenter::getLevelList() const {
    return skerrinLevelDataController_.GetAllLevels();
}

Engine::Async::Task<> SkerrinLevelSelectScreenPresenter::BindData() {
    if (!HasLiveView()) co_return;
    // Subscribed before the wait below, so the coins are already connected while the grid is still
    // being filled.
    View->CoinText->Subscribe(SignalBus, skerrinInventoryDataController_.GetCurrencyValue());
    std::vector<std::shared_ptr<Models::LevelData>> levels = skerrinLevelDataController_.GetAllLevels();
    const std::int32_t current = skerrinLevelDataController_.GetCurrentLevelData()->Level;
    // The current level's own cell; a current level past the table (the last
    // level passed) shows the last cell.
    auto found = std::find_if(levels.begin(), levels.end(),
                              [current](const auto& level) { return level != nullptr && level->Level == current; });
    // This must be settled before the list is moved into the grid, as found points into it. With
    // levels 1 to 20, current level 7 gives index 6 and 21 gives 19. An empty list gives 0, which
    // is never used because the item count check returns first.
    const int target = levels.empty() ? 0
                       : found != levels.end()
                           ? static_cast<int>(found - levels.begin())
                           : static_cast<int>(levels.size()) - 1;
    const std::weak_ptr<char> alive = clicks_.Lifetime();
    // A local copy of the reference lets the code after the wait reach the grid without going
    // through the presenter's View.
    Engine::Ref<SkerrinLevelGridAdapter> grid = View->LevelGridAdapter;
    co_await grid->InitItemAdapter(std::move(levels), diContainer_);
    // Three separate reasons to stop: the presenter was destroyed during the wait, the grid was,
    // or there is no item to scroll to.
    if (alive.expired() || !grid || grid->GetItemsCount() == 0) co_return;
    grid->SmoothScrollTo(target, ScrollSeconds, 0.0f, 0.0f, {}, {}, false);
}

void SkerrinLevelSelectScreenPresenter::Dispose() {
    SkerrinBaseScreenPresenter::Dispose();
    if (HasLiveView()) View->CoinText->Unsubscribe(SignalBus);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

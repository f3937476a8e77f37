#include "template/Scenes/Main/LevelSelect/SkerrinLevelItemPresenter.hpp"

#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

SkerrinLevelItemPresenter::SkerrinLevelItemPresenter(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                                     Engine::DI::SignalBus& signalBus,
                                                     Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                                                     Models::Controllers::SkerrinLevelDataController& userLevelData)
    : BaseUIItemPresenter(gameAssets), signalBus_(signalBus), screenManager_(screenManager), userLevelData_(userLevelData) {}

void SkerrinLevelItemPresenter::BindData(std::shared_ptr<Models::LevelData> model) {
    model_ = std::move(model);
    SkerrinLevelItemView* view = View();
    if (view == nullptr || model_ == nullptr) return;
    view->InitView(model_, userLevelData_);
    view->LevelButton->OnClick().RemoveAllListeners();
    clicks_.Bind(view->LevelButton.Get(), [this] { OnClick(); });
}

// The tapped level is the one to play: it becomes the current level (and is
// saved) and the in-level screen opens. Its record is left to the play itself.
void SkerrinLevelItemPresenter::OnClick() {
    if (model_ == nullptr) return;
    userLevelData_.SelectLevel(model_->Level);
    screenManager_.OpenScreen<SkerrinGameplayScreenPresenter>().Forget();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

#include "template/Scenes/Main/LevelSelect/SkerrinLevelItemPresenter.hpp"

#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

SkerrinLevelItemPresenter::SkerrinLevelItemPresenter(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                                     Engine::DI::SignalBus& signalBus,
                                                     Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                                                     Models::Controllers::SkerrinLevelDataController& userLevelData)
    : BaseUIItemPresenter(gameAssets), signalBus(signalBus), screenManager(screenManager), userLevelData(userLevelData) {}

void SkerrinLevelItemPresenter::BindData(std::shared_ptr<Models::LevelData> model) {
    _model = std::move(model);
    SkerrinLevelItemView* view = View();
    if (view == nullptr || _model == nullptr) return;
    view->InitView(_model, userLevelData);
    view->LevelButton->OnClick().RemoveAllListeners();
    clicks.Bind(view->LevelButton.Get(), [this] { OnClick(); });
}

// The tapped level is the one to play: it becomes the current level (and is
// saved) and the in-level screen opens. Its record is left to the play itself.
void SkerrinLevelItemPresenter::OnClick() {
    if (_model == nullptr) return;
    userLevelData.SelectLevel(_model->Level);
    screenManager.OpenScreen<SkerrinGameplayScreenPresenter>().Forget();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

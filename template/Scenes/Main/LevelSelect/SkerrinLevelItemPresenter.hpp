#pragma once
// Drives one level cell of the level select's grid. A tap on a playable cell
// selects that level and opens the in-level screen; a game overrides OnClick
// to start the level its own way.
#include <memory>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Models/LevelData.hpp"
#include "template/Scenes/Common/SkerrinClickBinding.hpp"
#include "template/Scenes/Main/LevelSelect/SkerrinLevelItemView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinLevelItemPresenter
    : public Tarnwell::Scripts::UIModule::BaseUIItemPresenter<SkerrinLevelItemView, std::shared_ptr<Models::LevelData>> {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::AssetLibrary::IGameAssets&, Engine::DI::SignalBus&,
                                    Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Models::Controllers::SkerrinLevelDataController&>;
    SkerrinLevelItemPresenter(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets, Engine::DI::SignalBus& signalBus,
                              Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                              Models::Controllers::SkerrinLevelDataController& userLevelData);

    // Shows the level and makes the cell's button call OnClick (its other listeners dropped).
    void BindData(std::shared_ptr<Models::LevelData> model) override;

protected:
    virtual void OnClick();

    std::shared_ptr<Models::LevelData> model_;
    Engine::DI::SignalBus& signalBus_;
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Models::Controllers::SkerrinLevelDataController& userLevelData_;
    ClickBinding clicks_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

#pragma once
// The level select: every level of the level table in a grid, scrolled to the
// current level's cell, with the coin counter and a home button (the simple
// home).
#include <memory>
#include <vector>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Common/SkerrinClickBinding.hpp"
#include "template/Scenes/Main/LevelSelect/SkerrinLevelSelectScreenView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinLevelSelectScreenPresenter : public SkerrinBaseScreenPresenter<SkerrinLevelSelectScreenView> {
public:
    static constexpr float ScrollSeconds = 1.0f;

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Engine::DI::DiContainer&,
                                    Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Models::Controllers::SkerrinInventoryDataController&,
                                    Models::Controllers::SkerrinLevelDataController&>;
    SkerrinLevelSelectScreenPresenter(Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& diContainer,
                                      Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                                      Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
                                      Models::Controllers::SkerrinLevelDataController& levelDataController);

    // The coin counter, then the grid of all levels, then a smooth scroll to
    // the current level's cell.
    Engine::Async::Task<> BindData() override;
    void Dispose() override;

    std::vector<std::shared_ptr<Models::LevelData>> getLevelList() const;

protected:
    // Opens the simple home.
    virtual void OnClickHome();

    void OnViewReady() override;

    Engine::DI::DiContainer& diContainer_;
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Models::Controllers::SkerrinInventoryDataController& skerrinInventoryDataController_;
    Models::Controllers::SkerrinLevelDataController& skerrinLevelDataController_;
    ClickBinding clicks_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

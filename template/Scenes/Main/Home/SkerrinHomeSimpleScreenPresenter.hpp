#pragma once
// The template's simple home: play, the optional level and shop buttons, the
// coin counter and the settings button. The three buttons call hooks that do
// nothing here; a game's home derives from it and overrides them. The screen
// opens itself once its view is ready.
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Common/SkerrinClickBinding.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeScreenViews.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinHomeSimpleScreenPresenter : public SkerrinBaseScreenPresenter<SkerrinHomeSimpleScreenView> {
public:
    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Engine::DI::DiContainer&,
                                    Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Models::Controllers::SkerrinInventoryDataController&>;
    SkerrinHomeSimpleScreenPresenter(Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& diContainer,
                                     Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                                     Models::Controllers::SkerrinInventoryDataController& inventoryDataController);

    // The coin counter (one subscription however often the screen binds).
    Engine::Async::Task<> BindData() override;
    void Dispose() override;

protected:
    virtual void OnClickLevel() {}
    virtual void OnClickShop() {}
    virtual void OnClickPlay() {}

    void OnViewReady() override;

    Engine::DI::DiContainer& diContainer_;
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Models::Controllers::SkerrinInventoryDataController& skerrinInventoryDataController_;
    ClickBinding clicks_;

private:
    Engine::Async::Task<> OpenAndBind();
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

#pragma once
// The template's tap-to-play home: a tap anywhere starts play (the template's
// in-level screen), the shop button opens the collection screen, with the
// coin counter and the settings button. The screen opens itself once its view
// is ready; a game that wants its own in-level screen overrides the hook.
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Common/SkerrinClickBinding.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeScreenViews.hpp"
#include "template/Services/SkerrinSoundServices.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinHomeTapToPlayScreenPresenter : public SkerrinBaseScreenPresenter<SkerrinHomeTapToPlayScreenView> {
public:
    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Engine::DI::DiContainer&, Models::Controllers::SkerrinInventoryDataController&,
                                    Services::SkerrinSoundServices&>;
    SkerrinHomeTapToPlayScreenPresenter(Engine::DI::SignalBus& signalBus,
                                        Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                                        Engine::DI::DiContainer& diContainer,
                                        Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
                                        Services::SkerrinSoundServices& soundServices);

    Engine::Async::Task<> BindData() override;
    void Dispose() override;

protected:
    // Opens the collection screen.
    virtual void OnClickShopButton();
    // Opens the template's in-level screen.
    virtual void OnClickTapToPlayButton();

    void OnViewReady() override;

    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Engine::DI::DiContainer& diContainer_;
    Models::Controllers::SkerrinInventoryDataController& skerrinInventoryDataController_;
    Services::SkerrinSoundServices& soundServices_;
    ClickBinding clicks_;

private:
    Engine::Async::Task<> OpenAndBind();
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

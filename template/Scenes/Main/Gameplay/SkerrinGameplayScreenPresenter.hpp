#pragma once
// The template's in-level screen: the coin counter, "Level N" and the home,
// replay and skip buttons over the board. Replay and skip are hooks that do
// nothing here; the skip button is interactable only while a rewarded ad is
// ready for AdPlacement. A game derives from this presenter (and from its
// view) and overrides the hooks:
//
//     class GamePlayScreenPresenter : public SkerrinGameplayScreenPresenter {
//     protected:
//         void OnClickReplay() override { signalBus.Fire(ReplaySignal{}); }
//     };
#include <string>

#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Common/SkerrinClickBinding.hpp"
#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreen.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinGameplayScreenPresenter : public SkerrinBaseScreenPresenter<SkerrinGameplayScreen> {
public:
    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::UIModule::SceneDirector&,
                                    Tarnwell::Scripts::UIModule::ScreenManager&,
                                    ThirdPartyServices::SkerrinAdServiceWrapper&, Services::SkerrinSoundServices&,
                                    Models::Controllers::SkerrinInventoryDataController&,
                                    Models::Controllers::SkerrinLevelDataController&>;
    SkerrinGameplayScreenPresenter(Engine::DI::SignalBus& signalBus,
                                   Tarnwell::Scripts::UIModule::SceneDirector& sceneDirector,
                                   Tarnwell::Scripts::UIModule::ScreenManager& screenManager,
                                   ThirdPartyServices::SkerrinAdServiceWrapper& adService,
                                   Services::SkerrinSoundServices& soundServices,
                                   Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
                                   Models::Controllers::SkerrinLevelDataController& levelDataController);

    // On every opening: the skip button's readiness, the coin counter and the
    // level text of the current level (written once per opening).
    Engine::Async::Task<> BindData() override;
    // On every close and hide: the skip button's wait and the counter are released.
    void Dispose() override;

protected:
    virtual std::string NextSceneToLoad() const { return "1.MainScene"; }
    virtual std::string AdPlacement() const { return "skip_level"; }
    // Opens the tap-to-play home.
    virtual void OnOpenHome();
    virtual void OnClickReplay() {}
    virtual void OnClickSkip() {}
    // Loads NextSceneToLoad; nothing waits for it.
    virtual void OpenNextScene();

    void OnViewReady() override;

    Tarnwell::Scripts::UIModule::SceneDirector& sceneDirector_;
    Tarnwell::Scripts::UIModule::ScreenManager& screenManager_;
    ThirdPartyServices::SkerrinAdServiceWrapper& adService_;
    Services::SkerrinSoundServices& soundServices_;
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
    Models::Controllers::SkerrinLevelDataController& levelDataController_;
    ClickBinding clicks_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

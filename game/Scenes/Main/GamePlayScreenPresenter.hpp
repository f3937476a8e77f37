#pragma once
// The in-level screen over the board: "Level N", replay and the rewarded
// skip. It is attached to the view already in the main scene and opens
// itself once its view is ready; then the home music starts and it follows
// the level text.
//
//   replay  -> ResetLevelSignal (the game manager rebuilds the board)
//   skip    -> the rewarded ad at "SkipLevel"; on its completion SkipLevelSignal
//
// The template's data binding (skip readiness, coin counter, template level
// text) is replaced by nothing: the game's caption follows ChangeTextSignal.
// The caption is also written once when the subscription begins, so a level
// built before the screen had opened is shown too.
#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/DI/Deps.hpp"
#include "game/GameManager.hpp"
#include "engine/DI/SignalBus.hpp"
#include "game/Scenes/Main/GamePlayScreenView.hpp"
#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreenPresenter.hpp"

namespace Velmora::Tappel {

class GamePlayScreenPresenter : public Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinGameplayScreenPresenter {
    using Base = Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinGameplayScreenPresenter;

public:
    using SceneDirector = Tarnwell::Scripts::UIModule::SceneDirector;
    using ScreenManager = Tarnwell::Scripts::UIModule::ScreenManager;
    using ObjectPoolManager = Tarnwell::Scripts::Utilities::ObjectPoolManager;
    using IGameAssets = Tarnwell::Scripts::AssetLibrary::IGameAssets;
    using SkerrinAdServiceWrapper = Velmora::Skerrin::Skerrin::ThirdPartyServices::SkerrinAdServiceWrapper;
    using SkerrinSoundServices = Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices;
    using SkerrinLevelDataController = Velmora::Skerrin::Skerrin::Models::Controllers::SkerrinLevelDataController;
    using SkerrinInventoryDataController =
        Velmora::Skerrin::Skerrin::Models::Controllers::SkerrinInventoryDataController;

    static constexpr const char* ScreenKey = "GamePlayScreenView";
    static constexpr const char* SkipPlacement = "SkipLevel";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, SceneDirector&, ScreenManager&, SkerrinAdServiceWrapper&,
                                    SkerrinSoundServices&, SkerrinLevelDataController&,
                                    SkerrinInventoryDataController&, ObjectPoolManager&, IGameAssets&, GameManager&>;
    GamePlayScreenPresenter(Engine::DI::SignalBus& signalBus, SceneDirector& sceneDirector,
                            ScreenManager& screenManager, SkerrinAdServiceWrapper& adService,
                            SkerrinSoundServices& soundServices, SkerrinLevelDataController& levelDataController,
                            SkerrinInventoryDataController& inventoryDataController,
                            ObjectPoolManager& objectPoolManager, IGameAssets& gameAssets, GameManager& gameManager);
    ~GamePlayScreenPresenter() override;

    Engine::Async::Task<> BindData() override;
    // Shows "Level N" for the current level.
    void ChangeTextLevel();
    // The game's view (the base holds it as the template's in-level view).
    GamePlayScreenView* GameView() const { return dynamic_cast<GamePlayScreenView*>(View); }

protected:
    void OnViewReady() override;
    void OnClickReplay() override;
    void OnClickSkip() override;

private:
    static Engine::Async::Task<> OpenAndFollowLevel(GamePlayScreenPresenter* self, std::shared_ptr<bool> alive);

    ObjectPoolManager& objectPoolManager_;
    IGameAssets& gameAssets_;
    GameManager& gameManager_;
    bool followsLevel_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::Tappel

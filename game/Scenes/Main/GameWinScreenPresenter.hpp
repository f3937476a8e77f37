#pragma once
// The win screen, opened by the game manager after a level is won: the glow
// turns, the next button shakes after a second and the win effect plays
// again at every opening. Next asks for the next board (CreateLevelSignal),
// closes the win screen and brings the in-level screen back.
//
// Its buttons play no click sound and send no click event: the view-ready
// step binds only the next button.
#include <memory>

#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/Deps.hpp"
#include "game/GameManager.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Tween/TweenHandle.hpp"
#include "game/Scenes/Main/GameWinScreenModel.hpp"
#include "game/Scenes/Main/GameWinScreenView.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Tappel {

class GameWinScreenPresenter : public Velmora::Skerrin::Skerrin::Scenes::SkerrinBaseScreenPresenter<GameWinScreenView, GameWinScreenModel> {
    using Base = Velmora::Skerrin::Skerrin::Scenes::SkerrinBaseScreenPresenter<GameWinScreenView, GameWinScreenModel>;

public:
    using ScreenManager = Tarnwell::Scripts::UIModule::ScreenManager;
    using SkerrinAdServiceWrapper = Velmora::Skerrin::Skerrin::ThirdPartyServices::SkerrinAdServiceWrapper;
    using SkerrinLevelDataController = Velmora::Skerrin::Skerrin::Models::Controllers::SkerrinLevelDataController;

    static constexpr const char* ScreenKey = "GameWinScreenView";
    // The glow's full turn and the next button's shake.
    static constexpr float GlowTurnSeconds = 4.0f;
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr float ShakeStrength = 10.0f;
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90.0f;
    static constexpr float ShakeDelaySeconds = 1.0f;

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::Utilities::ILogService&, GameManager&,
                                    ScreenManager&, SkerrinAdServiceWrapper&, SkerrinLevelDataController&>;
    GameWinScreenPresenter(Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService,
                           GameManager& gameManager, ScreenManager& screenManager,
                           SkerrinAdServiceWrapper& adService, SkerrinLevelDataController& levelDataController);

    Engine::Async::Task<> BindData(std::shared_ptr<GameWinScreenModel> screenModel) override;
    void Dispose() override;

    void PlayAnimation();
    void StopAnimation();
    void PlayVFX();

    // For tests and tools: the running animations.
    const Engine::Tween::TweenHandle& GlowRotate() const { return glowRotate_; }
    const Engine::Tween::TweenHandle& ButtonNextShake() const { return buttonNextShake_; }
    Engine::Vector3 PosBtnNext() const { return posBtnNext_; }

protected:
    void OnViewReady() override;
    virtual Engine::Async::Task<> OnClickNext();

private:
    GameManager& gameManager_;
    ScreenManager& screenManager_;
    SkerrinAdServiceWrapper& adService_;
    SkerrinLevelDataController& levelDataController_;

    Engine::Vector3 posBtnNext_;
    Engine::Tween::TweenHandle glowRotate_;
    Engine::Tween::TweenHandle buttonNextShake_;
};

}  // namespace Velmora::Tappel

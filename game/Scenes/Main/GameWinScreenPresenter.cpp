/*
 * Binding data starts the glow, the button shake and the effect; disposing kills the two tweens.
 * Each piece of the view is optional, and a missing one just skips its part. The next button's
 * resting position is read when the view becomes ready and is what the shake returns to. A click
 * sends the level request first, then closes this screen, then opens the in-level one, each step
 * waiting for the one before it to close or open.
 */
#include "game/Scenes/Main/GameWinScreenPresenter.hpp"

#include "engine/Tween/Ease.hpp"
#include "engine/Tween/PunchShake.hpp"
#include "engine/Tween/TransformTweens.hpp"
#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"
#include "game/Signals/CreateLevelSignal.hpp"

namespace Velmora::Tappel {

GameWinScreenPresenter::GameWinScreenPresenter(Engine::DI::SignalBus& signalBus,
                                               Tarnwell::Scripts::Utilities::ILogService& logService,
                                               GameManager& gameManager, ScreenManager& screenManager,
                                               SkerrinAdServiceWrapper& adService,
                                               SkerrinLevelDataController& levelDataController)
    : Base(signalBus, logService),
      gameManager_(gameManager),
      screenManager_(screenManager),
      adService_(adService),
      levelDataController_(levelDataController) {}

void GameWinScreenPresenter::OnViewReady() {
    // The screen framework's own step only (the view's destroy event): no
    // click sound or click event on this screen.
    Tarnwell::Scripts::UIModule::BaseScreenPresenter<GameWinScreenView>::OnViewReady();
    if (Engine::UI::Button* next = View->btnNext.Get()) {
        next->OnClick().AddListener([this] { OnClickNext().Forget(); });
        // Read here rather than when a shake starts, so an offset in the middle of a shake is not
        // taken for the resting place. If the button is moved later, this value has to be read
        // again.
        posBtnNext_ = next->GetTransform()->Position();
    }
}

Engine::Async::Task<> GameWinScreenPresenter::BindData(std::shared_ptr<GameWinScreenModel>) {
    PlayAnimation();
    PlayVFX();
    return Engine::Async::CompletedTask();
}

void GameWinScreenPresenter::Dispose() {
    Base::Dispose();
    StopAnimation();
}

void GameWinScreenPresenter::PlayAnimation() {
    namespace Tween = Engine::Tween;
    if (Engine::GameObject* glowObject = View->glow.Get()) {
        // From an unrotated start, 360 degrees ends in the pose it began with, so restarting the
        // loop shows no jump; the linear ease keeps the speed even across it.
        glowRotate_ = Tween::DOLocalRotate(glowObject->GetTransform(), {0.0f, 0.0f, 360.0f}, GlowTurnSeconds,
                                          Tween::RotateMode::FastBeyond360)
                         .SetEase(Tween::Ease::Linear)
                         .SetLoops(-1, Tween::LoopType::Restart);
    }
    if (Engine::UI::Button* next = View->btnNext.Get()) {
        // The completion callback holds a Ref and a copy of the position, not this, so it needs
        // nothing from the presenter. The Ref is tested because the button may be gone by the time
        // the shake ends, about 1.5 seconds after it was set up (1.0 delay + 0.5 shake).
        Engine::Ref<Engine::Transform> button(next->GetTransform());
        const Engine::Vector3 home = posBtnNext_;
        buttonNextShake_ = Tween::DOShakePosition(next->GetTransform(), ShakeSeconds, ShakeStrength, ShakeVibrato,
                                                 ShakeRandomness, false, true, Tween::ShakeRandomness::Full)
                              .SetDelay(ShakeDelaySeconds)
                              .OnComplete([button, home] {
                                  if (button) button->SetPosition(home);
                              });
    }
}

void GameWinScreenPresenter::StopAnimation() {
    // A handle is empty when its piece of the view was missing and no tween was started.
    if (glowRotate_) glowRotate_.Kill(false);
    if (buttonNextShake_) buttonNextShake_.Kill(false);
}

void GameWinScreenPresenter::PlayVFX() {
    if (Engine::GameObject* effect = View->vfxWin.Get()) {
        // Switching on an object that is already active changes nothing, so it is switched off
        // first to make the effect start again.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

Engine::Async::Task<> GameWinScreenPresenter::OnClickNext() {
    SignalBus.Fire(Signals::CreateLevelSignal{});
    // The win screen leaves the stack before the in-level screen is back, so
    // the back key there can never bring back a win screen whose next would
    // build over the board in play. Closing it reopens the screen below.
    co_await CloseViewAsync();
    co_await screenManager_.OpenScreen<GamePlayScreenPresenter>();
}

}  // namespace Velmora::Tappel

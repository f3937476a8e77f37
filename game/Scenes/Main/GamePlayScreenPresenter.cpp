/*
 * Once its view is ready, the presenter starts a detached coroutine that opens the view, starts
 * the music and subscribes to the level text signal. followsLevel_ records that subscription, so
 * it is made once and removed only if it was made. Clicks leave as signals, and the level number
 * is read from the level data each time the caption is written.
 */
#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"

#include <fmt/format.h>

#include "game/Define/StringDefine.hpp"
#include "game/Signals/ChangeTextSignal.hpp"
#include "game/Signals/ResetLevelSignal.hpp"
#include "game/Signals/SkipLevelSignal.hpp"

namespace Velmora::Tappel {

GamePlayScreenPresenter::GamePlayScreenPresenter(
    Engine::DI::SignalBus& signalBus, SceneDirector& sceneDirector, ScreenManager& screenManager,
    SkerrinAdServiceWrapper& adService, SkerrinSoundServices& soundServices,
    SkerrinLevelDataController& levelDataController, SkerrinInventoryDataController& inventoryDataController,
    ObjectPoolManager& objectPoolManager, IGameAssets& gameAssets, GameManager& gameManager)
    : Base(signalBus, sceneDirector, screenManager, adService, soundServices, inventoryDataController,
           levelDataController),
      objectPoolManager_(objectPoolManager),
      gameAssets_(gameAssets),
      gameManager_(gameManager) {}

// The coroutine shares this flag and may outlive the presenter; clearing it tells the coroutine to
// stop after its wait.
GamePlayScreenPresenter::~GamePlayScreenPresenter() {
    *alive_ = false;
    if (followsLevel_) SignalBus.TryUnsubscribe<Signals::ChangeTextSignal>(this, &GamePlayScreenPresenter::ChangeTextLevel);
}

void GamePlayScreenPresenter::OnViewReady() {
    Base::OnViewReady();
    OpenAndFollowLevel(this, alive_).Forget();
}

// Static, with the flag passed by value: the coroutine's own copy keeps the flag readable even
// after self is destroyed.
Engine::Async::Task<> GamePlayScreenPresenter::OpenAndFollowLevel(GamePlayScreenPresenter* self,
                                                                  std::shared_ptr<bool> alive) {
    co_await self->OpenViewAsync();
    // Nothing of self may be touched after the wait until this check has passed.
    if (!*alive) co_return;
    self->soundServices_.PlayMusic(StringDefine::SoundBackgroundHome);
    if (self->followsLevel_) co_return;
    self->followsLevel_ = true;
    self->SignalBus.Subscribe<Signals::ChangeTextSignal>(self, &GamePlayScreenPresenter::ChangeTextLevel);
    // The first level may have been built before this screen had opened.
    self->ChangeTextLevel();
}

Engine::Async::Task<> GamePlayScreenPresenter::BindData() { return Engine::Async::CompletedTask(); }

void GamePlayScreenPresenter::OnClickReplay() { SignalBus.Fire(Signals::ResetLevelSignal{}); }

void GamePlayScreenPresenter::OnClickSkip() {
    // The ad callback captures the bus rather than this, so it does not depend on the presenter
    // still existing when the ad completes. The bus itself must outlive the ad.
    Engine::DI::SignalBus* bus = &SignalBus;
    adService_.ShowRewardedAd(SkipPlacement, [bus] { bus->Fire(Signals::SkipLevelSignal{}); }, nullptr);
}

// Needs the attached view to be a GamePlayScreenView with textLv set.
void GamePlayScreenPresenter::ChangeTextLevel() {
    GameView()->textLv->SetText(fmt::format(StringDefine::TextLevel, levelDataController_.CurrentLevel()));
}

}  // namespace Velmora::Tappel

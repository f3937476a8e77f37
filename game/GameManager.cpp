/*
 * Takes the board from the pool, then runs its builds, wins, skips and replays as coroutines, one
 * after another. Signal handlers hand a flow to Queue, and RunInTurn counts it in pendingFlows_,
 * waits for turn_ and runs it. Skip and replay are tested twice, by CanLeaveBoard at the request
 * and by the flow itself at its start. Coroutines can outlive the manager, so they hold their own
 * pointer to the ended_ flag and test it after a wait before they touch a member.
 */
#include "game/GameManager.hpp"

#include <string>
#include <utility>

#include "game/Controller/Level.hpp"
#include "game/Data/LevelDataState.hpp"
#include "game/Define/StringDefine.hpp"
#include "game/Scenes/Main/GameWinScreenModel.hpp"
#include "game/Scenes/Main/GameWinScreenPresenter.hpp"
#include "game/Signals/ChangeTextSignal.hpp"
#include "game/Signals/CreateLevelSignal.hpp"
#include "game/Signals/GameWinSignal.hpp"
#include "game/Signals/ResetLevelSignal.hpp"
#include "game/Signals/SkipLevelSignal.hpp"

namespace Velmora::Tappel {

GameManager::GameManager(SkerrinSoundServices& soundServices, IScreenManager& screenManager,
                         SkerrinLevelBlueprint& levelBlueprint, ObjectPoolManager& objectPoolManager,
                         IGameAssets& gameAssets, Engine::DI::SignalBus& signalBus,
                         SkerrinLevelDataController& levelDataController)
    : soundServices_(soundServices),
      screenManager_(screenManager),
      levelBlueprint_(levelBlueprint),
      objectPoolManager_(objectPoolManager),
      gameAssets_(gameAssets),
      signalBus_(signalBus),
      levelDataController_(levelDataController) {}

// The flag is raised before the members go, so a coroutine that resumes later reads true through
// its own copy and stops.
GameManager::~GameManager() {
    *ended_ = true;
    Dispose();
}

Controller::Level* GameManager::Board() const { return level_.Get(); }

void GameManager::Initialize() { StartUp().Forget(); }

void GameManager::Dispose() {
    // Makes a second call harmless: the destructor calls Dispose again after an explicit one.
    if (!subscribed_) return;
    subscribed_ = false;
    signalBus_.TryUnsubscribe<Signals::CreateLevelSignal>(this, &GameManager::CreateLevel);
    signalBus_.TryUnsubscribe<Signals::GameWinSignal>(this, &GameManager::GameWin);
    signalBus_.TryUnsubscribe<Signals::SkipLevelSignal>(this, &GameManager::SkipLevel);
    signalBus_.TryUnsubscribe<Signals::ResetLevelSignal>(this, &GameManager::ResetLevel);
}

Engine::Async::Task<> GameManager::StartUp() {
    const std::shared_ptr<bool> ended = ended_;
    Controller::Level* board = co_await objectPoolManager_.Spawn<Controller::Level>(StringDefine::ObjectLevel);
    // The manager may have been destroyed during the spawn; level_ must not be written then.
    if (*ended) co_return;
    level_ = board;
    board->SoundServices = &soundServices_;
    board->SignalBus = &signalBus_;
    // Queued before the subscriptions, so the first build is ahead of any flow a signal asks for.
    // The board already has its services by now.
    Queue(&GameManager::BuildCurrentLevel);
    signalBus_.Subscribe<Signals::CreateLevelSignal>(this, &GameManager::CreateLevel);
    signalBus_.Subscribe<Signals::GameWinSignal>(this, &GameManager::GameWin);
    signalBus_.Subscribe<Signals::SkipLevelSignal>(this, &GameManager::SkipLevel);
    signalBus_.Subscribe<Signals::ResetLevelSignal>(this, &GameManager::ResetLevel);
    subscribed_ = true;
}

// ---- requests ---------------------------------------------------------------

void GameManager::CreateLevel() { Queue(&GameManager::CreateLevelFlow); }

void GameManager::GameWin() { Queue(&GameManager::GameWinFlow); }

void GameManager::SkipLevel() {
    if (CanLeaveBoard(true)) Queue(&GameManager::SkipLevelFlow);
}

void GameManager::ResetLevel() {
    if (CanLeaveBoard(false)) Queue(&GameManager::ResetLevelFlow);
}

bool GameManager::CanLeaveBoard(bool afterFailedBuild) const {
    // The count includes the running flow, so a second tap on skip during a skip is dropped and
    // not queued.
    if (pendingFlows_ > 0 || !level_) return false;
    return level_->IsPlaying() || (afterFailedBuild && lastBuildFailed_);
}

void GameManager::Queue(Flow flow) { RunInTurn(this, ended_, turn_, flow).Forget(); }

// Static, with its own shares of the flag and the semaphore, because the manager may be gone when
// the wait ends. Until the flag has been tested, self must not be used.
Engine::Async::Task<> GameManager::RunInTurn(GameManager* self, std::shared_ptr<bool> ended,
                                             std::shared_ptr<Engine::Async::AsyncSemaphore> turn, Flow flow) {
    // Counted from the request on, so later requests see it waiting.
    struct Pending {
        // The destructor lowers the count on every way out, a throwing flow included. It leaves
        // the count alone once the manager has ended, as Self would dangle.
        GameManager* Self;
        const std::shared_ptr<bool>& Ended;
        ~Pending() {
            if (!*Ended) --Self->pendingFlows_;
        }
    };
    ++self->pendingFlows_;
    Pending pending{self, ended};
    co_await turn->WaitAsync();
    Engine::Async::AsyncLock::Scope held(turn.get());
    if (*ended) co_return;
    co_await (self->*flow)();
}

// ---- flows --------------------------------------------------------------------

void GameManager::WrapPastLastRow() {
    // With 30 rows, level 30 stays and level 31 becomes level 1.
    if (static_cast<int>(levelBlueprint_.Count()) < levelDataController_.CurrentLevel())
        levelDataController_.SelectLevel(1);
}

Engine::Async::Task<> GameManager::BuildCurrentLevel() {
    const std::shared_ptr<bool> ended = ended_;
    // Set up front, so a throw or an early return at any later step leaves it true and SkipLevel
    // is still accepted.
    lastBuildFailed_ = true;  // until the board stands
    WrapPastLastRow();
    // The result is dereferenced unchecked, so the table needs a row for each level number up to
    // Count().
    const std::string prefabName = levelBlueprint_.GetDataById(levelDataController_.CurrentLevel())->PrefabName;
    std::shared_ptr<Data::LevelDataState> asset =
        co_await gameAssets_.LoadAssetAsync<Data::LevelDataState>(prefabName, false, "");
    if (*ended || !level_) co_return;
    if (asset == nullptr)
        throw Engine::InvalidOperationException("The level asset '" + prefabName + "' could not be loaded.");
    signalBus_.Fire(Signals::ChangeTextSignal{});
    Controller::Level* board = level_.Get();
    co_await board->Init(&objectPoolManager_, this, std::move(asset));
    // Tested after each wait, because the manager or the board can go away while the coroutine is
    // suspended.
    if (*ended || !level_) co_return;
    co_await board->CreateMap();
    if (*ended) co_return;
    lastBuildFailed_ = false;
}

Engine::Async::Task<> GameManager::CreateLevelFlow() {
    // A board already in play is not built over.
    if (level_ && level_->IsPlaying()) co_return;
    co_await BuildCurrentLevel();
}

// Keeps its turn until the level is passed. A CreateLevelSignal fired from the win screen
// therefore waits, and its build reads the new level number.
Engine::Async::Task<> GameManager::GameWinFlow() {
    const std::shared_ptr<bool> ended = ended_;
    soundServices_.PlaySound(StringDefine::SoundGameWin);
    co_await screenManager_.OpenScreen<GameWinScreenPresenter, GameWinScreenModel>(
        std::make_shared<GameWinScreenModel>());
    if (*ended) co_return;
    levelDataController_.PassCurrentLevel(0);
}

Engine::Async::Task<> GameManager::SkipLevelFlow() {
    const std::shared_ptr<bool> ended = ended_;
    // Tests the state again now that the turn has come, since CanLeaveBoard's answer dates from
    // the request.
    if (!level_ || !(level_->IsPlaying() || lastBuildFailed_)) co_return;
    // Progress moves before the board is cleared, so the build at the end picks up the next level.
    levelDataController_.SkipCurrentLevel(0);
    // Brings the number back into the table before the waits below, so it is in range even if the
    // flow stops there.
    WrapPastLastRow();
    Controller::Level* board = level_.Get();
    co_await board->RemoveHint();
    if (*ended || !level_) co_return;
    co_await board->RemoveBox();
    if (*ended) co_return;
    co_await BuildCurrentLevel();
}

// Calls CreateMap without Init or an asset load, so the board is rebuilt from what its last Init
// gave it, and the level number is not touched.
Engine::Async::Task<> GameManager::ResetLevelFlow() {
    const std::shared_ptr<bool> ended = ended_;
    if (!level_ || !level_->IsPlaying()) co_return;
    Controller::Level* board = level_.Get();
    co_await board->RemoveHint();
    if (*ended || !level_) co_return;
    co_await board->RemoveBox();
    if (*ended || !level_) co_return;
    co_await board->CreateMap();
}

}  // namespace Velmora::Tappel

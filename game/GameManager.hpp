#pragma once
// The game flow of the main scene. At start-up it takes the board ("Level")
// from the pool, builds the player's current level and then answers the game
// signals:
//
//   CreateLevelSignal  (win screen's next)   build the current level
//   GameWinSignal      (the board's win test) "Win", the win screen, then the
//                                             level controller passes the level
//   SkipLevelSignal    (rewarded skip)        the level controller skips the
//                                             level, the next one is built
//   ResetLevelSignal   (replay)               the same board again, nothing saved
//
// Progress is the level controller's; the level table names each level's
// asset. Play wraps to level 1 once the current level passes the table's
// last row.
//
// One flow at a time: every handler waits for the flow before it to end, so
// the board's clears and builds never interleave and progress moves once per
// request. A request that no longer fits when its turn comes is dropped:
//   - replay and skip only while a built board is being played and no other
//     flow is waiting (a skip is also taken after a build that failed, so a
//     broken level can be left);
//   - building the next level only while no board is being played (a stale
//     next button, e.g. on a win screen shown again by the back key, does not
//     build over the board on screen).
#include <cstdint>
#include <memory>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/Async/AsyncSemaphore.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/Ref.hpp"
#include "game/Controller/Level.hpp"
#include "template/Blueprints/SkerrinLevelBlueprint.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Services/SkerrinSoundServices.hpp"

namespace Velmora::Tappel {

class GameManager : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using SkerrinSoundServices = Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices;
    using SkerrinLevelBlueprint = Velmora::Skerrin::Skerrin::Blueprints::SkerrinLevelBlueprint;
    using SkerrinLevelDataController = Velmora::Skerrin::Skerrin::Models::Controllers::SkerrinLevelDataController;
    using IScreenManager = Tarnwell::Scripts::UIModule::IScreenManager;
    using ObjectPoolManager = Tarnwell::Scripts::Utilities::ObjectPoolManager;
    using IGameAssets = Tarnwell::Scripts::AssetLibrary::IGameAssets;

    using Inject = Engine::DI::Deps<SkerrinSoundServices&, IScreenManager&, SkerrinLevelBlueprint&,
                                    ObjectPoolManager&, IGameAssets&, Engine::DI::SignalBus&,
                                    SkerrinLevelDataController&>;
    GameManager(SkerrinSoundServices& soundServices, IScreenManager& screenManager,
                SkerrinLevelBlueprint& levelBlueprint, ObjectPoolManager& objectPoolManager,
                IGameAssets& gameAssets, Engine::DI::SignalBus& signalBus,
                SkerrinLevelDataController& levelDataController);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    ~GameManager() override;

    // Starts the start-up sequence (board, first build, subscriptions) and
    // returns at its first wait.
    void Initialize() override;
    // Unsubscribes the handlers; flows still running stop at their next step.
    void Dispose() override;

    // The signal handlers; each queues its flow and returns.
    void CreateLevel();
    void GameWin();
    void SkipLevel();
    void ResetLevel();

    // The board, once taken from the pool; null before.
    Controller::Level* Board() const;
    // Flows running or waiting for their turn.
    int PendingFlows() const { return pendingFlows_; }
    // The last build ended in an error (no board stands).
    bool LastBuildFailed() const { return lastBuildFailed_; }

private:
    Engine::Async::Task<> StartUp();
    Engine::Async::Task<> BuildCurrentLevel();
    Engine::Async::Task<> CreateLevelFlow();
    Engine::Async::Task<> GameWinFlow();
    Engine::Async::Task<> SkipLevelFlow();
    Engine::Async::Task<> ResetLevelFlow();
    using Flow = Engine::Async::Task<> (GameManager::*)();
    // Runs the flow once the flows before it have ended.
    void Queue(Flow flow);
    static Engine::Async::Task<> RunInTurn(GameManager* self, std::shared_ptr<bool> ended,
                                           std::shared_ptr<Engine::Async::AsyncSemaphore> turn, Flow flow);
    // Replay and skip are taken only from a board being played, with no other flow waiting.
    bool CanLeaveBoard(bool afterFailedBuild) const;
    void WrapPastLastRow();

    SkerrinSoundServices& soundServices_;
    IScreenManager& screenManager_;
    SkerrinLevelBlueprint& levelBlueprint_;
    ObjectPoolManager& objectPoolManager_;
    IGameAssets& gameAssets_;
    Engine::DI::SignalBus& signalBus_;
    SkerrinLevelDataController& levelDataController_;

    Engine::Ref<Controller::Level> level_;
    std::shared_ptr<Engine::Async::AsyncSemaphore> turn_ = std::make_shared<Engine::Async::AsyncSemaphore>();
    int pendingFlows_ = 0;
    bool lastBuildFailed_ = false;
    bool subscribed_ = false;
    // Shared with running flows: true once this manager has ended.
    std::shared_ptr<bool> ended_ = std::make_shared<bool>(false);
};

}  // namespace Velmora::Tappel

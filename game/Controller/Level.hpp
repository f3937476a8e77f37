#pragma once
// The board of the main scene. For each level asset it builds, from pooled
// objects, a small preview of the target pattern, the white play grid, a
// yellow gun under every column and a red gun right of every row; it recolours
// cells for the shots, runs the win test after every shot, and returns every
// object to the pool between levels and before a replay.
//
//     co_await level->Init(pools, gameManager, asset);   // once per level asset
//     co_await level->CreateMap();                       // build (and start the hints on level 1)
//     co_await level->RemoveHint();                      // replay or skip: end the hints,
//     co_await level->RemoveBox();                       // clear,
//     co_await level->CreateMap();                       // and build again
//
// Placement (local to the containers, before the grid container moves to its
// anchor): cell [i, j] of the grid at (i - ex, ey - j), the yellow gun of
// column i one unit under the column's bottom cell, the red gun of row j one
// unit right of the row's last cell, turned a quarter turn to face the row;
// ex = (column - 1) / 2, ey = row / 2 for an odd row count and 1 for an even
// one. Preview cell [i, j] at (i - ex, ey - j) under the preview container,
// which is then scaled to 0.8 and put at the preview anchor; there
// ey = (row - 1) / 2 for an odd row count and 0.5 for an even one, and on
// level 1 ex = 0 (the preview starts at its anchor and grows to the right).
// The offsets are real numbers: an even column count is centred like an odd one.
//
// Builds and clears of one board never interleave: each waits for the one
// before it to finish. A board is won at most once: the win test clears it and
// fires GameWinSignal only on the first full match of a build, and a shot from
// an earlier build can neither paint nor test the current one (BuildGeneration).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Async/AsyncSemaphore.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/GameObject.hpp"
#include "game/Controller/Gun.hpp"
#include "game/Controller/HintController.hpp"
#include "game/Controller/TargetObject.hpp"
#include "game/Data/LevelDataState.hpp"
#include "game/Define/Row.hpp"

namespace Engine::DI {
class SignalBus;
}

namespace Velmora::Tappel {
class GameManager;
}

namespace Velmora::Tappel::Controller {

class Level : public Engine::Component {
public:
    using ObjectPoolManager = Tarnwell::Scripts::Utilities::ObjectPoolManager;
    using SkerrinSoundServices = Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices;
    using GunArray = HintController::GunArray;

    // Set on the board template.
    // Parent of the preview cells.
    Engine::Ref<Engine::GameObject> result;
    // Parent of the grid cells.
    Engine::Ref<Engine::GameObject> boxs;
    // Parent of all guns; it stays where the template puts it, lined up with the grid's anchor.
    Engine::Ref<Engine::GameObject> guns;
    // Anchor of the preview: scaled to the pattern's size, shown while a board exists.
    Engine::Ref<Engine::Transform> transformResult;
    // Anchor of the grid.
    Engine::Ref<Engine::Transform> transformBox;

    // Set by the game manager right after spawning the board: handed to every
    // gun, and the bus the win signal is fired on.
    SkerrinSoundServices* SoundServices = nullptr;
    Engine::DI::SignalBus* SignalBus = nullptr;

    Level();
    // Copies what the template sets; the copy has its own hint controller and no board.
    Level(const Level& other);
    ~Level() override;

    // Takes a level asset: keeps it, makes new arrays for its size and hands
    // them to the hint controller. Builds nothing. An asset breaking the
    // level rules (a ragged pattern, an unknown colour, a hint outside the
    // grid) throws Engine::ArgumentException, so the board never reads
    // outside its arrays.
    Engine::Async::Task<> Init(ObjectPoolManager* objectPool, GameManager* gameManager,
                               std::shared_ptr<const Data::LevelDataState> levelDataState);
    // Builds the preview, then the grid and the guns; on level 1 then starts
    // the hints. Needs Init first (InvalidOperationException otherwise). A
    // board still standing is cleared first.
    Engine::Async::Task<> CreateMap();
    // Returns every gun and cell to the pool (red guns, yellow guns, grid
    // cells, preview cells) and hides the preview anchor. Nothing happens
    // when no board stands. Bullets in flight and the hint marker are not
    // touched.
    Engine::Async::Task<> RemoveBox();
    // Removes the hint marker and frees every gun.
    Engine::Async::Task<> RemoveHint();
    void UsingHint();

    // Paints grid cell [i, j]; out of range throws Engine::IndexOutOfRangeException.
    void ChangeTypeObject(int i, int j, EBoxType eBoxType);
    // The win test: true when every grid cell shows its target colour; the
    // board is then cleared and GameWinSignal fired on SignalBus. False, and
    // nothing done, while no board stands or once it has been won.
    Engine::Async::Task<bool> CheckWin();

    // Changes with every build and every clear; a shot remembers it to know
    // whether its board still stands.
    std::uint64_t BuildGeneration() const { return buildGeneration_; }
    // A built board that has not been won.
    bool IsPlaying() const { return built_ && !won_; }

    int LevelNumber() const { return level_; }
    int ColumnCount() const { return column_; }
    int RowCount() const { return row_; }
    const std::vector<Tappel::Row>& Rows() const { return rows_; }
    const std::shared_ptr<const Data::LevelDataState>& LevelDataState() const { return levelLevelDataState_; }
    GameManager* GetGameManager() const { return gameManager_; }
    // [column, row]; empty before Init.
    const std::shared_ptr<TargetGrid>& ResultObjectArray() const { return resultObjectArray_; }
    const std::shared_ptr<TargetGrid>& TargetObjectArray() const { return targetObjectArray_; }
    // The red guns by row and the yellow guns by column.
    const std::shared_ptr<GunArray>& GunVerticalArray() const { return gunVerticalArray_; }
    const std::shared_ptr<GunArray>& GunHorizontalArray() const { return gunHorizontalArray_; }
    HintController& Hints() { return *hintController_; }
    const HintController& Hints() const { return *hintController_; }

    // Scale of the finished preview.
    static constexpr Engine::Vector3 ScaleResult{0.8f, 0.8f, 0.8f};

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

private:
    void ChangeData(std::shared_ptr<const Data::LevelDataState> levelDataState);
    Engine::Async::Task<> CreateResult();
    Engine::Async::Task<> CreateBlocksAndGuns();
    void Clear();
    void RecycleIfSpawned(const Engine::Ref<Engine::GameObject>& object);
    void SetBoardShown(bool shown);
    template <class T>
    Engine::Async::Task<T*> SpawnPart(const char* key, Engine::Transform* parent);
    Engine::Transform* Require(const Engine::Ref<Engine::GameObject>& container, const char* field) const;
    ObjectPoolManager& Pools() const;

    int level_ = 0;
    int column_ = 0;
    int row_ = 0;
    std::vector<Tappel::Row> rows_;
    std::shared_ptr<const Data::LevelDataState> levelLevelDataState_;
    ObjectPoolManager* objectPoolManager_ = nullptr;
    GameManager* gameManager_ = nullptr;
    std::shared_ptr<TargetGrid> resultObjectArray_;
    std::shared_ptr<TargetGrid> targetObjectArray_;
    std::shared_ptr<GunArray> gunVerticalArray_;
    std::shared_ptr<GunArray> gunHorizontalArray_;
    Engine::Vector3 scaleResult_ = ScaleResult;
    std::unique_ptr<HintController> hintController_;

    // One build or clear at a time, in request order.
    std::shared_ptr<Engine::Async::AsyncSemaphore> buildTurn_;
    std::uint64_t buildGeneration_ = 0;
    // The objects of the last build (complete or not) are still out of the pool.
    bool holdsObjects_ = false;
    bool built_ = false;
    bool won_ = false;
};

}  // namespace Velmora::Tappel::Controller

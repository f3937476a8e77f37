/*
 * Builds a board from pooled parts, compares it with the target pattern and hands the parts back.
 * Init checks an asset and sizes the arrays, CreateMap fills them through CreateResult and
 * CreateBlocksAndGuns, and Clear empties the board for both CreateMap and RemoveBox. Those two
 * take turns on buildTurn_, because each spawn can suspend and let other work run in between. The
 * flags built_, won_ and holdsObjects_ tell CheckWin and Clear what state the board is in, and
 * buildGeneration_ marks each change of board.
 */
#include "game/Controller/Level.hpp"

#include <string>
#include <utility>

#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Math/Quaternion.hpp"
#include "game/Data/LevelValidator.hpp"
#include "game/Define/StringDefine.hpp"
#include "game/Signals/GameWinSignal.hpp"

namespace Velmora::Tappel::Controller {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
using Engine::Async::Task;

namespace {

// Holds the board's one build-or-clear turn until the operation ends.
class BuildTurn {
public:
    // Does not wait itself: the caller must already hold the turn it passes in.
    explicit BuildTurn(std::shared_ptr<Engine::Async::AsyncSemaphore> turn) : turn_(std::move(turn)) {}
    // A copy would release the same turn twice.
    BuildTurn(const BuildTurn&) = delete;
    BuildTurn& operator=(const BuildTurn&) = delete;
    // Runs on every way out, a thrown exception included, so a failed build does not block the
    // operations waiting behind it.
    ~BuildTurn() {
        if (turn_) turn_->Release();
    }

private:
    std::shared_ptr<Engine::Async::AsyncSemaphore> turn_;
};

bool IsOdd(int count) {
    return count % 2 != 0;
}

}  // namespace

Level::Level()
    : hintController_(std::make_unique<HintController>()),
      buildTurn_(std::make_shared<Engine::Async::AsyncSemaphore>(1, 1)) {}

// The semaphore is new as well, since a shared one would make two separate boards wait for each
// other. Members not listed here start from their defaults, so the copy needs its own Init.
Level::Level(const Level& other)
    : Component(other),
      result(other.result),
      boxs(other.boxs),
      guns(other.guns),
      transformResult(other.transformResult),
      transformBox(other.transformBox),
      SoundServices(other.SoundServices),
      SignalBus(other.SignalBus),
      scaleResult_(other.scaleResult_),
      hintController_(std::make_unique<HintController>()),
      buildTurn_(std::make_shared<Engine::Async::AsyncSemaphore>(1, 1)) {}

Level::~Level() = default;

Task<> Level::Init(ObjectPoolManager* objectPool, GameManager* gameManager,
                   std::shared_ptr<const Data::LevelDataState> levelDataState) {
    if (objectPool == nullptr) throw Engine::ArgumentNullException("objectPool");
    if (!levelDataState) throw Engine::ArgumentNullException("levelDataState");
    objectPoolManager_ = objectPool;
    gameManager_ = gameManager;
    // Has to run before the hint controller's Init: it creates the gun arrays and stores the asset
    // that owns the hint list passed by address below.
    ChangeData(std::move(levelDataState));
    co_await hintController_->Init(gunVerticalArray_, gunHorizontalArray_, &levelLevelDataState_->ListHint,
                                   objectPool);
}

void Level::ChangeData(std::shared_ptr<const Data::LevelDataState> levelDataState) {
    // Checked before any level data changes, so a rejected asset leaves the previous level's data
    // and arrays in place.
    const std::vector<std::string> errors = Data::LevelValidator::CheckInvariants(*levelDataState);
    if (!errors.empty()) {
        std::string message =
            "The level asset (Level " + std::to_string(levelDataState->Level) + ") cannot be built: ";
        for (std::size_t k = 0; k < errors.size(); ++k) message += (k == 0 ? "" : "; ") + errors[k];
        throw Engine::ArgumentException(message);
    }
    levelLevelDataState_ = std::move(levelDataState);
    level_ = levelLevelDataState_->Level;
    row_ = levelLevelDataState_->Row();
    column_ = levelLevelDataState_->Column();
    rows_.assign(levelLevelDataState_->ArrayBox.begin(), levelLevelDataState_->ArrayBox.begin() + row_);
    // Clear finds the pooled objects only through these arrays, so a standing board has to be
    // removed before they are replaced. Grids are addressed as (column, row), while rows_ is read
    // row first. A level of 4 columns and 3 rows gets 4 yellow gun slots and 3 red ones.
    resultObjectArray_ = std::make_shared<TargetGrid>(column_, row_);
    targetObjectArray_ = std::make_shared<TargetGrid>(column_, row_);
    gunHorizontalArray_ = std::make_shared<GunArray>(static_cast<std::size_t>(column_));
    gunVerticalArray_ = std::make_shared<GunArray>(static_cast<std::size_t>(row_));
}

Task<> Level::CreateMap() {
    const auto turn = buildTurn_;
    co_await turn->WaitAsync();
    // Created only after the wait has succeeded; any earlier, and a failed wait would give back a
    // turn that was never taken.
    BuildTurn held(turn);
    if (!levelLevelDataState_)
        throw Engine::InvalidOperationException("The board '" + Name() +
                                                "' has no level to build: call Init first.");
    // A board still standing would be lost to the pool for good.
    if (holdsObjects_) Clear();
    ++buildGeneration_;
    built_ = false;
    won_ = false;
    // Set before the first spawn, so that a build which throws half-way is still cleared by the
    // next CreateMap or RemoveBox.
    holdsObjects_ = true;
    co_await CreateResult();
    co_await CreateBlocksAndGuns();
    // Until this point IsPlaying is false, so CheckWin cannot match a half-built grid.
    built_ = true;
    // Comes after the guns exist, because ShowHint treats an empty gun slot as a hint without a
    // gun and ends the sequence.
    if (level_ == 1) hintController_->UsingHint();
}

Task<> Level::CreateResult() {
    if (transformResult) {
        transformResult->GetGameObject()->SetActive(true);
        transformResult->SetLocalScale({static_cast<float>(column_), static_cast<float>(row_), 1.0f});
    }
    Engine::Transform* parent = Require(result, "result");
    // A rebuild finds the container at the reduced scale the last build left, so it goes back to
    // one before being filled.
    parent->SetLocalScale(Vector3::One());

    float ex = static_cast<float>(column_ - 1) / 2.0f;
    // With 3 rows ey is 1 and the cells sit at 1, 0 and -1; with 2 rows it is 0.5 and they sit at
    // 0.5 and -0.5.
    const float ey = IsOdd(row_) ? static_cast<float>(row_ - 1) / 2.0f : 0.5f;
    if (level_ == 1) ex = 0.0f;

    // Keeps the board hidden while the spawns below suspend, so it is not seen filling up cell by
    // cell.
    SetBoardShown(false);
    const std::shared_ptr<TargetGrid> cells = resultObjectArray_;
    for (int i = 0; i < column_; ++i) {
        for (int j = 0; j < row_; ++j) {
            TargetObject* cell = co_await SpawnPart<TargetObject>(StringDefine::ObjectBlock, parent);
            // ChangeObjectType ignores a value it has no colour for, so without this reset a
            // reused cell could keep the colour of its last use.
            cell->Init();
            cell->GetTransform()->SetLocalPosition(
                {static_cast<float>(i) - ex, ey - static_cast<float>(j), 0.0f});
            cell->ChangeObjectType(rows_[static_cast<std::size_t>(j)].column[static_cast<std::size_t>(i)]);
            (*cells)(i, j) = cell;
        }
    }
    parent->SetLocalScale(scaleResult_);
    if (transformResult) {
        const Vector3 anchor = transformResult->Position();
        parent->SetPosition({anchor.X, anchor.Y, 0.0f});
    }
    SetBoardShown(true);
}

Task<> Level::CreateBlocksAndGuns() {
    const float ex = static_cast<float>(column_ - 1) / 2.0f;
    // Half a unit higher than in the preview. With 3 rows ey is 1.5: cells sit at 1.5, 0.5 and
    // -0.5, and the yellow guns at 1.5 - 3 = -1.5.
    const float ey = IsOdd(row_) ? static_cast<float>(row_ - 1) / 2.0f + 0.5f : 1.0f;
    Engine::Transform* cellParent = Require(boxs, "boxs");
    Engine::Transform* gunParent = Require(guns, "guns");
    // The guns hold this callback, so it tests its reference to the board before each use instead
    // of relying on a bare pointer.
    const Ref<Level> self(this);
    const auto nextHint = [self] {
        if (self) self->hintController_->NextHint();
    };

    SetBoardShown(false);
    const std::shared_ptr<TargetGrid> cells = targetObjectArray_;
    for (int i = 0; i < column_; ++i) {
        for (int j = 0; j < row_; ++j) {
            TargetObject* cell = co_await SpawnPart<TargetObject>(StringDefine::ObjectBlock, cellParent);
            cell->Init();
            cell->GetTransform()->SetLocalPosition(
                {static_cast<float>(i) - ex, ey - static_cast<float>(j), 0.0f});
            (*cells)(i, j) = cell;
        }
    }

    for (int i = 0; i < column_; ++i) {
        Gun* gun = co_await SpawnPart<Gun>(StringDefine::ObjectGunBottom, gunParent);
        gun->GetTransform()->SetLocalPosition(
            {static_cast<float>(i) - ex, ey - static_cast<float>(row_), 0.0f});
        // The two numbers are the gun's own place just outside the grid: with 3 rows, the gun of
        // column 1 gets (1, 3). Red guns get (column_, j) in the same way.
        gun->Init(objectPoolManager_, cells, i, row_, this, SoundServices);
        gun->ActionHint = nextHint;
        (*gunHorizontalArray_)[static_cast<std::size_t>(i)] = gun;
    }
    for (int j = 0; j < row_; ++j) {
        Gun* gun = co_await SpawnPart<Gun>(StringDefine::ObjectGunRight, gunParent);
        gun->GetTransform()->SetLocalPosition(
            {static_cast<float>(column_) - ex, ey - static_cast<float>(j), 0.0f});
        gun->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
        gun->Init(objectPoolManager_, cells, column_, j, this, SoundServices);
        gun->ActionHint = nextHint;
        (*gunVerticalArray_)[static_cast<std::size_t>(j)] = gun;
    }

    if (transformBox) {
        const Vector3 anchor = transformBox->Position();
        cellParent->SetPosition({anchor.X, anchor.Y, 0.0f});
    }
    SetBoardShown(true);
}

// Must not be awaited by code that already holds the turn, as it would wait for itself; CreateMap
// therefore calls Clear directly.
Task<> Level::RemoveBox() {
    const auto turn = buildTurn_;
    co_await turn->WaitAsync();
    BuildTurn held(turn);
    Clear();
}

void Level::Clear() {
    // The generation moves on even when no board stands. The arrays keep their references after a
    // clear, which is why holdsObjects_ and RecycleIfSpawned guard against returning an object
    // twice.
    ++buildGeneration_;
    built_ = false;
    if (!holdsObjects_) return;
    holdsObjects_ = false;
    if (transformResult) transformResult->GetGameObject()->SetActive(false);
    for (const auto* array : {gunVerticalArray_.get(), gunHorizontalArray_.get()}) {
        if (array == nullptr) continue;
        for (const Ref<Gun>& gun : *array)
            if (gun) RecycleIfSpawned(gun->GetGameObject());
    }
    for (const auto* grid : {targetObjectArray_.get(), resultObjectArray_.get()}) {
        if (grid == nullptr) continue;
        for (int i = 0; i < grid->Columns(); ++i)
            for (int j = 0; j < grid->Rows(); ++j)
                if (const Ref<TargetObject>& cell = (*grid)(i, j)) RecycleIfSpawned(cell->GetGameObject());
    }
}

// An object's active flag serves as the mark of ownership: active means still held by this board,
// inactive means already returned.
void Level::RecycleIfSpawned(const Ref<GameObject>& object) {
    // Only what this build took is handed back: a build that failed part-way
    // leaves cells of the previous build in its arrays, returned already.
    if (object && object->ActiveSelf()) Pools().Recycle(object);
}

// Takes no build turn and finishes without suspending, so it does not wait for a build in
// progress.
Task<> Level::RemoveHint() {
    hintController_->RemoveHint();
    co_return;
}

void Level::UsingHint() {
    hintController_->UsingHint();
}

// Before Init there is no grid, so any cell counts as out of range. A slot not yet filled by the
// build is skipped silently.
void Level::ChangeTypeObject(int i, int j, EBoxType eBoxType) {
    if (!targetObjectArray_) throw Engine::IndexOutOfRangeException();
    const Ref<TargetObject>& cell = (*targetObjectArray_)(i, j);
    if (cell) cell->ChangeObjectType(eBoxType);
}

Task<bool> Level::CheckWin() {
    if (!IsPlaying()) co_return false;
    for (int i = 0; i < column_; ++i) {
        for (int j = 0; j < row_; ++j) {
            const Ref<TargetObject>& cell = (*targetObjectArray_)(i, j);
            if (!cell) co_return false;
            // Compares with the stored pattern, not with the preview cells; the first mismatch
            // ends the test.
            if (cell->GetBoxType() != rows_[static_cast<std::size_t>(j)].column[static_cast<std::size_t>(i)])
                co_return false;
        }
    }
    // Set before the wait below, so that a second shot testing the same full board meanwhile gets
    // false and the win is signalled once.
    won_ = true;
    co_await RemoveBox();
    // Fired after the clear, so listeners find the turn released and can start the next build.
    if (SignalBus != nullptr) SignalBus->Fire(Signals::GameWinSignal{});
    co_return true;
}

// Never yields null, so the build loops use the part unchecked. A throw here leaves built_ false
// and the board hidden.
template <class T>
Task<T*> Level::SpawnPart(const char* key, Engine::Transform* parent) {
    T* part = co_await Pools().Spawn<T>(key, parent);
    if (part == nullptr)
        throw Engine::InvalidOperationException(std::string("The template '") + key +
                                                "' lacks its component.");
    co_return part;
}

// For containers the build cannot do without; the two anchors are optional and merely skipped when
// unset.
Engine::Transform* Level::Require(const Ref<GameObject>& container, const char* field) const {
    if (!container)
        throw Engine::InvalidOperationException("The board '" + Name() + "' has no '" + field +
                                                "' container.");
    return container->GetTransform();
}

void Level::SetBoardShown(bool shown) {
    GetGameObject()->SetActive(shown);
}

Level::ObjectPoolManager& Level::Pools() const {
    if (objectPoolManager_ == nullptr)
        throw Engine::InvalidOperationException("The board '" + Name() +
                                                "' has no object pool: call Init first.");
    return *objectPoolManager_;
}

void Level::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(result);
    visit(boxs);
    visit(guns);
    visit(transformResult);
    visit(transformBox);
}

}  // namespace Velmora::Tappel::Controller

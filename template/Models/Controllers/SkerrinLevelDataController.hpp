#pragma once
// The player's level progress: the current level, one entry per level (made
// Locked on first access) and the unlocked-feature flags. The game manager
// selects, passes and skips levels through it; every such event changes the
// record, is announced, and starts a save of all records (not awaited).
//
//     levels.PassCurrentLevel();     // win count + 1, Passed, LevelEndedSignal, current + 1, save
//     levels.SkipCurrentLevel();     // Locked -> Skipped, LevelSkippedSignal, current + 1, save
//
// Signals are delivered before the operation goes on: a handler still sees the
// current level at the level that ended, a passed level already Passed with
// its new win count, and a lost level's LoseCount not yet raised.
//
// The controller never wraps past the last row of the level table (the game
// manager starts again at level 1). A current level below 1, which no
// operation makes but a damaged or tampered save can hold, is read as level 1.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/UserData/IHandleUserDataServices.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "template/Blueprints/SkerrinLevelBlueprint.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/SkerrinUserLevelData.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

class SkerrinLevelDataController : public ISkerrinControllerData {
public:
    using LevelPtr = std::shared_ptr<LevelData>;

    using Inject = Engine::DI::Deps<Blueprints::SkerrinLevelBlueprint&, std::shared_ptr<SkerrinUserLevelData>,
                                    SkerrinInventoryDataController&, Engine::DI::SignalBus&,
                                    Tarnwell::Scripts::Utilities::IHandleUserDataServices&>;
    SkerrinLevelDataController(Blueprints::SkerrinLevelBlueprint& levelBlueprint,
                               std::shared_ptr<SkerrinUserLevelData> levelData,
                               SkerrinInventoryDataController& inventoryDataController,
                               Engine::DI::SignalBus& signalBus,
                               Tarnwell::Scripts::Utilities::IHandleUserDataServices& handleUserDataServices);

    // ---- progress

    void SelectLevel(std::int32_t level);
    void PassCurrentLevel(std::int32_t time = 0);
    void SkipCurrentLevel(std::int32_t time = 0);
    void LoseCurrentLevel(std::int32_t time = 0);
    void PlayCurrentLevel();

    // ---- queries

    // The level to play next (its entry exists afterwards).
    std::int32_t CurrentLevel();
    LevelPtr GetCurrentLevelData();
    // The level's entry, made Locked with all counts 0 when absent.
    LevelPtr GetLevelData(std::int32_t level);
    // The entry of every row of the level table, in row order.
    std::vector<LevelPtr> GetAllLevels();
    // The highest Passed level (0 for none); skipped levels do not count.
    std::int32_t MaxLevel() const;
    // The highest Passed or Skipped level (0 for none).
    std::int32_t TotalLevelSurpassed() const;
    SkerrinUnlockType UnlockedFeature() const { return levelData_->UnlockedFeature; }
    bool IsFeatureUnlocked(SkerrinUnlockType feature) const;
    // Adds the feature's bits; not saved until the next save of all records.
    void UnlockFeature(SkerrinUnlockType feature);
    // True for the level right after the higher of the last skipped level and
    // MaxLevel; with nothing passed or skipped, true for level 1 only.
    bool CheckLevelIsUnlockedStatus(std::int32_t level) const;

    // ---- level rewards (the Rewards column; rows numbered from 1 without gaps)

    // The first level from `level` up whose row lists rewards; -1 past the table.
    std::int32_t GetLevelUnlockReward(std::int32_t level) const;
    // The highest level below `level` whose row lists rewards; 0 for none.
    std::int32_t GetLastLevelUnlockReward(std::int32_t level) const;
    // Progress from the last reward level to the next (1 on a reward level, 0 past the last).
    float GetRewardProgress(std::int32_t level) const;
    // The first item of the next reward level that the player does not own.
    std::optional<std::string> GetRewardId(std::int32_t currentLevel);
    std::optional<Engine::OrderedMap<std::string, std::int32_t>> GetAltReward(std::int32_t currentLevel) const;

    const std::shared_ptr<SkerrinUserLevelData>& LevelRecord() const { return levelData_; }

private:
    void SaveAll();

    Blueprints::SkerrinLevelBlueprint& levelBlueprint_;
    std::shared_ptr<SkerrinUserLevelData> levelData_;
    SkerrinInventoryDataController& inventoryDataController_;
    Engine::DI::SignalBus& signalBus_;
    Tarnwell::Scripts::Utilities::IHandleUserDataServices& handleUserDataServices_;
};

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers

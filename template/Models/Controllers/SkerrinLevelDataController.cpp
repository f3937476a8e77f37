/*
 * Keeps the level record in step with play and answers questions about it and the level table.
 * Passing, skipping and losing take the level from CurrentLevel and its entry from GetLevelData,
 * which adds missing entries, so even reads through these two can change the record in memory. The
 * const progress queries scan the stored entries and add none. The reward queries walk the table's
 * rows by number, and the progress, item and alternative rewards all start from
 * GetLevelUnlockReward.
 */
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"

#include <algorithm>
#include <utility>

#include "engine/Text/Arithmetic.hpp"
#include "template/Signals/LevelSignals.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

namespace {

using Engine::Numbers::WrapAdd;

// Takes the maximum over the whole map, so the order of the entries does not matter, and reads the
// number from the entry, not the key. With 1 Passed, 2 Skipped and 3 Locked it gives 1, or 2 when
// countSkipped is set.
std::int32_t HighestLevelWith(const SkerrinUserLevelData& record, bool countSkipped) {
    std::int32_t highest = 0;
    for (const auto& [level, entry] : record.LevelToLevelData) {
        if (entry == nullptr) continue;
        const bool counts = entry->LevelStatus == LevelData::Status::Passed ||
                            (countSkipped && entry->LevelStatus == LevelData::Status::Skipped);
        if (counts) highest = std::max(highest, entry->Level);
    }
    return highest;
}

}  // namespace

SkerrinLevelDataController::SkerrinLevelDataController(
    Blueprints::SkerrinLevelBlueprint& levelBlueprint, std::shared_ptr<SkerrinUserLevelData> levelData,
    SkerrinInventoryDataController& inventoryDataController, Engine::DI::SignalBus& signalBus,
    Tarnwell::Scripts::Utilities::IHandleUserDataServices& handleUserDataServices)
    : levelBlueprint_(levelBlueprint),
      levelData_(std::move(levelData)),
      inventoryDataController_(inventoryDataController),
      signalBus_(signalBus),
      handleUserDataServices_(handleUserDataServices) {}

void SkerrinLevelDataController::SaveAll() {
    handleUserDataServices_.SaveAll().Forget();
}

// ---- progress

void SkerrinLevelDataController::SelectLevel(std::int32_t level) {
    // Stored as given; a value below 1 is raised to 1 when CurrentLevel next reads it.
    levelData_->CurrentLevel = level;
    SaveAll();
}

void SkerrinLevelDataController::PassCurrentLevel(std::int32_t time) {
    const std::int32_t level = CurrentLevel();
    const LevelPtr entry = GetLevelData(level);
    entry->WinCount = WrapAdd<std::int32_t>(entry->WinCount, 1);
    entry->LevelStatus = LevelData::Status::Passed;
    Signals::LevelEndedSignal ended;
    ended.Level = level;
    ended.IsWin = true;
    ended.Time = time;
    signalBus_.Fire(ended);
    levelData_->CurrentLevel = WrapAdd<std::int32_t>(levelData_->CurrentLevel, 1);
    SaveAll();
}

void SkerrinLevelDataController::SkipCurrentLevel(std::int32_t time) {
    const std::int32_t level = CurrentLevel();
    const LevelPtr entry = GetLevelData(level);
    // A replayed level that was Passed keeps that status, so skipping it cannot lower MaxLevel.
    if (entry->LevelStatus == LevelData::Status::Locked) entry->LevelStatus = LevelData::Status::Skipped;
    Signals::LevelSkippedSignal skipped;
    skipped.Level = level;
    skipped.Time = time;
    signalBus_.Fire(skipped);
    levelData_->CurrentLevel = WrapAdd<std::int32_t>(levelData_->CurrentLevel, 1);
    SaveAll();
}

// Moves neither the current level nor the entry's status, so a lost level stays the one to play.
void SkerrinLevelDataController::LoseCurrentLevel(std::int32_t time) {
    const std::int32_t level = CurrentLevel();
    Signals::LevelEndedSignal ended;
    ended.Level = level;
    ended.IsWin = false;
    ended.Time = time;
    signalBus_.Fire(ended);
    const LevelPtr entry = GetCurrentLevelData();
    entry->LoseCount = WrapAdd<std::int32_t>(entry->LoseCount, 1);
    SaveAll();
}

void SkerrinLevelDataController::PlayCurrentLevel() {
    signalBus_.Fire(Signals::LevelStartedSignal(CurrentLevel()));
}

// ---- queries

std::int32_t SkerrinLevelDataController::CurrentLevel() {
    if (levelData_->CurrentLevel < 1) levelData_->CurrentLevel = 1;
    return GetLevelData(levelData_->CurrentLevel)->Level;
}

SkerrinLevelDataController::LevelPtr SkerrinLevelDataController::GetCurrentLevelData() {
    return GetLevelData(CurrentLevel());
}

SkerrinLevelDataController::LevelPtr SkerrinLevelDataController::GetLevelData(std::int32_t level) {
    auto& levels = levelData_->LevelToLevelData;
    // A null entry counts as absent and is replaced, because callers use the result without a null
    // check.
    if (auto* entry = levels.Find(level); entry != nullptr && *entry != nullptr) return *entry;
    return levels.Set(level, std::make_shared<LevelData>(level, LevelData::Status::Locked));
}

std::vector<SkerrinLevelDataController::LevelPtr> SkerrinLevelDataController::GetAllLevels() {
    std::vector<LevelPtr> all;
    all.reserve(levelBlueprint_.Count());
    // Rows without an entry gain a Locked one here; a null row falls back to its key.
    for (const auto& [level, row] : levelBlueprint_) all.push_back(GetLevelData(row != nullptr ? row->Level : level));
    return all;
}

std::int32_t SkerrinLevelDataController::MaxLevel() const {
    return HighestLevelWith(*levelData_, false);
}

std::int32_t SkerrinLevelDataController::TotalLevelSurpassed() const {
    return HighestLevelWith(*levelData_, true);
}

bool SkerrinLevelDataController::IsFeatureUnlocked(SkerrinUnlockType feature) const {
    // One shared bit is enough, so a combined value gives true when only part of it is unlocked;
    // None gives false.
    return (levelData_->UnlockedFeature & feature) != SkerrinUnlockType::None;
}

void SkerrinLevelDataController::UnlockFeature(SkerrinUnlockType feature) {
    levelData_->UnlockedFeature = levelData_->UnlockedFeature | feature;
}

bool SkerrinLevelDataController::CheckLevelIsUnlockedStatus(std::int32_t level) const {
    std::int32_t lastSkipped = -1;
    // Each skipped entry overwrites the one before, so this ends on the last in the map's order;
    // -1 means none was found.
    for (const auto& [number, entry] : levelData_->LevelToLevelData)
        if (entry != nullptr && entry->LevelStatus == LevelData::Status::Skipped) lastSkipped = entry->Level;
    const std::int32_t maxLevel = MaxLevel();
    if (lastSkipped == -1 && level == 1 && maxLevel == 0) return true;
    // With 1 to 3 Passed and 4 Skipped this compares with max(4, 3) + 1, so only level 5 gives
    // true.
    return level == WrapAdd<std::int32_t>(std::max(lastSkipped, maxLevel), 1);
}

// ---- level rewards

std::int32_t SkerrinLevelDataController::GetLevelUnlockReward(std::int32_t level) const {
    const auto rows = static_cast<std::int64_t>(levelBlueprint_.Count());
    // The index has 64 bits, so stepping past the largest 32-bit level cannot overflow. With
    // rewards on rows 3 and 7 of 10, level 4 gives 7 and level 8 gives -1.
    for (std::int64_t l = level;; ++l) {
        if (l > rows) return -1;
        if (!levelBlueprint_.GetDataById(static_cast<std::int32_t>(l))->Rewards.empty())
            return static_cast<std::int32_t>(l);
    }
}

std::int32_t SkerrinLevelDataController::GetLastLevelUnlockReward(std::int32_t level) const {
    // Levels past the table (the current level after the last row) have no row to read.
    const auto rows = static_cast<std::int64_t>(levelBlueprint_.Count());
    // With rewards on rows 3 and 7 of 10, level 5 starts at row 4 and gives 3, while level 12
    // starts at row 10 and gives 7.
    for (std::int64_t l = std::min<std::int64_t>(static_cast<std::int64_t>(level) - 1, rows); l >= 1; --l)
        if (!levelBlueprint_.GetDataById(static_cast<std::int32_t>(l))->Rewards.empty())
            return static_cast<std::int32_t>(l);
    return 0;
}

float SkerrinLevelDataController::GetRewardProgress(std::int32_t level) const {
    const std::int32_t next = GetLevelUnlockReward(level);
    if (next == -1) return 0.0f;
    if (next == level) return 1.0f;
    const std::int32_t last = GetLastLevelUnlockReward(level);
    // For levels from 1 up, last < level < next holds here, so the divisor is at least 2. With
    // rewards on 3 and 7, level 5 gives (5 - 3) / (7 - 3) = 0.5.
    return static_cast<float>(level - last) / static_cast<float>(next - last);
}

// Tries the next reward level only: the result is empty when all its items are owned, just as it
// is past the last reward level.
std::optional<std::string> SkerrinLevelDataController::GetRewardId(std::int32_t currentLevel) {
    const std::int32_t next = GetLevelUnlockReward(currentLevel);
    if (next == -1) return std::nullopt;
    for (const std::string& id : levelBlueprint_.GetDataById(next)->Rewards)
        if (inventoryDataController_.GetItemData(id, SkerrinItemStatus::Locked)->CurrentStatus !=
            SkerrinItemStatus::Owned)
            return id;
    return std::nullopt;
}

std::optional<Engine::OrderedMap<std::string, std::int32_t>> SkerrinLevelDataController::GetAltReward(
    std::int32_t currentLevel) const {
    // The row is chosen by its Rewards column, so a level that lists only an AltReward is passed
    // over.
    const std::int32_t next = GetLevelUnlockReward(currentLevel);
    if (next == -1) return std::nullopt;
    return levelBlueprint_.GetDataById(next)->AltReward;
}

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers

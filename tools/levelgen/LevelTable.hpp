#pragma once
// The level table "SkerrinLevel" (BlueprintData/SkerrinLevel.csv): one row
// per level, numbered from 1 without gaps, naming the level's asset key.
// Columns: Level, PrefabName, Description, Rewards (item ids, comma list),
// AltReward (reward id:amount, comma list).
#include <string>
#include <utility>
#include <vector>

namespace LevelGen {

struct LevelTableRow {
    int Level = 0;
    std::string PrefabName;
    std::string Description;
    std::vector<std::string> Rewards;
    std::vector<std::pair<std::string, int>> AltReward;
};

// "Level_7": the asset key, and file name without ".json", of level 7.
std::string PrefabNameFor(int level);

// The table's CSV text, header row first; cells holding a comma, a quote or
// a line break are quoted.
std::string WriteLevelTable(const std::vector<LevelTableRow>& rows);

}  // namespace LevelGen

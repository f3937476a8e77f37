/*
 * Builds the level table as CSV text in memory and leaves writing it to the caller.
 */
#include "tools/levelgen/LevelTable.hpp"

namespace LevelGen {
namespace {

// Doubles inner quotes, so a"b becomes "a""b". Text without special characters is returned
// unchanged.
std::string Cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string PrefabNameFor(int level) {
    return "Level_" + std::to_string(level);
}

std::string WriteLevelTable(const std::vector<LevelTableRow>& rows) {
    std::string text = "Level,PrefabName,Description,Rewards,AltReward\n";
    for (const LevelTableRow& row : rows) {
        std::string rewards;
        // Puts the comma before every id but the first. A list of two or more therefore contains a
        // comma, and Cell quotes it so that it stays one column: 5 and 6 become "5,6".
        for (const auto& id : row.Rewards) rewards += (rewards.empty() ? "" : ",") + id;
        std::string altReward;
        for (const auto& [id, amount] : row.AltReward) {
            altReward += (altReward.empty() ? "" : ",") + id + ":" + std::to_string(amount);
        }
        text += std::to_string(row.Level) + "," + Cell(row.PrefabName) + "," + Cell(row.Description) + "," +
                Cell(rewards) + "," + Cell(altReward) + "\n";
    }
    return text;
}

}  // namespace LevelGen

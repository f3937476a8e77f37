#pragma once
// The level table "SkerrinLevel": one row per level, keyed by the level
// number; rows are numbered from 1 without gaps.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

struct SkerrinLevelRecord {
    std::int32_t Level = 0;
    // Asset key of the level's data.
    std::string PrefabName;
    std::string Description;
    // Item ids offered as the reward for reaching this level.
    std::vector<std::string> Rewards;
    // Reward id to amount ("Coin:10").
    Engine::OrderedMap<std::string, std::int32_t> AltReward;

    TAPPEL_FIELDS(SkerrinLevelRecord, TAPPEL_FIELD(Level), TAPPEL_FIELD(PrefabName),
                  TAPPEL_FIELD(Description), TAPPEL_FIELD(Rewards), TAPPEL_FIELD(AltReward))
};

class SkerrinLevelBlueprint
    : public ::Blueprints::GenericBlueprintReaderByRow<std::int32_t, SkerrinLevelRecord> {};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints

#pragma once
// The daily-reward table "SkerrinDailyReward": one row per calendar day,
// keyed by Day (1 for the first day); rows are numbered from 1 without gaps.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

struct SkerrinDailyRewardRecord {
    std::int32_t Day = 0;
    // Currency or item id to amount ("Coin:100").
    Engine::OrderedMap<std::string, std::int32_t> Reward;
    // Asset key of the day's picture.
    std::string RewardImage;
    // Placement and size of the picture in its cell ("0|12"); none keeps the cell's own.
    std::optional<Engine::Vector2> Position;
    std::optional<Engine::Vector2> Size;

    TAPPEL_FIELDS(SkerrinDailyRewardRecord, TAPPEL_FIELD(Day), TAPPEL_FIELD(Reward),
                  TAPPEL_FIELD(RewardImage), TAPPEL_FIELD(Position), TAPPEL_FIELD(Size))
};

class SkerrinDailyRewardBlueprint
    : public ::Blueprints::GenericBlueprintReaderByRow<std::int32_t, SkerrinDailyRewardRecord> {};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints

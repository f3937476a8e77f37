#pragma once
// The persisted level progress ("LD-SkerrinUserLevelData"), owned by the
// level controller.
#include <cstdint>
#include <memory>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/LevelData.hpp"
#include "template/Models/SkerrinControllerNames.hpp"
#include "template/Models/SkerrinItemTypes.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinUserLevelData : public ISkerrinLocalData {
public:
    // Stored; nothing reads or writes it.
    std::int32_t LastUnlockRewardLevel = 0;
    // Unlock kinds whose shop items the player may see.
    SkerrinUnlockType UnlockedFeature = SkerrinUnlockType::Default;
    // The level to be played next.
    std::int32_t CurrentLevel = 1;
    // Per-level progress; stored with the level numbers as decimal keys ("1").
    Engine::OrderedMap<std::int32_t, std::shared_ptr<LevelData>> LevelToLevelData;

    // Sets the status of the level's entry, making a Locked entry with that
    // status first when the level has none yet.
    void SetLevelStatusByLevel(std::int32_t level, LevelData::Status status);

    void Init() override {}
    std::string ControllerType() const override { return ControllerNames::Level; }

    TAPPEL_FIELDS(SkerrinUserLevelData, TAPPEL_FIELD(LastUnlockRewardLevel), TAPPEL_FIELD(UnlockedFeature),
                  TAPPEL_FIELD(CurrentLevel), TAPPEL_FIELD(LevelToLevelData),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

}  // namespace Velmora::Skerrin::Skerrin::Models

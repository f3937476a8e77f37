#pragma once
// The persisted daily-reward state ("LD-SkerrinDailyRewardData"), owned by
// the daily-reward controller.
#include <cstdint>
#include <vector>

#include "engine/Core/EnumInfo.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "engine/Text/DateTime.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/SkerrinControllerNames.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

// A daily-reward day's state; stored as its number.
enum class RewardStatus : std::int32_t { Locked = 0, Unlocked = 1, Claimed = 2 };
TAPPEL_ENUM(RewardStatus, Locked, Unlocked, Claimed)

class SkerrinDailyRewardData : public ISkerrinLocalData {
public:
    // One status per row of the daily-reward table; index 0 is day 1.
    std::vector<Models::RewardStatus> RewardStatus;
    // When a day was last unlocked; the zero date until then.
    Engine::DateTime LastRewardedDate;
    // The first start of the game: the device's local time when the record is
    // made; a stored record keeps its stored time.
    Engine::DateTime FirstTimeOpenedDate = Engine::DateTime::Now();

    void Init() override {}
    std::string ControllerType() const override { return ControllerNames::DailyReward; }

    TAPPEL_FIELDS(SkerrinDailyRewardData, TAPPEL_FIELD(RewardStatus), TAPPEL_FIELD(LastRewardedDate),
                  TAPPEL_FIELD(FirstTimeOpenedDate),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

}  // namespace Velmora::Skerrin::Skerrin::Models

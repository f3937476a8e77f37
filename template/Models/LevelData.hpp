/*
 * Holds one level's number, status and counts, and lists them for reflection so that an entry can
 * be stored and rebuilt.
 */
#pragma once
// One level's progress (an entry of SkerrinUserLevelData).
#include <cstdint>

#include "engine/Core/EnumInfo.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class LevelData {
public:
    // Locked is 0, so a stored entry that lacks its status comes back as Locked.
    enum class Status : std::int32_t { Locked = 0, Passed = 1, Skipped = 2 };
    friend inline ::Engine::EnumDeclaration<Status> TappelDescribeEnum(Status*) {
        return TAPPEL_ENUM_VALUES(Status, Locked, Passed, Skipped);
    }

    // The counts come in another order than the fields: lose, win, star. LevelData(3, Passed, 1,
    // 2) has LoseCount 1, WinCount 2 and StarCount 0.
    LevelData(std::int32_t level, Status levelStatus, std::int32_t loseCount = 0, std::int32_t winCount = 0,
              std::int32_t starCount = 0)
        : Level(level),
          LevelStatus(levelStatus),
          StarCount(starCount),
          LoseCount(loseCount),
          WinCount(winCount) {}

    std::int32_t Level = 0;
    Status LevelStatus = Status::Locked;
    std::int32_t StarCount = 0;
    std::int32_t LoseCount = 0;
    std::int32_t WinCount = 0;

private:
    // Stored entries are rebuilt as by the constructor: what the text lacks is zero.
    LevelData() = default;

    // Names every data field; a new one needs its own line here to be covered by reflection.
    TAPPEL_FIELDS(LevelData, TAPPEL_FIELD(Level, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(LevelStatus, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(StarCount, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(LoseCount, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(WinCount, Engine::Reflection::ConstructorBound))
};

}  // namespace Velmora::Skerrin::Skerrin::Models

#pragma once
// Level moments, fired by the level controller: a level started, ended (won
// or lost) or was skipped. Level is the level concerned, read before the
// current level advances.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Signals {

class LevelStartedSignal {
public:
    explicit LevelStartedSignal(std::int32_t level) : Level(level) {}

    std::int32_t Level = 0;

    TAPPEL_FIELDS(LevelStartedSignal, TAPPEL_FIELD(Level))
};

class LevelEndedSignal {
public:
    std::int32_t Level = 0;
    bool IsWin = false;
    // The caller's play time (the game passes 0).
    std::int32_t Time = 0;
    // Currency id to amount at the end; none in this configuration.
    std::optional<Engine::OrderedMap<std::string, std::int32_t>> CurrentIdToValue;

    TAPPEL_FIELDS(LevelEndedSignal, TAPPEL_FIELD(Level), TAPPEL_FIELD(IsWin), TAPPEL_FIELD(Time),
                  TAPPEL_FIELD(CurrentIdToValue))
};

class LevelSkippedSignal {
public:
    std::int32_t Level = 0;
    std::int32_t Time = 0;

    TAPPEL_FIELDS(LevelSkippedSignal, TAPPEL_FIELD(Level), TAPPEL_FIELD(Time))
};

}  // namespace Velmora::Skerrin::Skerrin::Signals

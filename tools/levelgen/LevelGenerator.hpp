#pragma once
// Builds levels from random shot sequences: fire a random set of distinct
// guns in a random order on a white grid, take the painted grid as the
// target, and keep it only when the solver's view of it fits the slot (exact
// minimum shots, layers in range, white cells as asked) and no earlier level
// has the same target. Deterministic for a given seed.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "game/Data/LevelDataState.hpp"
#include "game/Data/LevelValidator.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"

namespace LevelGen {

struct GeneratedLevel {
    Velmora::Tappel::Data::LevelDataState Data;
    Velmora::Tappel::Data::LevelReport Report;
    int Attempts = 0;
};

// Level 1: two yellow columns crossed by a red row, with the three moves as
// hints, so the player sees both guns and a later shot overwriting an
// earlier one.
GeneratedLevel MakeTutorial();

// A level for `slot`, or nullopt when `maxAttempts` candidates gave none
// that fits. `taken` holds the targets already used (see TargetKey).
std::optional<GeneratedLevel> GenerateLevel(const LevelSlot& slot, std::uint64_t seed,
                                            const std::set<std::string>& taken, int maxAttempts);

// The target pattern as text, to spot repeated levels.
std::string TargetKey(const Velmora::Tappel::Data::LevelDataState& level);

}  // namespace LevelGen

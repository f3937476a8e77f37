#pragma once
// The check mode: every ".json" file of a folder is loaded with the game's
// checked loader and validated (rules, solvable, hints); with a level table,
// every row must name an existing level file whose own Level is the row's,
// and the rows must be numbered from 1 without gaps.
#include <cstdio>
#include <filesystem>
#include <optional>

namespace LevelGen {

// Prints one line per level and per problem to `out`; returns the number of
// problems found (0 when all is well).
int CheckLevels(const std::filesystem::path& folder, const std::optional<std::filesystem::path>& table,
                std::FILE* out);

}  // namespace LevelGen

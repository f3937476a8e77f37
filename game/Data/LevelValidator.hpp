#pragma once
// The checks every level asset passes.
//
// CheckInvariants: the rules the board relies on when it builds a level; a
// level that breaks one is refused at load (LevelDataLoader):
// - ArrayBox holds at least one row, the top row at least one cell, and every
//   row exactly Column() cells;
// - the board is at most MaxColumns wide and MaxRows tall (a larger one does
//   not fit the portrait screen, and building it would stall the game);
// - every cell is Default (0), Yellow (1) or Red (2);
// - every hint names GunYellow with a column index or GunRed with a row
//   index inside the grid;
// - played in order from a white grid, the hint moves produce the target.
//
// Validate: those, plus what shipped content must be: a level number of 1 or
// more, a target that some shot order paints (LevelSolver), and hints that
// complete the target only with their last move (an earlier match wins the
// level and leaves the rest unplayed). It also reports the level's size,
// minimum shots, layers and white cells for tools and tests.
#include <optional>
#include <string>
#include <vector>

#include "game/Data/LevelDataState.hpp"
#include "game/Define/Hint.hpp"

namespace Velmora::Tappel::Data {

struct LevelReport {
    // One clear sentence per broken rule; empty when the level passes.
    std::vector<std::string> Errors;
    int Columns = 0;
    int Rows = 0;
    // Set when the target can be painted.
    std::optional<int> MinimumShots;
    // One shortest shot order, when there is one.
    std::vector<Hint> Solution;
    // See LevelSolution::Layers.
    int Layers = 0;
    int WhiteCells = 0;

    bool Ok() const { return Errors.empty(); }
};

namespace LevelValidator {

inline constexpr int MaxColumns = 20;
inline constexpr int MaxRows = 20;

std::vector<std::string> CheckInvariants(const LevelDataState& level);
LevelReport Validate(const LevelDataState& level);

}  // namespace LevelValidator
}  // namespace Velmora::Tappel::Data

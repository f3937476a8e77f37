#pragma once
// What each level number asks of its level: the grid size, the exact number
// of shots the shortest solution takes, how many ordering layers it has at
// least and at most (LevelSolution::Layers), and whether it has white cells
// (cells whose column and row guns must never fire).
//
// The curve climbs through seven sizes, 3x3, 4x3, 4x5, 5x5, 6x5, 6x7 and 7x7;
// within a size the shots and layers rise, and white cells come on every
// third level of the small sizes and every second level of the large ones.
// Row counts are odd because the board centres an odd number of rows.
#include <string>

namespace LevelGen {

struct LevelSlot {
    int Level = 0;
    int Columns = 0;
    int Rows = 0;
    int Shots = 0;
    int MinLayers = 1;
    int MaxLayers = 1;
    // 0: no white cell; otherwise between 1 and MaxWhiteCells white cells.
    int MaxWhiteCells = 0;
    // Coins granted through the level table's AltReward column.
    int Coins = 0;
    bool Tutorial = false;

    std::string Describe() const;
};

// The fewest white cells a grid can keep when `shots` guns fire and at least
// one column and one row stay unfired: (columns - a) * (rows - b) with
// a + b = shots.
int FewestWhiteCells(int columns, int rows, int shots);

// The levels the curve covers: 1 to LastCurveLevel(); past it the last size's
// hardest slot repeats.
int LastCurveLevel();
LevelSlot SlotFor(int level);

}  // namespace LevelGen

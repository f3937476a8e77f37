/*
 * Turns a level number into the slot a level has to fill. SlotFor finds the tier that covers the
 * number, interpolates shots and layers by the position inside it, then moves the shot count to
 * where the wanted white cells, or their absence, are possible on the grid. No state is kept, so a
 * number gives the same slot on every call.
 */
#include "tools/levelgen/DifficultyCurve.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace LevelGen {
namespace {

// Tiers must stay in ascending order without gaps, because SlotFor takes the first one whose
// LastLevel reaches the level.
struct Tier {
    int FirstLevel;
    int LastLevel;
    int Columns;
    int Rows;
    int ShotsLow;
    int ShotsHigh;
    int LayersLow;
    int LayersHigh;
    // Every WhiteEvery-th level of the tier has white cells (0: none).
    int WhiteEvery;
    int MaxWhiteCells;
    int Coins;
};

// Level 1 is the tutorial and stands apart.
constexpr std::array<Tier, 7> Tiers{{
    {2, 10, 3, 3, 3, 5, 2, 3, 3, 1, 10},
    {11, 22, 4, 3, 4, 6, 2, 4, 3, 2, 15},
    {23, 36, 4, 5, 5, 8, 3, 4, 3, 4, 20},
    {37, 52, 5, 5, 6, 9, 3, 5, 2, 4, 25},
    {53, 68, 6, 5, 7, 10, 4, 5, 2, 6, 30},
    {69, 84, 6, 7, 8, 11, 4, 6, 2, 6, 35},
    {85, 100, 7, 7, 9, 13, 5, 7, 2, 6, 40},
}};

// Rounds halves up: from 3 to 5 at t = 0.25 is 3 + floor(0.5 + 0.5) = 4.
int Lerp(int low, int high, double t) {
    return low + static_cast<int>(std::floor(t * (high - low) + 0.5));
}

}  // namespace

int FewestWhiteCells(int columns, int rows, int shots) {
    int fewest = columns * rows;
    for (int firedColumns = 0; firedColumns < columns; ++firedColumns) {
        const int firedRows = shots - firedColumns;
        // Skips splits that would fire every row. On 5x5 with 6 shots, 2+4, 3+3 and 4+2 remain,
        // leaving 3, 4 and 3 cells, so the result is 3.
        if (firedRows < 0 || firedRows >= rows) continue;
        fewest = std::min(fewest, (columns - firedColumns) * (rows - firedRows));
    }
    return fewest;
}

std::string LevelSlot::Describe() const {
    if (Tutorial) return "Tutorial";
    return fmt::format("{0}x{1} - {2} shots{3}", Columns, Rows, Shots,
                       MaxWhiteCells > 0 ? " - white cells" : "");
}

int LastCurveLevel() {
    return Tiers.back().LastLevel;
}

LevelSlot SlotFor(int level) {
    LevelSlot slot;
    slot.Level = level;
    if (level <= 1) {
        slot = {level, 3, 3, 3, 2, 2, 2, 10, true};
        return slot;
    }
    // Only the lookup is capped; slot.Level keeps the number asked for.
    const int capped = std::min(level, LastCurveLevel());
    const Tier& tier =
        *std::find_if(Tiers.begin(), Tiers.end(), [&](const Tier& t) { return capped <= t.LastLevel; });
    const int position = capped - tier.FirstLevel;
    // The max avoids dividing by zero in a tier of one level.
    const double t = static_cast<double>(position) / std::max(1, tier.LastLevel - tier.FirstLevel);
    slot.Columns = tier.Columns;
    slot.Rows = tier.Rows;
    slot.Shots = Lerp(tier.ShotsLow, tier.ShotsHigh, t);
    slot.MinLayers = Lerp(tier.LayersLow, tier.LayersHigh, t);
    slot.MaxLayers = slot.MinLayers + 1;
    slot.Coins = tier.Coins;
    // Counts from the tier's start: with WhiteEvery 3, the tier from level 2 has white cells at
    // levels 4, 7 and 10.
    const bool white = tier.WhiteEvery > 0 && position % tier.WhiteEvery == tier.WhiteEvery - 1;
    if (white) {
        // White cells need a column and a row that never fire.
        slot.Shots = std::min(slot.Shots, slot.Columns + slot.Rows - 2);
        // The tier's limit gives way when the shot count forces more white cells than it allows;
        // otherwise no split of the shots would fit.
        slot.MaxWhiteCells =
            std::max(tier.MaxWhiteCells, FewestWhiteCells(slot.Columns, slot.Rows, slot.Shots));
    } else {
        // No white cell and both colours: every column or every row fires,
        // and at least one line of the other kind.
        slot.Shots = std::max(slot.Shots, std::min(slot.Columns, slot.Rows) + 1);
    }
    return slot;
}

}  // namespace LevelGen

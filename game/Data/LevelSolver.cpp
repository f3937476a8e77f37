/*
 * Works out a shot order from the target's colours, or the reason there is none. SolveTarget marks
 * the lines that must fire, rejects targets with a white cell on a marked line, and only then
 * peels lines from the last shot back to the first. The peeling looks just at crossings of live
 * lines, so odd and white cells have to be ruled out before it. Each pass removes at least one
 * line or returns, so the loop ends.
 */
#include "game/Data/LevelSolver.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace Velmora::Tappel::Data {
namespace {

std::string JoinIndexes(const std::vector<int>& indexes) {
    std::string text;
    for (const int index : indexes) text += (text.empty() ? "" : ", ") + std::to_string(index);
    return text;
}

// Solvable stays false and Shots empty by default, so only the reason is filled in.
LevelSolution Unsolvable(std::string problem) {
    LevelSolution solution;
    solution.Problem = std::move(problem);
    return solution;
}

}  // namespace

LevelSolution SolveTarget(const BoardModel& target) {
    const int columns = target.Columns();
    const int rows = target.Rows();
    std::vector<bool> columnNeeded(static_cast<std::size_t>(columns), false);
    std::vector<bool> rowNeeded(static_cast<std::size_t>(rows), false);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const EBoxType cell = target.At(i, j);
            if (!IsDefined(cell)) {
                return Unsolvable(fmt::format("cell [{0}, {1}] holds {2}, which is not a colour", i, j,
                                              static_cast<std::int32_t>(cell)));
            }
            // A yellow cell marks its column and says nothing of its row, which a red cell
            // elsewhere may still mark.
            if (cell == EBoxType::Yellow) columnNeeded[static_cast<std::size_t>(i)] = true;
            if (cell == EBoxType::Red) rowNeeded[static_cast<std::size_t>(j)] = true;
        }
    }

    std::vector<int> liveColumns;
    std::vector<int> liveRows;
    for (int i = 0; i < columns; ++i) {
        if (columnNeeded[static_cast<std::size_t>(i)]) liveColumns.push_back(i);
    }
    for (int j = 0; j < rows; ++j) {
        if (rowNeeded[static_cast<std::size_t>(j)]) liveRows.push_back(j);
    }
    // A target without cells also ends here. Going on would skip the loop and answer solvable with
    // no shots.
    if (liveColumns.empty() && liveRows.empty()) {
        return Unsolvable(
            "the target is all white, and every shot colours cells that no shot can make white");
    }

    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // Once this scan passes, every crossing of a live column and a live row is yellow or
            // red.
            if (target.At(i, j) != EBoxType::Default) continue;
            if (columnNeeded[static_cast<std::size_t>(i)]) {
                return Unsolvable(fmt::format(
                    "cell [{0}, {1}] is white, but column {0} holds yellow cells, so its gun must fire and "
                    "would colour that cell",
                    i, j));
            }
            if (rowNeeded[static_cast<std::size_t>(j)]) {
                return Unsolvable(fmt::format(
                    "cell [{0}, {1}] is white, but row {1} holds red cells, so its gun must fire and "
                    "would colour that cell",
                    i, j));
            }
        }
    }

    // Layers in peeling order: the last shots first.
    std::vector<std::vector<Hint>> layers;
    // Example with two columns, top row yellow, red and bottom row yellow, yellow: both columns
    // and row 0 are live. Column 0 is peeled first, then row 0, then column 1, so the order is
    // yellow 1, red 0, yellow 0 in three layers.
    while (!liveColumns.empty() || !liveRows.empty()) {
        std::vector<int> lastColumns;
        for (const int i : liveColumns) {
            // With no live rows left the test holds for every column, so the remaining columns
            // form one layer.
            const bool allYellow = std::all_of(liveRows.begin(), liveRows.end(),
                                               [&](int j) { return target.At(i, j) == EBoxType::Yellow; });
            if (allYellow) lastColumns.push_back(i);
        }
        std::vector<Hint> layer;
        if (!lastColumns.empty()) {
            for (const int i : lastColumns) layer.push_back({EGunType::GunYellow, i});
            // Removed after the scan, since erasing inside the loop over liveColumns would
            // invalidate its iterators.
            std::erase_if(liveColumns, [&](int i) {
                return std::find(lastColumns.begin(), lastColumns.end(), i) != lastColumns.end();
            });
        } else {
            std::vector<int> lastRows;
            for (const int j : liveRows) {
                const bool allRed = std::all_of(liveColumns.begin(), liveColumns.end(),
                                                [&](int i) { return target.At(i, j) == EBoxType::Red; });
                if (allRed) lastRows.push_back(j);
            }
            // Both lists still hold entries here, because with either one empty all the other's
            // lines pass their test. A top row of yellow, red over a bottom row of red, yellow
            // gets here on the first pass.
            if (lastRows.empty()) {
                return Unsolvable(fmt::format(
                    "the crossings of columns {0} with rows {1} ask for an impossible order: every one of "
                    "these guns would have to fire after another of them",
                    JoinIndexes(liveColumns), JoinIndexes(liveRows)));
            }
            for (const int j : lastRows) layer.push_back({EGunType::GunRed, j});
            std::erase_if(liveRows, [&](int j) {
                return std::find(lastRows.begin(), lastRows.end(), j) != lastRows.end();
            });
        }
        layers.push_back(std::move(layer));
    }

    LevelSolution solution;
    solution.Solvable = true;
    solution.Layers = static_cast<int>(layers.size());
    // The layers were gathered last shots first, so walking them backwards gives the firing order.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        solution.Shots.insert(solution.Shots.end(), layer->begin(), layer->end());
    }
    return solution;
}

}  // namespace Velmora::Tappel::Data

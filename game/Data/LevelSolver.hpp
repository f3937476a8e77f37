#pragma once
// Finds a shortest shot order that paints a target pattern on a white grid.
//
// Why the search is small. The last shot of a gun repaints its whole line, so
// an earlier shot of the same gun never matters, and a gun whose colour
// survives nowhere in the target can be left out without changing a cell. So
// when a target can be painted at all, it can be painted by firing exactly
// the "needed" guns once each: every column holding a yellow cell and every
// row holding a red cell. That is also the least any solution fires, since a
// yellow cell needs its column and a red cell its row. What remains is the
// order: where a needed column crosses a needed row, a yellow crossing cell
// says the column fires after the row, a red one the reverse.
//
// How the order is found (peeling from the end). A needed column whose
// crossing cells are all yellow can be the last shot, and so can a needed row
// whose crossing cells are all red; both cannot be available at once while
// columns and rows both remain, since their shared cell would need both
// colours. Peel every available line of that one kind as a layer, forget its
// crossings, and repeat. When nothing can be peeled while guns remain, the
// crossings ask for a cycle (each remaining gun must fire after another one)
// and the target cannot be painted. The layers, last peeled first, give the
// order; guns within one layer may fire in any order. Cost: O((C + R) * C * R).
//
// Before that, every white cell must lie on a column and a row that never
// fire, since any shot through it would colour it for good; and an all-white
// target cannot be matched, since the game compares only after a shot.
#include <string>
#include <vector>

#include "game/Data/BoardModel.hpp"
#include "game/Define/Hint.hpp"

namespace Velmora::Tappel::Data {

struct LevelSolution {
    bool Solvable = false;
    // One shortest order (its length is the minimum number of shots); empty
    // when not solvable.
    std::vector<Hint> Shots;
    // Groups of shots whose order among themselves is free; each new layer is
    // a change between yellow and red shots that the order depends on. A
    // measure of how much thinking the order takes.
    int Layers = 0;
    // Why the target cannot be painted; empty when it can.
    std::string Problem;

    int MinimumShots() const { return static_cast<int>(Shots.size()); }
};

// The target may hold any numbers; a cell that is not one of the three
// colours makes it unsolvable.
LevelSolution SolveTarget(const BoardModel& target);

}  // namespace Velmora::Tappel::Data

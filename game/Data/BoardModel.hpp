#pragma once
// The colours of a grid, without any scene objects: what the shots paint and
// what the win test compares. Used by the level checks, the level tools and
// the game's own bookkeeping.
//
// Cells are indexed [column, row] (column 0 = left, row 0 = top). A yellow
// shot paints its whole column, a red shot its whole row; later shots
// overwrite earlier colours, and nothing paints a cell white again.
#include <vector>

#include "engine/Core/Array2D.hpp"
#include "game/Define/EBoxType.hpp"
#include "game/Define/EGunType.hpp"
#include "game/Define/Hint.hpp"

namespace Velmora::Tappel::Data {

class LevelDataState;

class BoardModel {
public:
    BoardModel() = default;
    // An all-white grid; negative sizes throw Engine::ArgumentOutOfRangeException.
    BoardModel(int columns, int rows);

    // The level's target pattern as a board. The pattern must be rectangular
    // (every row as long as the top one); otherwise Engine::ArgumentException.
    static BoardModel FromTarget(const LevelDataState& level);

    int Columns() const { return cells_.Columns(); }
    int Rows() const { return cells_.Rows(); }

    // Out of range throws Engine::IndexOutOfRangeException.
    EBoxType At(int column, int row) const { return cells_(column, row); }
    void Set(int column, int row, EBoxType type) { cells_(column, row) = type; }
    const Engine::Array2D<EBoxType>& Cells() const { return cells_; }

    // Whether Fire(gun, index) would paint anything: a yellow gun with a
    // column index, or a red gun with a row index, inside the grid.
    bool CanFire(EGunType gun, int index) const;
    // Paints column `index` yellow (GunYellow) or row `index` red (GunRed).
    // A gun of kind None, as in the game, fires nothing. An index outside the
    // grid, or an unknown kind, throws Engine::ArgumentOutOfRangeException.
    void Fire(EGunType gun, int index);
    void Fire(const Hint& shot) { Fire(shot.gun, shot.index); }
    void FireAll(const std::vector<Hint>& shots);

    // Back to all white.
    void Clear() { cells_.Fill(EBoxType::Default); }

    // Same size and the same colour in every cell.
    bool Matches(const BoardModel& target) const { return cells_ == target.cells_; }
    int CountOf(EBoxType type) const;

    bool operator==(const BoardModel&) const = default;

private:
    Engine::Array2D<EBoxType> cells_;
};

}  // namespace Velmora::Tappel::Data

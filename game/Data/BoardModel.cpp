/*
 * Paints whole lines of a colour grid and counts the result, with the gun's kind choosing the
 * axis. FromTarget turns the level's rows, stored row first, into cells addressed column first.
 * Fire relies on CanFire for its range check, so the painting below it only meets a yellow or red
 * gun with an index inside the grid.
 */
#include "game/Data/BoardModel.hpp"

#include <string>

#include "game/Data/LevelDataState.hpp"

namespace Velmora::Tappel::Data {

BoardModel::BoardModel(int columns, int rows) : cells_(columns, rows, EBoxType::Default) {}

BoardModel BoardModel::FromTarget(const LevelDataState& level) {
    BoardModel board(level.Column(), level.Row());
    for (int j = 0; j < level.Row(); ++j) {
        const auto& cells = level.ArrayBox[static_cast<std::size_t>(j)].column;
        // Column() measures only the top row, so a shorter row would be read past its end without
        // this comparison.
        if (static_cast<int>(cells.size()) != level.Column()) {
            throw Engine::ArgumentException("The target pattern is not rectangular: row " +
                                            std::to_string(j) + " has " + std::to_string(cells.size()) +
                                            " cells, the top row " + std::to_string(level.Column()) + ".");
        }
        for (int i = 0; i < level.Column(); ++i) board.Set(i, j, cells[static_cast<std::size_t>(i)]);
    }
    return board;
}

bool BoardModel::CanFire(EGunType gun, int index) const {
    switch (gun) {
        case EGunType::GunYellow:
            return index >= 0 && index < Columns();
        case EGunType::GunRed:
            return index >= 0 && index < Rows();
        case EGunType::None:
            return false;
    }
    // Reached by a value outside the enumerators; Fire then throws for it.
    return false;
}

void BoardModel::Fire(EGunType gun, int index) {
    // None has to leave before the check, because CanFire answers false for it and the shot would
    // throw.
    if (gun == EGunType::None) return;
    if (!CanFire(gun, index)) {
        throw Engine::ArgumentOutOfRangeException(
            "Cannot fire " + ToString(gun) + " " + std::to_string(index) + " on a board of " +
            std::to_string(Columns()) + " columns and " + std::to_string(Rows()) + " rows.");
    }
    if (gun == EGunType::GunYellow) {
        for (int j = 0; j < Rows(); ++j) cells_(index, j) = EBoxType::Yellow;
    } else {
        for (int i = 0; i < Columns(); ++i) cells_(i, index) = EBoxType::Red;
    }
}

void BoardModel::FireAll(const std::vector<Hint>& shots) {
    // If a shot throws, the ones before it stay painted.
    for (const Hint& shot : shots) Fire(shot);
}

int BoardModel::CountOf(EBoxType type) const {
    int count = 0;
    for (int i = 0; i < Columns(); ++i) {
        for (int j = 0; j < Rows(); ++j) count += cells_(i, j) == type ? 1 : 0;
    }
    return count;
}

}  // namespace Velmora::Tappel::Data

/*
 * Makes levels by painting a board with shots and reading the result back as the target.
 * GenerateLevel first lists the column and row counts that can meet the slot, then draws
 * candidates from them until one passes Fits and its TargetKey is not taken. The caller has to add
 * the key of each accepted level to the taken set, as it is only read here. MakeTutorial takes the
 * same path from board to report, with fixed moves.
 */
#include "tools/levelgen/LevelGenerator.hpp"

#include <utility>
#include <vector>

#include "game/Data/BoardModel.hpp"
#include "tools/levelgen/Random.hpp"

namespace LevelGen {
namespace {

using Velmora::Tappel::EBoxType;
using Velmora::Tappel::EGunType;
using Velmora::Tappel::Hint;
using Velmora::Tappel::Row;
using Velmora::Tappel::Data::BoardModel;
using Velmora::Tappel::Data::LevelDataState;
using Velmora::Tappel::Data::LevelValidator::Validate;

LevelDataState LevelFromBoard(int level, const BoardModel& board) {
    LevelDataState data;
    data.Level = level;
    for (int j = 0; j < board.Rows(); ++j) {
        Row row;
        // The level data is stored row by row, while At takes the column first.
        for (int i = 0; i < board.Columns(); ++i) row.column.push_back(board.At(i, j));
        data.ArrayBox.push_back(std::move(row));
    }
    return data;
}

// How many columns and rows may fire so that the shot count and the white
// cells fit the slot. Both colours always take part.
std::vector<std::pair<int, int>> FiringSplits(const LevelSlot& slot) {
    std::vector<std::pair<int, int>> splits;
    for (int columns = 1; columns <= slot.Columns; ++columns) {
        const int rows = slot.Shots - columns;
        // With 3x3, 4 shots and no white cells, 1+3 and 3+1 fit, while 2+2 leaves one cell white
        // and is dropped.
        if (rows < 1 || rows > slot.Rows) continue;
        const int white = (slot.Columns - columns) * (slot.Rows - rows);
        const bool fits = slot.MaxWhiteCells == 0 ? white == 0 : white >= 1 && white <= slot.MaxWhiteCells;
        if (fits) splits.emplace_back(columns, rows);
    }
    return splits;
}

// Shuffles 0 to of - 1 and keeps the front, so the indexes are distinct. count must not exceed of,
// or resize would pad with zeros.
std::vector<int> PickIndexes(Random& random, int count, int of) {
    std::vector<int> all(static_cast<std::size_t>(of));
    for (int k = 0; k < of; ++k) all[static_cast<std::size_t>(k)] = k;
    random.Shuffle(all);
    all.resize(static_cast<std::size_t>(count));
    return all;
}

bool Fits(const LevelSlot& slot, const Velmora::Tappel::Data::LevelReport& report) {
    // The minimum can be lower than the number of shots fired, for instance when later shots cover
    // all that an earlier one painted, so such candidates are rejected.
    if (!report.Ok() || !report.MinimumShots || *report.MinimumShots != slot.Shots) return false;
    if (report.Layers < slot.MinLayers || report.Layers > slot.MaxLayers) return false;
    return slot.MaxWhiteCells == 0 ? report.WhiteCells == 0
                                   : report.WhiteCells >= 1 && report.WhiteCells <= slot.MaxWhiteCells;
}

}  // namespace

std::string TargetKey(const LevelDataState& level) {
    std::string key;
    for (const Row& row : level.ArrayBox) {
        for (const EBoxType cell : row.column) key += static_cast<char>('0' + static_cast<int>(cell));
        // Ends every row, so grids of different shapes with the same cells in sequence get
        // different keys.
        key += '/';
    }
    return key;
}

GeneratedLevel MakeTutorial() {
    // The order matters: the red row comes last and overwrites both yellow columns where it
    // crosses them. Column 1 keeps two white cells, above and below the red row.
    const std::vector<Hint> moves{{EGunType::GunYellow, 0}, {EGunType::GunYellow, 2}, {EGunType::GunRed, 1}};
    BoardModel board(3, 3);
    board.FireAll(moves);
    GeneratedLevel tutorial;
    tutorial.Data = LevelFromBoard(1, board);
    // Set before Validate, so the report covers the hints as well.
    tutorial.Data.ListHint = moves;
    tutorial.Report = Validate(tutorial.Data);
    tutorial.Attempts = 1;
    return tutorial;
}

std::optional<GeneratedLevel> GenerateLevel(const LevelSlot& slot, std::uint64_t seed,
                                            const std::set<std::string>& taken, int maxAttempts) {
    const auto splits = FiringSplits(slot);
    // Also protects the draw below, since Below needs a positive bound.
    if (splits.empty()) return std::nullopt;
    Random random(seed);
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        // The order of the draws is part of the result: split, columns, rows, then firing order.
        // Adding, removing or moving one changes the levels a seed gives.
        const auto [columnCount, rowCount] =
            splits[static_cast<std::size_t>(random.Below(static_cast<int>(splits.size())))];
        std::vector<Hint> shots;
        for (const int i : PickIndexes(random, columnCount, slot.Columns))
            shots.push_back({EGunType::GunYellow, i});
        for (const int j : PickIndexes(random, rowCount, slot.Rows)) shots.push_back({EGunType::GunRed, j});
        // Mixes the two colours; without it every row would fire after every column.
        random.Shuffle(shots);

        BoardModel board(slot.Columns, slot.Rows);
        board.FireAll(shots);
        GeneratedLevel candidate;
        candidate.Data = LevelFromBoard(slot.Level, board);
        candidate.Report = Validate(candidate.Data);
        candidate.Attempts = attempt;
        if (Fits(slot, candidate.Report) && !taken.contains(TargetKey(candidate.Data))) return candidate;
    }
    return std::nullopt;
}

}  // namespace LevelGen

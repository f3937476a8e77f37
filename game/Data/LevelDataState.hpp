#pragma once
// A level asset: the target colour pattern and the optional hint moves. The
// member names and their order are the level files' JSON names and order.
//
// Coordinates: column i runs from 0 (left) to Column() - 1, row j from 0 (top)
// to Row() - 1; ArrayBox[j].column[i] is the target colour of cell [i, j].
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Define/Hint.hpp"
#include "game/Define/Row.hpp"

namespace Velmora::Tappel::Data {

class LevelDataState {
public:
    // The level's own number; level 1 plays its hints.
    std::int32_t Level = 0;
    // The target pattern, element 0 = top row.
    std::vector<Tappel::Row> ArrayBox;
    // Hint moves in playing order; empty when the level has none.
    std::vector<Tappel::Hint> ListHint;

    // The number of rows of ArrayBox.
    int Row() const { return static_cast<int>(ArrayBox.size()); }
    // The number of cells of the top row (0 when there is no row), whatever
    // the other rows hold.
    int Column() const { return ArrayBox.empty() ? 0 : static_cast<int>(ArrayBox.front().column.size()); }

    bool operator==(const LevelDataState&) const = default;
};

// {"Level": 1, "ArrayBox": [...], "ListHint": [...]}; Row() and Column() are
// derived and not written. Reading: missing members keep their defaults,
// unknown members are ignored; a member of the wrong type throws
// Engine::FormatException naming its path ("ArrayBox[1]: column[2]: ...").
// Reading checks types only; LevelDataLoader also checks the level's rules.
void to_json(nlohmann::ordered_json& json, const LevelDataState& level);
void from_json(const nlohmann::ordered_json& json, LevelDataState& level);

}  // namespace Velmora::Tappel::Data

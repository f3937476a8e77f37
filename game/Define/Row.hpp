#pragma once
// One row of a level's target pattern: the colour of each cell from left
// (index 0) to right. The member name is the level files' JSON name.
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Define/EBoxType.hpp"

namespace Velmora::Tappel {

struct Row {
    std::vector<EBoxType> column;

    bool operator==(const Row&) const = default;
};

// {"column": [1, 2, 0]}. Reading: a missing "column" leaves the row empty;
// a "column" that is not an array of colour numbers throws
// Engine::FormatException naming the bad element.
void to_json(nlohmann::ordered_json& json, const Row& row);
void from_json(const nlohmann::ordered_json& json, Row& row);

}  // namespace Velmora::Tappel

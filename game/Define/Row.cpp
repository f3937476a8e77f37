/*
 * Writes a row of cell colours as a JSON object and reads it back, cell by cell.
 */
#include "game/Define/Row.hpp"

#include "game/Define/JsonValues.hpp"

namespace Velmora::Tappel {

void to_json(nlohmann::ordered_json& json, const Row& row) {
    json = nlohmann::ordered_json::object();
    auto& cells = json["column"] = nlohmann::ordered_json::array();
    for (const EBoxType cell : row.column) cells.push_back(cell);
}

void from_json(const nlohmann::ordered_json& json, Row& row) {
    if (!json.is_object())
        throw Engine::FormatException("expected an object, found " + JsonValues::Quote(json));
    // Emptied before the lookup, so a missing "column" does not leave old cells behind.
    row.column.clear();
    const auto found = json.find("column");
    if (found == json.end()) return;
    if (!found->is_array()) {
        throw Engine::FormatException("column: expected an array, found " + JsonValues::Quote(*found));
    }
    row.column.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        // For [1, "x"] the error starts with "column[1]: ", and the row already holds the Yellow
        // cell read before it.
        JsonValues::Within("column[" + std::to_string(i) + "]",
                           [&] { row.column.push_back((*found)[i].get<EBoxType>()); });
    }
}

}  // namespace Velmora::Tappel

/*
 * Converts a level to and from JSON by member name, leaving rows and hints to their own
 * conversions. Reading goes through Level, ArrayBox and ListHint in that order and throws at the
 * first bad one, so members before it may already be changed in the caller's level. Each value is
 * read inside Within under its own name.
 */
#include "game/Data/LevelDataState.hpp"

#include <string>

#include "game/Define/JsonValues.hpp"

namespace Velmora::Tappel::Data {
namespace {

using Json = nlohmann::ordered_json;

// Reads an array member element by element, naming the element that fails.
template <typename T>
void ReadList(const Json& json, const char* name, std::vector<T>& list) {
    const auto found = json.find(name);
    // An absent member leaves the list as it was; a null member is present and fails the array
    // check.
    if (found == json.end()) return;
    if (!found->is_array()) {
        throw Engine::FormatException(std::string(name) + ": expected an array, found " +
                                      JsonValues::Quote(*found));
    }
    // Filled separately and moved in at the end, so a failing element leaves the caller's list
    // untouched.
    std::vector<T> items;
    items.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        JsonValues::Within(std::string(name) + "[" + std::to_string(i) + "]",
                           [&] { items.push_back((*found)[i].template get<T>()); });
    }
    list = std::move(items);
}

}  // namespace

void to_json(Json& json, const LevelDataState& level) {
    json = Json::object();
    json["Level"] = level.Level;
    json["ArrayBox"] = level.ArrayBox;
    json["ListHint"] = level.ListHint;
}

void from_json(const Json& json, LevelDataState& level) {
    if (!json.is_object()) {
        throw Engine::FormatException("a level asset must be a JSON object, found " +
                                      JsonValues::Quote(json));
    }
    if (const auto number = json.find("Level"); number != json.end()) {
        JsonValues::Within("Level", [&] { level.Level = JsonValues::ReadInt32(*number); });
    }
    ReadList(json, "ArrayBox", level.ArrayBox);
    ReadList(json, "ListHint", level.ListHint);
}

}  // namespace Velmora::Tappel::Data

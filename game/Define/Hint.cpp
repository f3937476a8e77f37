/*
 * Writes a hint move as a JSON object and reads it back, naming the member in any format error.
 */
#include "game/Define/Hint.hpp"

#include "game/Define/JsonValues.hpp"

namespace Velmora::Tappel {

void to_json(nlohmann::ordered_json& json, const Hint& hint) {
    json = nlohmann::ordered_json::object();
    json["gun"] = hint.gun;
    json["index"] = hint.index;
}

void from_json(const nlohmann::ordered_json& json, Hint& hint) {
    if (!json.is_object())
        throw Engine::FormatException("expected an object, found " + JsonValues::Quote(json));
    // Clears a reused hint first, so {"index": 3} gives None with index 3 and not the previous
    // gun.
    hint = Hint{};
    if (const auto gun = json.find("gun"); gun != json.end()) {
        JsonValues::Within("gun", [&] { hint.gun = gun->get<EGunType>(); });
    }
    if (const auto index = json.find("index"); index != json.end()) {
        JsonValues::Within("index", [&] { hint.index = JsonValues::ReadInt32(*index); });
    }
}

}  // namespace Velmora::Tappel

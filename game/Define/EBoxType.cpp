/*
 * Turns a cell colour into its name, and to and from the number used in JSON.
 */
#include "game/Define/EBoxType.hpp"

#include "game/Define/JsonValues.hpp"

namespace Velmora::Tappel {

std::string ToString(EBoxType type) {
    switch (type) {
        case EBoxType::Default:
            return "Default";
        case EBoxType::Yellow:
            return "Yellow";
        case EBoxType::Red:
            return "Red";
    }
    // Reached by numbers that from_json lets through without a name: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

void to_json(nlohmann::ordered_json& json, EBoxType type) {
    json = static_cast<std::int32_t>(type);
}

void from_json(const nlohmann::ordered_json& json, EBoxType& type) {
    type = static_cast<EBoxType>(JsonValues::ReadInt32(json));
}

}  // namespace Velmora::Tappel

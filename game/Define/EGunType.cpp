/*
 * Turns a gun kind into its name, and to and from the number used in JSON.
 */
#include "game/Define/EGunType.hpp"

#include "game/Define/JsonValues.hpp"

namespace Velmora::Tappel {

std::string ToString(EGunType type) {
    switch (type) {
        case EGunType::None:
            return "None";
        case EGunType::GunYellow:
            return "GunYellow";
        case EGunType::GunRed:
            return "GunRed";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

void to_json(nlohmann::ordered_json& json, EGunType type) {
    json = static_cast<std::int32_t>(type);
}

void from_json(const nlohmann::ordered_json& json, EGunType& type) {
    // The cast accepts numbers without an enumerator, so 5 reads without error; IsDefined tells
    // them apart.
    type = static_cast<EGunType>(JsonValues::ReadInt32(json));
}

}  // namespace Velmora::Tappel

#pragma once
// The kind of a gun. Stored in level files (hint moves) as its number.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Velmora::Tappel {

enum class EGunType : std::int32_t {
    None = 0,       // no kind; fires no bullet
    GunYellow = 1,  // under a column; paints the whole column yellow
    GunRed = 2,     // right of a row; paints the whole row red
};

constexpr bool IsDefined(EGunType type) {
    return type == EGunType::None || type == EGunType::GunYellow || type == EGunType::GunRed;
}

// The member name ("None", "GunYellow", "GunRed"), or the number for a value
// without a name.
std::string ToString(EGunType type);

// As for EBoxType: a JSON integer in the 32-bit range, named or not.
void to_json(nlohmann::ordered_json& json, EGunType type);
void from_json(const nlohmann::ordered_json& json, EGunType& type);

}  // namespace Velmora::Tappel

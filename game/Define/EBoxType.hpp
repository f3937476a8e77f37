#pragma once
// The colour of one cell of the grid. Stored in level files as its number.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Velmora::Tappel {

enum class EBoxType : std::int32_t {
    Default = 0,  // white, never painted
    Yellow = 1,   // painted by a column (yellow) gun
    Red = 2,      // painted by a row (red) gun
};

// True for the three colours above; level files may hold any number.
constexpr bool IsDefined(EBoxType type) {
    return type == EBoxType::Default || type == EBoxType::Yellow || type == EBoxType::Red;
}

// The member name ("Default", "Yellow", "Red"), or the number for a value
// without a name.
std::string ToString(EBoxType type);

// A JSON integer in the 32-bit range; any such number reads, named or not (the
// level checks report unnamed colours). Anything else throws
// Engine::FormatException.
void to_json(nlohmann::ordered_json& json, EBoxType type);
void from_json(const nlohmann::ordered_json& json, EBoxType& type);

}  // namespace Velmora::Tappel

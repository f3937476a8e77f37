#pragma once
// One hint move: which kind of gun to fire, and which one. The member names
// are the level files' JSON names.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/Define/EGunType.hpp"

namespace Velmora::Tappel {

struct Hint {
    EGunType gun = EGunType::None;
    // 0-based: a column for GunYellow, a row for GunRed.
    std::int32_t index = 0;

    bool operator==(const Hint&) const = default;
};

// {"gun": 1, "index": 0}. Reading: missing members keep their defaults; a
// member of the wrong type throws Engine::FormatException.
void to_json(nlohmann::ordered_json& json, const Hint& hint);
void from_json(const nlohmann::ordered_json& json, Hint& hint);

}  // namespace Velmora::Tappel

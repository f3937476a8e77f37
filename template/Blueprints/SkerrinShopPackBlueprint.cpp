/*
 * Picks out the packs whose platform list names this build's platform.
 */
#include "template/Blueprints/SkerrinShopPackBlueprint.hpp"

#include <algorithm>

namespace Velmora::Skerrin::Skerrin::Blueprints {

std::vector<std::shared_ptr<ShopPackRecord>> SkerrinShopPackBlueprint::GetPack() const {
    std::vector<std::shared_ptr<ShopPackRecord>> packs;
    for (const auto& [id, pack] : *this) {
        if (pack == nullptr) continue;
        const auto& platforms = pack->Platforms;
        // The returned list shares its records with the table, so a change to one shows in both.
        if (std::find(platforms.begin(), platforms.end(), Platform) != platforms.end()) packs.push_back(pack);
    }
    return packs;
}

}  // namespace Velmora::Skerrin::Skerrin::Blueprints

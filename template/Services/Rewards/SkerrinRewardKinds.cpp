/*
 * Carries out the three reward kinds: each turns the value text into a change in the inventory or
 * the ad service, then notes the granted id in the shared list through AfterReceiveReward. That
 * note comes last, so a grant that throws leaves no id there.
 */
#include "template/Services/Rewards/SkerrinRewardKinds.hpp"

#include <vector>

#include "core/Scripts/Utilities/Extension/ListExtension.hpp"
#include "engine/Math/Color.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

void SkerrinCoinReward::ReceiveReward(const std::string& value, Engine::RectTransform* startPosAnimation) {
    // Parsed first, so text that is not a number throws before any currency is touched.
    const auto amount = GetRewardValue<std::int32_t>(value);
    inventoryDataController_.AddCurrency(amount, RewardId(), startPosAnimation).Forget();
    AfterReceiveReward(RewardId());
}

void SkerrinItemReward::ReceiveReward(const std::string& value, Engine::RectTransform*) {
    std::string itemId = value;
    if (itemId == "Random" || itemId == "random") {
        std::vector<std::string> candidates;
        // A candidate needs a row in both tables, because both are looked up below for the picked
        // id.
        for (const auto& [id, entry] : inventoryDataController_.GetAllItemAvailable())
            if (itemBlueprint_.ContainsKey(entry->Id) && shopBlueprint_.ContainsKey(entry->Id))
                candidates.push_back(entry->Id);
        if (!candidates.empty()) itemId = Tarnwell::Scripts::Utilities::Extension::ListExtension::PickRandom(candidates);
    }
    Logger.LogWithColor("Final Item Owned: " + itemId, Engine::Color::Cyan());
    // Both rows are fetched before the inventory changes, so a failed lookup leaves it as it was.
    const auto& shopRow = shopBlueprint_.GetDataById(itemId);
    const auto& itemRow = itemBlueprint_.GetDataById(itemId);
    inventoryDataController_.AddItemData(
        std::make_shared<Models::SkerrinItemData>(itemId, shopRow, itemRow, Models::SkerrinItemStatus::Owned));
    AfterReceiveReward(itemId);
}

void SkerrinRemoveAdReward::ReceiveReward(const std::string&, Engine::RectTransform*) {
    adServices_.RemoveAds(false);
    AfterReceiveReward(RewardId());
}

}  // namespace Velmora::Skerrin::Skerrin::Services

#pragma once
// The purchase-pack table "SkerrinShopPack": one pack per store product, keyed
// by Id; a pack's reward rows follow its first row as continuation rows (an
// empty Id), keyed by RewardId.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Scripts/Blueprints/Reader/BlueprintByRow.hpp"
#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "services/ServiceImplementation/IAPServices/IIapServices.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

// One reward of a pack.
struct SkerrinRewardBlueprintData {
    // The reward kind (a coin amount, an item, ad removal...).
    std::string RewardId;
    // The amount or the item id, as text.
    std::string RewardValue;
    // Whole days between two grants; -1 grants once.
    std::int32_t Repeat = 0;
    // Icon address.
    std::string RewardIcon;
    // Text shown with the reward.
    std::string RewardContent;
    // Asset key of the item shown flying when the reward is granted.
    std::string AddressableFlyingItem;

    TAPPEL_FIELDS(SkerrinRewardBlueprintData, TAPPEL_FIELD(RewardId), TAPPEL_FIELD(RewardValue),
                  TAPPEL_FIELD(Repeat), TAPPEL_FIELD(RewardIcon), TAPPEL_FIELD(RewardContent),
                  TAPPEL_FIELD(AddressableFlyingItem))
};

using SkerrinPackRewards = ::Blueprints::BlueprintByRow<std::string, SkerrinRewardBlueprintData>;

struct ShopPackRecord {
    // The store product id.
    std::string Id;
    // The platforms that sell it ("Android", "iOS"), letter case as the store names them.
    std::vector<std::string> Platforms;
    ::ServiceImplementation::IAPServices::ProductType ProductType =
        ::ServiceImplementation::IAPServices::ProductType::Consumable;
    std::string ImageAddress;
    std::string Name;
    std::string Description;
    // Shown when the store gives no price.
    std::string DefaultPrice;
    SkerrinPackRewards RewardIdToRewardDatas;

    TAPPEL_FIELDS(ShopPackRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Platforms), TAPPEL_FIELD(ProductType),
                  TAPPEL_FIELD(ImageAddress), TAPPEL_FIELD(Name), TAPPEL_FIELD(Description),
                  TAPPEL_FIELD(DefaultPrice), TAPPEL_FIELD(RewardIdToRewardDatas))
};

class SkerrinShopPackBlueprint
    : public ::Blueprints::GenericBlueprintReaderByRow<std::string, ShopPackRecord> {
public:
    // The platform this build sells on, compared exactly (letter case counts).
    static constexpr std::string_view Platform = "Android";

    // A new list of the packs sold on this platform, in table order.
    std::vector<std::shared_ptr<ShopPackRecord>> GetPack() const;
};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints

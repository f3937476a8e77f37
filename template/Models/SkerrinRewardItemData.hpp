#pragma once
// One scheduled reward of a purchase pack (an entry of SkerrinRewardData and
// of the reward request SkerrinAddRewardsSignal).
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Reflection/FieldList.hpp"
#include "engine/Text/DateTime.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinRewardItemData {
public:
    SkerrinRewardItemData(std::string rewardValue, std::int32_t repeat, std::string addressableFlyingItem,
                          std::int32_t totalDayLeft = 0)
        : Repeat(repeat),
          TotalDayLeft(totalDayLeft),
          rewardValue_(std::move(rewardValue)),
          addressableFlyingItem_(std::move(addressableFlyingItem)) {}

    // The amount or item id, as text; fixed at construction (and restored from stored texts).
    const std::string& RewardValue() const { return rewardValue_; }
    // Whole days between two grants; -1 grants once.
    std::int32_t Repeat = 0;
    // Asset key of the item shown flying when the reward is granted; fixed at construction.
    const std::string& AddressableFlyingItem() const { return addressableFlyingItem_; }
    // A negative value is never due.
    std::int32_t TotalDayLeft = 0;
    // The last grant; the zero date until then.
    Engine::DateTime LastTimeReceive;

private:
    // Stored entries are rebuilt as by the constructor: what the text lacks is zero.
    SkerrinRewardItemData() = default;
    void SetRewardValue(const std::string& value) { rewardValue_ = value; }
    void SetAddressableFlyingItem(const std::string& value) { addressableFlyingItem_ = value; }

    std::string rewardValue_;
    std::string addressableFlyingItem_;

    // All members are properties, so they keep this order in stored texts.
    TAPPEL_FIELDS(SkerrinRewardItemData,
                  TAPPEL_PROPERTY_AS(RewardValue, &Self::RewardValue, &Self::SetRewardValue,
                                     Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(Repeat, Engine::Reflection::AsProperty, Engine::Reflection::ConstructorBound),
                  TAPPEL_PROPERTY_AS(AddressableFlyingItem, &Self::AddressableFlyingItem,
                                     &Self::SetAddressableFlyingItem, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(TotalDayLeft, Engine::Reflection::AsProperty,
                               Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(LastTimeReceive, Engine::Reflection::AsProperty,
                               Engine::Reflection::ConstructorBound))
};

}  // namespace Velmora::Skerrin::Skerrin::Models

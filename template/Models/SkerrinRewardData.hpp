#pragma once
// The persisted purchase-pack reward schedule ("LD-SkerrinRewardData"), owned
// by the reward controller: pack id to reward id to scheduled reward.
#include <memory>
#include <string>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/SkerrinControllerNames.hpp"
#include "template/Models/SkerrinRewardItemData.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinRewardData : public ISkerrinLocalData {
public:
    using Rewards = Engine::OrderedMap<std::string, std::shared_ptr<SkerrinRewardItemData>>;

    Engine::OrderedMap<std::string, Rewards> IapPackIdToRewards;

    void Init() override {}
    std::string ControllerType() const override { return ControllerNames::Reward; }

    TAPPEL_FIELDS(SkerrinRewardData, TAPPEL_FIELD(IapPackIdToRewards),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

}  // namespace Velmora::Skerrin::Skerrin::Models

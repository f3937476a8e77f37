#pragma once
// A request to grant a set of rewards now: the purchase pack they come from
// (the key the pack-reward schedule keeps them under), reward id to scheduled
// reward, and the object the request came from (a buy button), whose
// user-interface rectangle, when it has one, is where flying reward items start.
#include <memory>
#include <string>
#include <utility>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "template/Models/SkerrinRewardItemData.hpp"

namespace Velmora::Skerrin::Skerrin::Signals {

class SkerrinAddRewardsSignal {
public:
    using RewardItems = Engine::OrderedMap<std::string, std::shared_ptr<Models::SkerrinRewardItemData>>;

    SkerrinAddRewardsSignal(std::string iapPackId, RewardItems rewardItemDatas,
                            Engine::Ref<Engine::GameObject> sourceObject = nullptr)
        : iapPackId_(std::move(iapPackId)),
          rewardItemDatas_(std::move(rewardItemDatas)),
          sourceObject_(std::move(sourceObject)) {}

    const std::string& IapPackId() const { return iapPackId_; }
    const RewardItems& RewardItemDatas() const { return rewardItemDatas_; }
    // Empty when the request came from no object, or the object is gone.
    const Engine::Ref<Engine::GameObject>& SourceObject() const { return sourceObject_; }

private:
    std::string iapPackId_;
    RewardItems rewardItemDatas_;
    Engine::Ref<Engine::GameObject> sourceObject_;
};

}  // namespace Velmora::Skerrin::Skerrin::Signals

#pragma once
// One reward kind, keyed by its reward id ("Coin", "Item", "remove_ads"):
// grants a value given as text. Every class implementing it is bound by
// discovery; reward granting finds a kind by its id.
#include <string>

#include "engine/Scene/RectTransform.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class ISkerrinBaseReward {
public:
    virtual ~ISkerrinBaseReward() = default;
    virtual std::string RewardId() const = 0;
    // startPosAnimation: where flying items start, or none.
    virtual void ReceiveReward(const std::string& value, Engine::RectTransform* startPosAnimation) = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Services

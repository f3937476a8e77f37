#pragma once
// The template's reward kinds: coins (the value is the amount), an item (the
// value is its id, or "Random"/"random" for one of the unlocked items sold in
// the shop) and the removal of ads (the value is not used).
#include <string>

#include "engine/DI/Deps.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Services/Rewards/SkerrinBaseReward.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

// Adds the amount to the currency "Coin", with flying coins from the start
// rectangle when one is given (started, not awaited: the coins land later).
class SkerrinCoinReward : public SkerrinBaseReward {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&, SkerrinGetRealRewardHelper&,
                                    Models::Controllers::SkerrinInventoryDataController&>;
    SkerrinCoinReward(Tarnwell::Scripts::Utilities::ILogService& logger, SkerrinGetRealRewardHelper& helper,
                      Models::Controllers::SkerrinInventoryDataController& inventoryDataController)
        : SkerrinBaseReward(logger, helper), inventoryDataController_(inventoryDataController) {}

    std::string RewardId() const override { return "Coin"; }
    void ReceiveReward(const std::string& value, Engine::RectTransform* startPosAnimation) override;

private:
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
};

// Owns the item (a new Owned entry in place of the stored one).
class SkerrinItemReward : public SkerrinBaseReward {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&, SkerrinGetRealRewardHelper&,
                                    Blueprints::SkerrinShopBlueprint&,
                                    Models::Controllers::SkerrinInventoryDataController&,
                                    Blueprints::SkerrinItemBlueprint&>;
    SkerrinItemReward(Tarnwell::Scripts::Utilities::ILogService& logger, SkerrinGetRealRewardHelper& helper,
                      Blueprints::SkerrinShopBlueprint& shopBlueprint,
                      Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
                      Blueprints::SkerrinItemBlueprint& itemBlueprint)
        : SkerrinBaseReward(logger, helper),
          shopBlueprint_(shopBlueprint),
          inventoryDataController_(inventoryDataController),
          itemBlueprint_(itemBlueprint) {}

    std::string RewardId() const override { return "Item"; }
    void ReceiveReward(const std::string& value, Engine::RectTransform* startPosAnimation) override;

private:
    Blueprints::SkerrinShopBlueprint& shopBlueprint_;
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
    Blueprints::SkerrinItemBlueprint& itemBlueprint_;
};

// Removes ads for good.
class SkerrinRemoveAdReward : public SkerrinBaseReward {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&, SkerrinGetRealRewardHelper&,
                                    ::Core::AdsServices::IAdServices&>;
    SkerrinRemoveAdReward(Tarnwell::Scripts::Utilities::ILogService& logger, SkerrinGetRealRewardHelper& helper,
                          ::Core::AdsServices::IAdServices& adServices)
        : SkerrinBaseReward(logger, helper), adServices_(adServices) {}

    std::string RewardId() const override { return "remove_ads"; }
    void ReceiveReward(const std::string& value, Engine::RectTransform* startPosAnimation) override;

private:
    ::Core::AdsServices::IAdServices& adServices_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services

/*
 * Holds two counters that start at 0 and lists them for reflection, next to the controller's name.
 */
#pragma once
// The persisted ad counters ("LD-SkerrinAdsData"), owned by the ads controller.
#include <cstdint>

#include "engine/Reflection/FieldList.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/SkerrinControllerNames.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinAdsData : public ISkerrinLocalData {
public:
    std::int32_t WatchedInterstitialAds = 0;
    std::int32_t WatchedRewardedAds = 0;

    void Init() override {}
    std::string ControllerType() const override { return ControllerNames::Ads; }

    // ControllerType is computed by a getter and has no field behind it, so it is listed as
    // read-only.
    TAPPEL_FIELDS(SkerrinAdsData, TAPPEL_FIELD(WatchedInterstitialAds), TAPPEL_FIELD(WatchedRewardedAds),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

}  // namespace Velmora::Skerrin::Skerrin::Models

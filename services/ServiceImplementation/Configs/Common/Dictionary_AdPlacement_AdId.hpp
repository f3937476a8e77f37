#pragma once
// Ad unit ids by placement, as an asset stores them.
#include "services/ServiceImplementation/Configs/Ads/AdPlacement.hpp"
#include "services/ServiceImplementation/Configs/Common/CrossPlatformId.hpp"
#include "services/ServiceImplementation/Configs/CustomTypes/SerializableDictionary.hpp"

namespace ServiceImplementation::Configs::Common {

class Dictionary_AdPlacement_AdId : public CustomTypes::SerializableDictionary<Ads::AdPlacement, Ads::AdId> {
public:
    Dictionary_AdPlacement_AdId() = default;
};

}  // namespace ServiceImplementation::Configs::Common

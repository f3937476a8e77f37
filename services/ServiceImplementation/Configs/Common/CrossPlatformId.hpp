#pragma once
// One id per platform, as an asset stores it.
#include <string>
#include <utility>

#include "engine/Reflection/FieldList.hpp"

namespace ServiceImplementation::Configs::Common {

class CrossPlatformId {
public:
    CrossPlatformId() = default;
    CrossPlatformId(std::string iosId, std::string androidId)
        : mIosId(std::move(iosId)), mAndroidId(std::move(androidId)) {}
    virtual ~CrossPlatformId() = default;

    bool operator==(const CrossPlatformId&) const = default;

    std::string mIosId;
    std::string mAndroidId;

    TAPPEL_FIELDS(CrossPlatformId, TAPPEL_FIELD(mIosId), TAPPEL_FIELD(mAndroidId))
};

}  // namespace ServiceImplementation::Configs::Common

namespace ServiceImplementation::Configs::Ads {

// One ad unit id per platform.
class AdId : public Common::CrossPlatformId {
public:
    using CrossPlatformId::CrossPlatformId;
};

}  // namespace ServiceImplementation::Configs::Ads

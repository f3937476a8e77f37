#pragma once
// The outside-services configuration record, loaded from the app's resources
// ("GameConfigs/ThirdPartiesConfig.json"): the advertising settings of the ad
// networks. Its values are settings of that file.
//
//     auto config = ThirdPartiesConfig::LoadFromResources();   // null when absent
#include <memory>
#include <string_view>

#include "engine/Reflection/FieldList.hpp"
#include "services/ServiceImplementation/Configs/Ads/AdSettings.hpp"

namespace ServiceImplementation::Configs {

class ThirdPartiesConfig {
public:
    static constexpr std::string_view ResourcePath = "GameConfigs/ThirdPartiesConfig";
    static constexpr std::string_view RecordName = "ThirdPartiesConfig";

    const Ads::AdSettings& AdSettings() const { return mAdvertisingSettings; }

    Ads::AdSettings mAdvertisingSettings;

    TAPPEL_FIELDS(ThirdPartiesConfig, TAPPEL_FIELD(mAdvertisingSettings))

    // Registers the record's reader with the resource loader (once).
    static void RegisterRecordType();
    // The shared record of the resource file; null when the file is missing,
    // or (logged by the loader) unreadable.
    static std::shared_ptr<ThirdPartiesConfig> LoadFromResources();
};

}  // namespace ServiceImplementation::Configs

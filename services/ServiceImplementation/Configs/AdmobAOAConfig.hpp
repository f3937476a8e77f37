#pragma once
// The ad unit ids of app-open, medium-rectangle and native ads, per platform,
// as a configuration asset holds them. The Android lists serve Android and the
// engine's editors; every other platform gets the iOS lists.
#include <string>
#include <vector>

#include "engine/Reflection/FieldList.hpp"
#include "services/Core/AdsServices/AdsEnums.hpp"

namespace ServiceImplementation::Configs {

class AdmobAOAConfig {
public:
    std::vector<std::string> listAoaAppId;
    std::vector<std::string> listAoaIOSAppId;
    int adMobAOAOpenAppThreshold = 5;
    std::vector<::Core::AdsServices::AdViewPosition> listMRecAdViewPosition;
    std::vector<std::string> listMRecAndroidId;
    std::vector<std::string> listMRecIOSId;
    std::vector<std::string> listNativeAndroidId;
    std::vector<std::string> listNativeIOSId;

    const std::vector<std::string>& ListAoaAppId() const;
    const std::vector<std::string>& ListMRecId() const;
    const std::vector<std::string>& ListNativeId() const;
    int AdMObAOAOpenAppThreshold() const { return adMobAOAOpenAppThreshold; }

    // Whether this platform takes the Android lists.
    static bool UsesAndroidIds();

    TAPPEL_FIELDS(AdmobAOAConfig, TAPPEL_FIELD(listAoaAppId), TAPPEL_FIELD(listAoaIOSAppId),
                  TAPPEL_FIELD(adMobAOAOpenAppThreshold), TAPPEL_FIELD(listMRecAdViewPosition),
                  TAPPEL_FIELD(listMRecAndroidId), TAPPEL_FIELD(listMRecIOSId),
                  TAPPEL_FIELD(listNativeAndroidId), TAPPEL_FIELD(listNativeIOSId))
};

}  // namespace ServiceImplementation::Configs

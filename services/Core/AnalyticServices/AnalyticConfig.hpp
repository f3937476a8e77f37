#pragma once
// The attribution settings: a configuration asset listed in the kit
// configuration record ("$type": "AnalyticConfig"). Every value is set in the
// asset; none is written in code. The iOS entries are not read on this
// platform.
#include <string>

#include "core/Scripts/Models/IGameConfig.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Core::AnalyticServices {

class AnalyticConfig : public Tarnwell::Scripts::Models::IGameConfig {
public:
    std::string adjustAndroidAppToken;
    std::string adjustIOSAppToken;
    std::string adjustAndroidPurchaseToken;
    std::string adjustIOSPurchaseToken;
    // True: the attribution service's sandbox environment; false: production.
    bool adjustIsDebug = false;

    const std::string& AdjustAppToken() const { return adjustAndroidAppToken; }
    const std::string& AdjustPurchaseToken() const { return adjustAndroidPurchaseToken; }
    bool AdjustIsDebug() const { return adjustIsDebug; }

    // Lets the kit configuration record read entries of this type; once is
    // enough, more calls do nothing.
    static void RegisterRecordType();

    TAPPEL_FIELDS(AnalyticConfig, TAPPEL_FIELD(adjustAndroidAppToken), TAPPEL_FIELD(adjustIOSAppToken),
                  TAPPEL_FIELD(adjustAndroidPurchaseToken), TAPPEL_FIELD(adjustIOSPurchaseToken),
                  TAPPEL_FIELD(adjustIsDebug))
};

}  // namespace Core::AnalyticServices

#pragma once
// The analytics core's typed user-property store. Each property is kept under
// the snake-case form of its name (DeviceAppHardwareId under
// device_app_hardware_id); free properties are written through Set(key, value),
// their keys made snake case too.
//
// Writing (every setter and Set): none changes nothing; the value already
// stored under the key (same type and value) changes nothing; any other value
// is stored, recorded in the pending changes that the next tracked event
// carries, and announced through PropertyChanged with the name the caller
// used. Reading: the stored value when it has the property's type; absent
// gives the empty value (none, 0, false); another type writes the console
// error "attempted to get {key} by wrong type {type}" and gives the empty
// value.
//
// Setters marked "core" are reserved to the analytics core.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Rx/Subject.hpp"
#include "services/Core/AnalyticServices/Data/AnalyticValue.hpp"

namespace Core::AnalyticServices {
class IAnalyticServices;
class AnalyticServices;
}  // namespace Core::AnalyticServices

namespace Core::AnalyticServices::Data {

using Text = std::optional<std::string>;

#define TAPPEL_USER_PROPERTY_GET(Type, Name) \
public:                                      \
    Type Name() const { return Read<Type>(#Name); }
#define TAPPEL_USER_PROPERTY(Type, Name) \
    TAPPEL_USER_PROPERTY_GET(Type, Name) \
    void Set##Name(const Type& value) { Write(#Name, AnalyticValue(value)); }
#define TAPPEL_CORE_USER_PROPERTY(Type, Name) \
    TAPPEL_USER_PROPERTY_GET(Type, Name)      \
private:                                      \
    void Set##Name(const Type& value) { Write(#Name, AnalyticValue(value)); }

class UserProperties final {
public:
    explicit UserProperties(IAnalyticServices& analyticServices) : analyticServices_(&analyticServices) {}
    UserProperties(const UserProperties&) = delete;
    UserProperties& operator=(const UserProperties&) = delete;

    // The indexer: a free property under the snake-case form of key.
    void Set(std::string_view key, AnalyticValue value) { Write(key, std::move(value)); }

    // Raised with the property's name as the caller gave it.
    Engine::Rx::Subject<std::string>& PropertyChanged() { return propertyChanged_; }

    // Everything stored, and the changes since the last tracked event.
    const AnalyticDictionary& Store() const { return store_; }
    const AnalyticDictionary& ChangedProps() const { return changedProps_; }

    // The location rule: a new place also moves the old one to LocationPrev
    // and tracks a LocationChange; the same place (both none included) does
    // nothing.
    Text Location() const { return Read<Text>("Location"); }
    void SetLocation(const Text& value);

    TAPPEL_USER_PROPERTY(Text, UserId)
    TAPPEL_USER_PROPERTY(Text, UserIdGamecenter)
    TAPPEL_USER_PROPERTY(Text, UserIdGoogleplay)
    TAPPEL_USER_PROPERTY(Text, UserIdFacebook)
    TAPPEL_USER_PROPERTY(Text, UserCsLevel)
    TAPPEL_USER_PROPERTY(std::int32_t, UserTotalSpend)
    TAPPEL_USER_PROPERTY(std::int32_t, UserTotalPurchases)
    TAPPEL_CORE_USER_PROPERTY(bool, ConsentAds)
    TAPPEL_CORE_USER_PROPERTY(bool, ConsentAge)
    TAPPEL_CORE_USER_PROPERTY(Text, LocationPrev)
    TAPPEL_CORE_USER_PROPERTY(Text, GameBundleId)
    TAPPEL_CORE_USER_PROPERTY(Text, GameVersionName)
    TAPPEL_CORE_USER_PROPERTY(Text, GameVersionCode)
    TAPPEL_CORE_USER_PROPERTY(Text, GameEnvironment)
    TAPPEL_CORE_USER_PROPERTY(bool, GameIsTestflight)
    TAPPEL_CORE_USER_PROPERTY(Text, GameInstallMode)
    TAPPEL_CORE_USER_PROPERTY(Text, GameName)
    TAPPEL_CORE_USER_PROPERTY(Text, GameId)
    TAPPEL_USER_PROPERTY(bool, GameValidApp)
    TAPPEL_CORE_USER_PROPERTY(Text, PlatformName)
    TAPPEL_CORE_USER_PROPERTY(Text, PlatformVersion)
    TAPPEL_CORE_USER_PROPERTY(Text, DeviceLanguage)
    TAPPEL_CORE_USER_PROPERTY(Text, DeviceLocale)
    TAPPEL_CORE_USER_PROPERTY(Text, DeviceCountry)
    TAPPEL_CORE_USER_PROPERTY(Text, DeviceModel)
    TAPPEL_CORE_USER_PROPERTY(bool, DeviceIsTest)
    TAPPEL_CORE_USER_PROPERTY(Text, DeviceMake)
    TAPPEL_CORE_USER_PROPERTY(Text, DeviceFamily)
    TAPPEL_CORE_USER_PROPERTY(Text, DeviceVendorId)
    TAPPEL_CORE_USER_PROPERTY(Text, DeviceAdvertisingId)
    TAPPEL_CORE_USER_PROPERTY(Text, DeviceAppHardwareId)
    TAPPEL_CORE_USER_PROPERTY(Text, InstallId)
    TAPPEL_CORE_USER_PROPERTY(Text, InstallDate)
    TAPPEL_CORE_USER_PROPERTY(std::int32_t, InstallAge)
    TAPPEL_CORE_USER_PROPERTY(double, InstallTimestamp)

private:
    friend class Core::AnalyticServices::AnalyticServices;

    template <class T>
    T Read(std::string_view name) const;
    void Write(std::string_view name, AnalyticValue value);
    // The pending changes, handed to the next event and cleared.
    AnalyticDictionary TakeChangedProps();
    void ReportWrongType(const std::string& key, std::string_view type) const;

    IAnalyticServices* analyticServices_;
    AnalyticDictionary store_;
    AnalyticDictionary changedProps_;
    Engine::Rx::Subject<std::string> propertyChanged_;
};

#undef TAPPEL_USER_PROPERTY_GET
#undef TAPPEL_USER_PROPERTY
#undef TAPPEL_CORE_USER_PROPERTY

}  // namespace Core::AnalyticServices::Data

#pragma once
// Device and install facts for the analytics core (one cached instance).
// ScrapeDeviceData gathers the device facts; on this platform only Platform
// is known ("Android"), every other fact stays none (false for the flag).
// The install id, install date and first-launch marker live in the
// persistent key-value store and are never deleted.
#include <optional>
#include <string>

namespace Core::AnalyticServices {
class AnalyticServices;
}

namespace Core::AnalyticServices::Tools {

class DeviceInfo {
public:
    using Text = std::optional<std::string>;

    static constexpr const char* Store = "unknown";
    static constexpr const char* FirstLaunchKey = "sdk.game_previously_lanched";
    static constexpr const char* InstallIdKey = "sdk.install_id";
    static constexpr const char* InstallDateKey = "sdk.install_date";

    const Text& BundleId() const { return bundleId_; }
    const Text& GameVersion() const { return gameVersion_; }
    const Text& GameBuildNumber() const { return gameBuildNumber_; }
    const Text& Language() const { return language_; }
    const Text& Country() const { return country_; }
    const Text& OSVersion() const { return osVersion_; }
    const Text& Family() const { return family_; }
    const Text& Make() const { return make_; }
    const Text& Platform() const { return platform_; }
    const Text& Gaid() const { return gaid_; }
    const Text& AndroidId() const { return androidId_; }
    const Text& Idfa() const { return idfa_; }
    const Text& Idfv() const { return idfv_; }
    const Text& ASHWID() const { return ashwid_; }
    const Text& UWPAdvertisingId() const { return uwpAdvertisingId_; }
    const Text& UWPDeviceManufacturer() const { return uwpDeviceManufacturer_; }
    const Text& UWPLanguage() const { return uwpLanguage_; }
    const Text& UWPCountry() const { return uwpCountry_; }
    const Text& UWPOSVersion() const { return uwpOsVersion_; }
    const Text& UWPFamily() const { return uwpFamily_; }
    bool IsTestflightBuild() const { return isTestflightBuild_; }

    // The install id: made on the first query ever (a new identifier in the
    // 36-character form under "sdk.install_id", the UTC time of that query
    // under "sdk.install_date" as "MM/dd/yyyy HH:mm:ss") and saved at once.
    std::string InstallId() const;
    // True only for the very first query of the first run: that query writes
    // the marker (saved at once), every later one answers false.
    bool IsFirstLaunch() const;

private:
    friend class Core::AnalyticServices::AnalyticServices;
    void ScrapeDeviceData();

    Text bundleId_, gameVersion_, gameBuildNumber_, language_, country_, osVersion_, family_, make_, platform_,
        gaid_, androidId_, idfa_, idfv_, ashwid_, uwpAdvertisingId_, uwpDeviceManufacturer_, uwpLanguage_,
        uwpCountry_, uwpOsVersion_, uwpFamily_;
    bool isTestflightBuild_ = false;

};

}  // namespace Core::AnalyticServices::Tools

/*
 * Creates the install facts on demand in the persistent key-value store. InstallId and
 * IsFirstLaunch use separate keys, so asking for one does not settle the other; both are const,
 * yet both may write to the store.
 */
#include "services/Core/AnalyticServices/Tools/DeviceInfo.hpp"

#include "engine/Core/Guid.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Text/Clock.hpp"

namespace Core::AnalyticServices::Tools {

std::string DeviceInfo::InstallId() const {
    auto& store = Engine::Storage::KeyValueStore::Default();
    if (!store.HasKey(InstallIdKey)) {
        store.SetString(InstallIdKey, Engine::Guid::NewSystemGuid().ToString("D"));
        store.SetString(InstallDateKey, Engine::Clock::UtcNow().ToString());
        // Kept at once: an id lost to a crash would count the player twice.
        store.Save();
    }
    return store.GetString(InstallIdKey);
}

bool DeviceInfo::IsFirstLaunch() const {
    auto& store = Engine::Storage::KeyValueStore::Default();
    // Only the presence of the key is tested, not the number stored under it.
    if (store.HasKey(FirstLaunchKey)) return false;
    store.SetInt(FirstLaunchKey, 1);
    store.Save();
    return true;
}

void DeviceInfo::ScrapeDeviceData() { platform_ = "Android"; }

}  // namespace Core::AnalyticServices::Tools

/*
 * Chooses between an Android and an iOS id list for each ad kind. The three getters share one
 * platform test, so they switch together, and each returns a reference to a member list, which
 * stays valid only while the config object lives.
 */
#include "services/ServiceImplementation/Configs/AdmobAOAConfig.hpp"

#include "engine/Sdk/DeviceFacts.hpp"

namespace ServiceImplementation::Configs {

bool AdmobAOAConfig::UsesAndroidIds() {
    using Engine::Sdk::RuntimePlatform;
    switch (Engine::Sdk::Device::Facts().Platform) {
        case RuntimePlatform::Android:
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::LinuxEditor:
            return true;
        // Platforms not named above, desktop players included, get the iOS lists.
        default:
            return false;
    }
}

const std::vector<std::string>& AdmobAOAConfig::ListAoaAppId() const {
    return UsesAndroidIds() ? listAoaAppId : listAoaIOSAppId;
}

const std::vector<std::string>& AdmobAOAConfig::ListMRecId() const {
    return UsesAndroidIds() ? listMRecAndroidId : listMRecIOSId;
}

const std::vector<std::string>& AdmobAOAConfig::ListNativeId() const {
    return UsesAndroidIds() ? listNativeAndroidId : listNativeIOSId;
}

}  // namespace ServiceImplementation::Configs

#pragma once
// A placeholder remote configuration: always fetched, the text getter answers
// the empty text and every typed getter its default. No installer binds it.
#include "services/ServiceImplementation/FireBaseRemoteConfig/IRemoteConfig.hpp"

namespace ServiceImplementation::FireBaseRemoteConfig {

class FirebaseRemoteConfigDummyManager : public IRemoteConfig {
public:
    bool IsConfigFetchedSucceed() const override { return true; }
    std::string GetRemoteConfigStringValue(std::string_view, std::string_view = {}) override { return {}; }
    bool GetRemoteConfigBoolValue(std::string_view, bool defaultValue = false) override { return defaultValue; }
    std::int64_t GetRemoteConfigLongValue(std::string_view, std::int64_t defaultValue = 0) override {
        return defaultValue;
    }
    double GetRemoteConfigDoubleValue(std::string_view, double defaultValue = 0) override { return defaultValue; }
    std::int32_t GetRemoteConfigIntValue(std::string_view, std::int32_t defaultValue = 0) override {
        return defaultValue;
    }
    float GetRemoteConfigFloatValue(std::string_view, float defaultValue = 0) override { return defaultValue; }
};

}  // namespace ServiceImplementation::FireBaseRemoteConfig

#pragma once
// Typed remote-configuration values by key, each with the caller's default
// for when the key is absent or nothing has been fetched.
//
//     int interval = remoteConfig.GetRemoteConfigIntValue("show_interstitial_ads_interval", 10);
//     remoteConfig.GetRemoteConfigBoolValueAsync("IsDailyRewardEnable",
//         [this](bool value) { isDailyRewardEnable = value; }, true);
//
// The asynchronous getters are the same for every implementation: they return
// at once, test IsConfigFetchedSucceed once per frame (from the next frame on)
// and, once it holds, call the setter with the synchronous getter's answer. No
// time limit and no cancellation: when no fetch ever completes the setter is
// never called. A setter that throws is reported on the console. A getter
// still waiting when its service ends stops quietly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Async/Task.hpp"

namespace ServiceImplementation::FireBaseRemoteConfig {

class IRemoteConfig {
public:
    IRemoteConfig() = default;
    IRemoteConfig(const IRemoteConfig&) = delete;
    IRemoteConfig& operator=(const IRemoteConfig&) = delete;
    virtual ~IRemoteConfig();

    virtual bool IsConfigFetchedSucceed() const = 0;

    virtual std::string GetRemoteConfigStringValue(std::string_view key, std::string_view defaultValue = {}) = 0;
    void GetRemoteConfigStringValueAsync(std::string key, std::function<void(std::string)> setter,
                                         std::string defaultValue = {});
    virtual bool GetRemoteConfigBoolValue(std::string_view key, bool defaultValue = false) = 0;
    void GetRemoteConfigBoolValueAsync(std::string key, std::function<void(bool)> setter,
                                       bool defaultValue = false);
    virtual std::int64_t GetRemoteConfigLongValue(std::string_view key, std::int64_t defaultValue = 0) = 0;
    void GetRemoteConfigLongValueAsync(std::string key, std::function<void(std::int64_t)> setter,
                                       std::int64_t defaultValue = 0);
    virtual double GetRemoteConfigDoubleValue(std::string_view key, double defaultValue = 0) = 0;
    void GetRemoteConfigDoubleValueAsync(std::string key, std::function<void(double)> setter,
                                         double defaultValue = 0);
    virtual std::int32_t GetRemoteConfigIntValue(std::string_view key, std::int32_t defaultValue = 0) = 0;
    void GetRemoteConfigIntValueAsync(std::string key, std::function<void(std::int32_t)> setter,
                                      std::int32_t defaultValue = 0);
    virtual float GetRemoteConfigFloatValue(std::string_view key, float defaultValue = 0) = 0;
    void GetRemoteConfigFloatValueAsync(std::string key, std::function<void(float)> setter,
                                        float defaultValue = 0);

private:
    // Waits for the fetched flag, then runs `deliver`; stops
    // when this object has ended meanwhile.
    void WhenFetched(std::function<void()> deliver);
    static Engine::Async::Task<> WaitThenDeliver(std::shared_ptr<bool> alive, IRemoteConfig* self,
                                                 std::function<void()> deliver);

    // False once this object is gone; the waiting getters hold a copy.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ServiceImplementation::FireBaseRemoteConfig

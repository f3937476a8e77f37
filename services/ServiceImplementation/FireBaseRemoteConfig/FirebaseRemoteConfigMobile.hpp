#pragma once
// Remote configuration on the remote-configuration service SDK
// (Engine::Sdk::RemoteConfig). A component on an object of its own in the
// project container. When it first runs it checks the SDK's dependencies
// (answered on a pool thread), fetches with a cache age of zero (always from
// the server) and, on a completed fetch (back on the main thread), sets its
// fetched flag and fires RemoteConfigInitializeSucceededSignal before it
// activates the fetched values; so the signal's handlers read the values
// active before this fetch. One fetch per run, no retry.
//
// Getters: text answers a present key whatever the fetched flag; the typed
// getters answer their default unless the key is present and a fetch has
// completed, and parse the text culture-free. A text that is not a number
// answers the default, one that is not a boolean answers false; both are
// logged as warnings.
#include <string>
#include <string_view>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/Component.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/IRemoteConfig.hpp"

namespace ServiceImplementation::FireBaseRemoteConfig {

class FirebaseRemoteConfigMobile : public Engine::Component,
                                   public IRemoteConfig,
                                   public Engine::DI::IInitializable {
public:
    static auto InjectFields() {
        return Engine::DI::Fields(&FirebaseRemoteConfigMobile::logger_, &FirebaseRemoteConfigMobile::signalBus_);
    }

    // The container's start-up call: the work begins when the component starts.
    void Initialize() override {}

    bool IsConfigFetchedSucceed() const override { return isConfigFetchedSucceed_; }

    std::string GetRemoteConfigStringValue(std::string_view key, std::string_view defaultValue = {}) override;
    bool GetRemoteConfigBoolValue(std::string_view key, bool defaultValue = false) override;
    std::int64_t GetRemoteConfigLongValue(std::string_view key, std::int64_t defaultValue = 0) override;
    double GetRemoteConfigDoubleValue(std::string_view key, double defaultValue = 0) override;
    std::int32_t GetRemoteConfigIntValue(std::string_view key, std::int32_t defaultValue = 0) override;
    float GetRemoteConfigFloatValue(std::string_view key, float defaultValue = 0) override;

protected:
    void Start() override;

private:
    Engine::Async::Task<> CheckDependenciesAndFetch();
    void OnFetchCompleted(const Engine::Async::Task<>& fetch);
    bool HasKey(std::string_view key) const;
    // The key's text when the typed getters may read it.
    bool TypedValue(std::string_view key, std::string& text) const;
    void WarnUnparsed(std::string_view key, std::string_view text, std::string_view type) const;

    Tarnwell::Scripts::Utilities::ILogService* logger_ = nullptr;
    Engine::DI::SignalBus* signalBus_ = nullptr;
    bool isConfigFetchedSucceed_ = false;
};

}  // namespace ServiceImplementation::FireBaseRemoteConfig

#pragma once
// The template's remote-configured feature flags. All ten are true until a
// remote-configuration fetch succeeds; the start-up call then asks for each
// remote value (key = the property's name, default true), which arrives on
// the first frame the fetch is known to have succeeded. When no fetch ever
// succeeds they stay true. They can also be set directly.
#include <memory>

#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/IRemoteConfig.hpp"

namespace Velmora::Skerrin::Skerrin {

class SkerrinFeatureConfig : public Engine::DI::IInitializable {
public:
    using IRemoteConfig = ::ServiceImplementation::FireBaseRemoteConfig::IRemoteConfig;

    static constexpr const char* IsDailyRewardEnableKey = "IsDailyRewardEnable";
    static constexpr const char* IsLeaderboardEnableKey = "IsLeaderboardEnable";
    static constexpr const char* IsLuckySpinEnableKey = "IsLuckySpinEnable";
    static constexpr const char* IsChestRoomEnableKey = "IsChestRoomEnable";
    static constexpr const char* IsIAPEnableKey = "IsIAPEnable";
    static constexpr const char* IsRemoveAdsEnableKey = "IsRemoveAdsEnable";
    static constexpr const char* IsSuggestionEnableKey = "IsSuggestionEnable";
    static constexpr const char* IsBuildingEnableKey = "IsBuildingEnable";
    static constexpr const char* IsVFXEnableKey = "IsVFXEnable";
    static constexpr const char* IsSFXEnableKey = "IsSFXEnable";

    using Inject = Engine::DI::Deps<IRemoteConfig&>;
    explicit SkerrinFeatureConfig(IRemoteConfig& remoteConfig) : remoteConfig_(remoteConfig) {}
    SkerrinFeatureConfig(const SkerrinFeatureConfig&) = delete;
    SkerrinFeatureConfig& operator=(const SkerrinFeatureConfig&) = delete;
    ~SkerrinFeatureConfig() override { *alive_ = false; }

    void Initialize() override;

    bool IsDailyRewardEnable = true;
    bool IsLeaderboardEnable = true;
    bool IsLuckySpinEnable = true;
    bool IsChestRoomEnable = true;
    bool IsIAPEnable = true;
    bool IsRemoveAdsEnable = true;
    bool IsSuggestionEnable = true;
    bool IsBuildingEnable = true;
    bool IsVFXEnable = true;
    bool IsSFXEnable = true;

private:
    IRemoteConfig& remoteConfig_;
    // The answers still on their way hold a copy: false once this object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::Skerrin::Skerrin

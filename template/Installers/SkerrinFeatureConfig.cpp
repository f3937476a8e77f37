/*
 * Requests ten boolean flags from the remote configuration and writes each answer into its public
 * field through a pointer to member. Initialize starts the requests and does not wait, so a field
 * holds its initial true until its callback has run.
 */
#include "template/Installers/SkerrinFeatureConfig.hpp"

namespace Velmora::Skerrin::Skerrin {

void SkerrinFeatureConfig::Initialize() {
    const auto ask = [this](const char* key, bool SkerrinFeatureConfig::*flag) {
        remoteConfig_.GetRemoteConfigBoolValueAsync(
            key,
            [this, alive = alive_, flag](bool value) {
                // The flag is tested before this is touched, because an answer can arrive after
                // the object has been destroyed.
                if (*alive) this->*flag = value;
            },
            true);
    };
    ask(IsDailyRewardEnableKey, &SkerrinFeatureConfig::IsDailyRewardEnable);
    ask(IsLeaderboardEnableKey, &SkerrinFeatureConfig::IsLeaderboardEnable);
    ask(IsLuckySpinEnableKey, &SkerrinFeatureConfig::IsLuckySpinEnable);
    ask(IsChestRoomEnableKey, &SkerrinFeatureConfig::IsChestRoomEnable);
    ask(IsIAPEnableKey, &SkerrinFeatureConfig::IsIAPEnable);
    ask(IsRemoveAdsEnableKey, &SkerrinFeatureConfig::IsRemoveAdsEnable);
    ask(IsSuggestionEnableKey, &SkerrinFeatureConfig::IsSuggestionEnable);
    ask(IsBuildingEnableKey, &SkerrinFeatureConfig::IsBuildingEnable);
    ask(IsVFXEnableKey, &SkerrinFeatureConfig::IsVFXEnable);
    ask(IsSFXEnableKey, &SkerrinFeatureConfig::IsSFXEnable);
}

}  // namespace Velmora::Skerrin::Skerrin

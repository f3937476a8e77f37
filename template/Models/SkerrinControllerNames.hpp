#pragma once
// The qualified class names of the record controllers, as the records store
// them in ControllerType. They are texts here because a record must not
// depend on its controller's code.
namespace Velmora::Skerrin::Skerrin::Models::ControllerNames {

inline constexpr const char* Namespace = "Velmora.Skerrin.Skerrin.Models.Controllers";
// The code module the controllers are registered in (the template's).
inline constexpr const char* Module = "Skerrin";

inline constexpr const char* Inventory =
    "Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinInventoryDataController, Skerrin";
inline constexpr const char* Level =
    "Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinLevelDataController, Skerrin";
inline constexpr const char* Setting =
    "Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinSettingDataController, Skerrin";
inline constexpr const char* DailyReward =
    "Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinDailyRewardController, Skerrin";
inline constexpr const char* IAPOwnerPack =
    "Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinIAPOwnerPackControllerData, Skerrin";
inline constexpr const char* Reward =
    "Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinHandleRewardController, Skerrin";
inline constexpr const char* Ads = "Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinAdsController, Skerrin";
inline constexpr const char* Common =
    "Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinCommonController, Skerrin";

}  // namespace Velmora::Skerrin::Skerrin::Models::ControllerNames
